/*
 * Shows the menu of lasting bonuses and leads on to the window of each. Open writes the captions
 * from the current state, dims what the best level has not reached, lays out the town icons and
 * shows the menu. A button then opens its window and closes the menu through BUTTON_close, or
 * explains what is still locked and leaves the menu open.
 */
#include "hero/hub/bonus_hub.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "hero/bonuses/level_thresholds.h"
#include "hero/experience/level_progress.h"
#include "hero/hero_screen.h"
#include "hero/inventory/absorb_window.h"
#include "hero/status/status_window.h"
#include "hero/upgrades/upgrade_screen.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "town/hub/town_hub.h"
#include "town/shadow_swords/upgrade_window.h"
#include "town/town_look.h"

namespace {

constexpr float kLockedFaceAlpha = 0.5f;
constexpr float kLockedIconAlpha = 0.15f;
constexpr float kIconAlpha = 0.53f;

// Changes the look alone: the button still takes presses, and its handler decides by
// GameDataMana's flags. A best level equal to the threshold counts as reached.
void dimBelowLevel(ButtonW& button, engine::Image& icon, int threshold) {
    const bool locked = DataVI38W::AllBestLV() < threshold;
    button.buttonTextGTX->color = locked ? QVRColor::c11103 : QVRColor::c111;
    button.image->color.a = locked ? kLockedFaceAlpha : 1;
    icon.color.a = locked ? kLockedIconAlpha : kIconAlpha;
}

// Plays the click itself, because the menu stays open and BUTTON_close, which sounds for the other
// presses, is not run.
void explainLocked(const std::string& title, const std::string& about, int threshold) {
    PopWindowMana::StartCommonTitleMesageTap(title,
                                             about + L::Main("このアイテムはLV[0]で獲得します", threshold));
    AudioMana_Sound::Sound_System_Click();
}

} // namespace

void StatBonusWindow::Open() {
    coinZoukaButtonW->buttonTextGTX->setText(L::Main("ステータス金銀クリスタルコイン増加UP") + '\n' +
                                             coinBonusText(DataVI38W::GetGoldSilverCrystal()));
    lvbonusButtonW->buttonTextGTX->setText(L::Main("LV突破ボーナス") + "\n<size=90%>" + L::Main("最高LV") +
                                           "</size>" + StrC::RT_Size(" ", 50) +
                                           engine::toText(DataVI38W::AllBestLV()));
    ZidouKOugekiButtonW->buttonTextGTX->setText(L::Main("自動攻撃") + '\n' + L::Main("影の剣"));
    // Where IsContryKanji2 holds, four letters with zero alpha follow the name: they are not seen
    // but widen the line.
    KyoukaSekiButtonW->buttonTextGTX->setText(L::Item("強化石") +
                                              (L::IsContryKanji2() ? "<alpha=#00>aaaa" : ""));

    dimBelowLevel(*coinZoukaButtonW, *coinZoukaIcoImage, MaxLVBunusMana::GetGoldCrystalLV());
    dimBelowLevel(*ZidouKOugekiButtonW, *zidouKougekiIcoImage, MaxLVBunusMana::GetZidouKougekilLV());
    showTowns();
    // BUTTON_close is handed over as the way to close, so closing by that route runs the same
    // cleanup as the button.
    OpenBase([this] { BUTTON_close(); });
}

void StatBonusWindow::BUTTON_close() {
    // Without this the back key would keep an entry for a menu that is already hidden.
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}

void StatBonusWindow::BUTTON_MaxLVBunus() {
    HeroEditMediator::OpenMaxLVBunusWindow();
    BUTTON_close();
}

void StatBonusWindow::BUTTON_GoldCrystal() {
    if (!GameDataMana::inst->isGoldCrystalHave) {
        return explainLocked(L::Item("金のクリスタル"), L::Main("いらないアイ吸収コイ増加率を強") + "\n\n",
                             MaxLVBunusMana::GetGoldCrystalLV());
    }
    HeroEditMana::GetHeroEditMana->layerUI_ItemKyusyu->Open();
    BUTTON_close();
}

void StatBonusWindow::BUTTON_ZidouKougeki() {
    if (!GameDataMana::inst->isKageKen1) {
        return explainLocked(L::Main("自動攻撃") + " - " + L::Main("影の剣"), "",
                             MaxLVBunusMana::GetZidouKougekilLV());
    }
    PopWindowMediator::GetLayerUI_ZidouKougekiKyouka().Open(DataVI38W::ItemEXPType::Kage1);
    BUTTON_close();
}

void StatBonusWindow::BUTTON_Kyoukaseki() {
    _PlayerKyoukaLayer->Open();
    BUTTON_close();
}

// `buttonID` is the icon's index in townIcons, the same index showTowns gives to visitedTown. A
// negative id is caught before the cast, which would turn it into a huge index; with no town the
// press just closes the menu.
void StatBonusWindow::IcoOn(int buttonID) {
    MapInfoOne_OPD* place =
        buttonID >= 0 ? ShopSelectPopWindow::visitedTown(static_cast<std::size_t>(buttonID)) : nullptr;
    // The town opens in front of the status, and closing it leads back there.
    if (place) PopWindowMana::GetTownWindowClass().open(*place);
    BUTTON_close();
}

// A town that has gone leaves its icon's place empty; with no town at all the row takes no room.
void StatBonusWindow::showTowns() {
    std::size_t across = 0;
    for (std::size_t i = 0; i < townIcons.size(); ++i) {
        const TownIcon& shown = townIcons[i];
        const MapInfoOne_OPD* town = ShopSelectPopWindow::visitedTown(i);
        shown.button->node().setActive(town != nullptr);
        if (!town) continue;
        town_look::showIcon(*shown.picture, *town);
        shown.level->setText(town_look::levelText(*town));
        // Ends as the last visited index plus one, so gaps before it are counted: towns at 0 and 2
        // give 3.
        across = i + 1;
    }
    for (std::size_t i = 0; i < across; ++i) {
        // Centres the row: three places lie at -1, 0 and 1 steps, two at -0.5 and 0.5. The casts
        // come before the subtraction because `i` and `across` are unsigned and could not go below
        // zero.
        const float fromMiddle = static_cast<float>(i) - (static_cast<float>(across) - 1) / 2;
        townIcons[i].button->node().setAnchoredPosition({kTownStep * fromMiddle, 0});
    }
    TransformExtension::SetH(*windowRTF, across > 0 ? heightWithTowns : heightWithoutTowns);
}
