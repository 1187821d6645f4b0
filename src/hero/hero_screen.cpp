/*
 * Opens and refreshes the hero's screen and gives other screens a way to it. The HeroEditMediator
 * functions go through the static pointer that init sets, without a null check, so they may be
 * called only between init and the screen's destruction.
 */
#include "hero/hero_screen.h"

#include "hero/bonuses/level_bonus_window.h"
#include "hero/inventory/item_list.h"
#include "hero/status/status_window.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"

void HeroEditMana::init() {
    GetHeroEditMana = this;
}

void HeroEditMana::SceneEnd() {
    node().setActive(false);
}

void HeroEditMana::Opne_UpdStat(bool firstOpen) {
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    node().setActive(true);
    // Done on a refresh too, so each call leads back from the owned-item list to the status.
    layerUIItemList->node().setActive(false);
    statMana->opne(firstOpen);
}

void HeroEditMana::BUTTON_HeroStatOpen() {
    // A press is dropped without a sound while the map does not allow opening.
    if (!MapSelectMediator::IsMSMC_OK()) return;
    Opne_UpdStat(true);
    AudioMana_Sound::Sound_System_Click();
}

namespace HeroEditMediator {

void OpenHeroStatWindow(bool firstOpen) {
    HeroEditMana::GetHeroEditMana->Opne_UpdStat(firstOpen);
}

// The recomputation comes first, since the header and the status are to show its results.
void ShowChangedStats() {
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    // A change made in a town that was reached from the map leaves the screen closed.
    if (HeroEditMana::GetHeroEditMana->node().activeSelf()) OpenHeroStatWindow(false);
}

void KaihukuAnime(double first_s, double end_s) {
    HeroEditMana::GetHeroEditMana->statMana->KaihukuAnime(first_s, end_s);
}

void OpenMaxLVBunusWindow() {
    HeroEditMana::GetHeroEditMana->layerUI_MaxLVBunus->Open();
}

engine::Image& GetMaxLVBonusIco() {
    return *HeroEditMana::GetHeroEditMana->layerUI_MaxLVBunus->titleIcoImage;
}

LayerUI_HaveItemList& Get_LayerUI_HaveItemList() {
    return *HeroEditMana::GetHeroEditMana->layerUIItemList;
}

StatusLayerContent_SoubiItemList& Get_StatusLayerContent_SoubiItemList() {
    return *HeroEditMana::GetHeroEditMana->statMana->soubiItemList;
}

} // namespace HeroEditMediator
