/*
 * Offers the languages in a message box and hands the pick to the localisation and back to the
 * title. Open lays copies of the box's centre button out in a grid and keeps them in buttonA,
 * which also serves as the sign that the menu is open. ButtonFunc_Lange ends the menu with or
 * without a pick, and empties that list so that it can be opened again.
 */
#include "map/title/language_menu.h"

#include "map/title/title_screen.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/log.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <array>
#include <string>

using engine::Vec2;

namespace {

struct Choice {
    const char* key;
    L::E language;
};

// The order counts: the first nine are offered on every device, and the slot written to the log is
// the index here, such as 5 for ES.
constexpr std::array<Choice, 11> kChoices{{
    {"JA", L::E::JA},
    {"EN", L::E::EN},
    {"KO", L::E::KO},
    {"ZHCN", L::E::ZHCN},
    {"ZHTW", L::E::ZHTW},
    {"ES", L::E::ES},
    {"ID", L::E::ID},
    {"FR", L::E::FR},
    {"DE", L::E::DE},
    {"RU", L::E::RU},
    {"TR", L::E::TR},
}};
// The last two are offered only on devices that are set to one of them.
constexpr std::size_t kUsualChoices = 9;

constexpr float kButtonHeight = 90;
constexpr float kPauseAfterChoice = 0.7f;

// From the centre button. The grid fills from the bottom right.
Vec2 placeOf(std::size_t i) {
    // Two to a row, each row 110 higher: 0 gives (163, 28), 1 gives (-163, 28) and 2 gives (163,
    // 138).
    const std::size_t row = i / 2;
    return {i % 2 == 0 ? 163 : -163, 28 + 110 * static_cast<float>(row)};
}

} // namespace

void TitleLangeMana::Open(TitleSceneMana& screen) {
    if (IsOpen()) return;
    title = &screen;
    const bool offersAll = L::EqualDeviceContry(L::E::RU, L::E::TR);
    const std::size_t count = offersAll ? kChoices.size() : kUsualChoices;
    // The callbacks hold a handle, because the title, and this menu with it, can be destroyed
    // before they run.
    const engine::Handle<TitleLangeMana> menu(this);

    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(L::Main("言語変更"), "", "");
    box.OP_SetWH(740, offersAll ? 870 : 770).OP_CloseON([menu] {
        if (menu) menu->ButtonFunc_Lange(std::nullopt);
    });

    engine::Node& model = box.buttonC->node();
    for (std::size_t i = 0; i < count; ++i) {
        // Taken from the back, since the grid fills from the bottom: with nine choices, DE comes
        // first at the bottom right and JA last in the top row.
        const Choice& choice = kChoices[count - 1 - i];
        ButtonW& button = *buttonA.emplace_back(copyButton(*box.buttonC, choice.key));
        button.node().setSizeDelta({model.size().x, kButtonHeight});
        button.node().setAnchoredPosition(model.anchoredPosition() + placeOf(i));
        button.buttonTextGTX->style.language = L::countryCode(choice.language);
        button.buttonTextGTX->setText(L::Button(choice.key));
        button.onClick = [menu, &box, &choice] {
            if (!menu || !box.AfterCloseAndCloseCheck()) return;
            AudioMana_Sound::Sound_System_Click();
            menu->ButtonFunc_Lange(choice.language);
        };
    }
    // The centre button was only the model for size, place and parent, so it is hidden once the
    // copies exist.
    model.setActive(false);
    AudioMana_Sound::Sound_System_Click();
}

void TitleLangeMana::ButtonFunc_Lange(std::optional<L::E> language) {
    // Holds the title's taps back, so that the one that ended the menu does not also start the
    // game.
    title->SetMouseOKTimer(kPauseAfterChoice);
    if (language) {
        L::ChangeLocalize(*language);
        const auto slot = std::ranges::find(kChoices, *language, &Choice::language) - kChoices.begin();
        QVRLog::Log("slotID:" + std::to_string(slot));
    }
    // The list is emptied before the buttons go, so IsOpen is already false while they are
    // destroyed.
    for (ButtonW* button : std::exchange(buttonA, {}))
        button->node().destroy();
    title->LangeInit();
}
