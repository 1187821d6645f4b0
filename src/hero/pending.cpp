/*
 * Gives the hero screen a minimal form: a root with HeroEditMana on it and one child node for
 * windows. The openings and updates defined here have empty bodies, so calling them changes
 * nothing.
 */
#include "engine/scene/node.h"
#include "hero/guide/equip_guide.h"
#include "hero/hero_screen.h"
#include "hero/inventory/absorb_window.h"
#include "hero/inventory/item_list.h"

void HeroEditMana::init() {}
void HeroEditMana::Opne_UpdStat(bool) {}
void HeroEditMediator::OpenHeroStatWindow(bool) {}
void HeroEditMediator::KaihukuAnime(double, double) {}
LayerUI_HaveItemList& HeroEditMediator::Get_LayerUI_HaveItemList() {
    return *HeroEditMana::GetHeroEditMana->layerUIItemList;
}
void LayerUI_HaveItemList::Open(int) {}
void LayerUI_HaveItemList::Open(DataVI38W::ItemEXPType) {}
void LayerUI_ItemKyusyu::Open() {}
void HeroEditMana::SceneEnd() {}
// The second parameter has no name because nothing here reads it.
HeroEditMana& buildHeroScreen(engine::Node& scene, MapSelectUIMana&) {
    auto& screen = addScreenRoot(scene, "hero").add<HeroEditMana>();
    screen.windows = &screen.node().addChild("Windows");
    return screen;
}

// Together with IsTutorialStart this reports a guide that is over and not about to start.
bool MapSelectAndHeroEditTutorialMana::IsEnd() const {
    return true;
}
bool MapSelectAndHeroEditTutorialMana::IsTutorialStart() const {
    return false;
}
void MapSelectAndHeroEditTutorialMana::TutorialStart() {}
void MapSelectAndHeroEditTutorialMana::Del() {}
