/*
 * Repaints the list of level bonuses whenever it opens. Open writes the player's best level and
 * then lets each row compare its own threshold with it and set its texts and colours to match.
 * Nothing is repainted while the window stays open.
 */
#include "hero/bonuses/level_bonus_window.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "hero/bonuses/level_bonus_texts.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"

namespace {

constexpr engine::Color kReachedGround{0.6352941f, 0.5411765f, 0.4313726f, 1};
constexpr float kFaint = 0.075f;

} // namespace

bool LayerUI_MaxLVBunus_Row::IsLVOK() const {
    // kToCome is -1, which a best level of 0 or more would pass, so it has to be ruled out before
    // the comparison.
    return lv != kToCome && DataVI38W::AllBestLV() >= lv;
}

void LayerUI_MaxLVBunus_Row::ReOpen() const {
    const bool reached = IsLVOK();
    const auto shaded = [reached](const std::string& text) {
        return reached ? text : "<color=#CCCF>" + text + "</color>";
    };
    lvGTX->setText(shaded(StrC::RT_Size(L::Main("LV"), 70) + (lv == kToCome ? "???" : engine::toText(lv))));
    textGTX->setText(
        shaded(lv == kToCome ? L::Main("LMアップデートで追加予定") : MaxLVBunusMana::describe(lv).listText));
    backImage->color = reached ? kReachedGround : engine::kBlack.withAlpha(kFaint);
    backImage2->color.a = reached ? 0.1f : kFaint;
    // Null for a bonus without a picture. An icon not yet earned is recoloured rather than hidden.
    if (icon) icon->color = reached ? engine::kWhite : QVRColor::c00003;
}

void LayerUI_MaxLVBunus::Open() {
    currentBestLVGTX->setText(L::Main("現在最高LV") + " " + engine::toText(DataVI38W::AllBestLV()));
    for (const LayerUI_MaxLVBunus_Row* row : rowList)
        row->ReOpen();
    OpenBase([this] { BUTTON_close(); });
}

void LayerUI_MaxLVBunus::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}
