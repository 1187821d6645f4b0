/*
 * Opens the options menu and leads from it to the windows behind its buttons. Each opening brings
 * the menu up to date first, with the saved levels, the height for the current language and the id
 * line, and then shows it. The pointers used here must have been set by buildOptions before the
 * first press.
 */
#include "town/options/options_window.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "online/app_version.h"
#include "online/player_ids.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/screens/tutorials.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/collection/book_window.h"
#include "town/options/level_options.h"
#include "town/options/records_window.h"
#include "town/options/report_window.h"
#include "town/special_shop/menu_window.h"

namespace {

// How long the small print stays hidden. It should match the opening animation of the window.
constexpr float kPopSeconds = 0.1f;

// An id of abc with version number 140 gives ID[abc][140]. Without an id the line is empty, so the
// version number does not stand alone.
std::string idLine() {
    const std::string id = PlayerIDMana::GetZandriUID();
    return id.empty() ? "" : "ID[" + id + "][" + engine::toText(SystemDataInit::AppVerInt) + "]";
}

} // namespace

void OptionWindow::BUTTON_Option() {
    // Where the map may not be operated the press is dropped without a sound, while the tutorial
    // state below answers with a message.
    if (!MapSelectMediator::IsMSMC_OK()) return;
    if (TutorialMana::IsFirstGameOverGetItemEq())
        return PopWindowMana::StartSimpleMesage(L::Main("現在この操作は無効です"));

    _OptionWindow_BGMSound->Init();
    // The hint is offered in some languages only. The others get the lower window, 810 and not
    // 920, and the hint row is switched off.
    const bool hasHint = L::IsContryKanji2() || L::EqualContry(L::E::EN);
    windowRTF->setSizeDelta({kWidth, hasHint ? kHeightWithHint : kHeight});
    hintRow->setActive(hasHint);
    IDTextGTXW->setText(idLine());
    // Made at the first opening, when windowRTF is known, and reused after that.
    if (!_AddWindowKageMana) _AddWindowKageMana.emplace(*windowRTF);
    _AddWindowKageMana->ReInit();

    animeEndShowObj->setActive(false);
    OpenBase([this] { BUTTON_Close(); });
    VyoUpdate::DelayFunc(*this, kPopSeconds, [this] { animeEndShowObj->setActive(true); });
    AudioMana_Sound::Sound_System_Click();
}

void OptionWindow::BUTTON_Close() {
    node().setActive(false);
    AudioMana_Sound::Sound_System_Click();
}

void OptionWindow::BUTTON_Kiroku() {
    _Option_KirokuWindow->Open();
    AudioMana_Sound::Sound_System_Click();
}

void OptionWindow::BUTTON_Zukan() {
    _Option_ZukanWindow->BUTTON_Item();
}

void OptionWindow::BUTTON_Shop() {
    BUTTON_Close();
    _KakinManaWindow->Open();
}

void OptionWindow::BUTTON_Huguai() {
    // Captures the window alone, because it may run later, from the message box, when this
    // function has already returned.
    const auto report = [this] {
        _Option_HuguaiHoukokuWindow->Open();
        AudioMana_Sound::Sound_System_Click();
    };
    using enum L::E;
    // For these six languages a note about the translation comes first, and the report form is
    // handed to it as the next step.
    if (L::EqualContry(ZHCN, ZHTW, ES, ID, RU, TR)) {
        PopWindowMana::StartCommonTitleMesageTap("", L::Main("この言語は翻訳が正しくない場合が"), report);
    } else {
        report();
    }
}
