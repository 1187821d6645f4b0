/*
 * Puts together the rich text of two help boxes from localised pieces and opens each in a titled
 * message box with a click sound. Both texts begin with the same list of sources under their own
 * heading, followed by what is kept or lost.
 */
#include "hero/status/help_boxes.h"

#include "data/localize.h"
#include "hero/skills/slot_cell.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/windows/pop_windows.h"

namespace {

using L::Main;
using StrC::RT_Size;

// Items and skills come from the same places.
std::string sources(std::string_view headingKey) {
    // Sets the indent back to 0 at the end, so that the text the callers add starts at the margin.
    return Main(headingKey) + "\n<indent=5%><size=85%>" + QVRColor::B(Main("町のショップで購入")) + "\n" +
           QVRColor::B(Main("敵から取得")) + "\n" + Main("その他") + "\n</size><indent=0%>" +
           RT_Size("\n", 80);
}

void showHelp(std::string_view title, std::string_view text, float width, float height) {
    PopWindowMediator::StartCommonTitleMesageTap(title, text).OP_SetWH(width, height).OP_AllTextOK();
    AudioMana_Sound::Sound_System_Click();
}

} // namespace

void BUTTON_SoubiQAndA() {
    const std::string kept =
        Main("アイテム") + "\n<indent=5%>" + RT_Size(Main("アイテムは死んでも") + "\n", 81);
    showHelp(Main("装備"), sources("アイテムの入手方法") + kept, 640, 600);
}

void BUTTON_SkillQAndA() {
    const std::string lost = Main("スキル") + "\n<indent=5%>" +
                             RT_Size(Main("スキルは死ぬと1") + "\n" + Main("スキルは死ぬと3") + "\n", 81);
    // The text before this leaves the indent at 5%, so this part begins by setting it to 0.
    const std::string slots =
        RT_Size("<indent=0%>\n", 80) + Main("スキルスロット") + "<indent=5%>\n" +
        RT_Size(Main("を手に入れるとスキルはいくつでも装でき", skillRingName()) + "\n", 80);
    showHelp(Main("スキル"), sources("スキルの入手方法") + lost + slots, L::EqualContry(L::E::EN) ? 720 : 700,
             800);
}
