#include "engine/scene/node.h"
#include "hero/guide/equip_guide.h"
#include "hero/hero_screen.h"

void HeroEditMana::init() {}
void HeroEditMana::SceneInitAndReInitAndStart() {}
void HeroEditMana::SceneEnd() {}
HeroEditMana& buildHeroScreen(engine::Node& scene) {
    return addScreenRoot(scene, "hero").add<HeroEditMana>();
}

bool MapSelectAndHeroEditTutorialMana::IsEnd() const {
    return true;
}
bool MapSelectAndHeroEditTutorialMana::IsTutorialStart() const {
    return false;
}
void MapSelectAndHeroEditTutorialMana::TutorialStart() {}
void MapSelectAndHeroEditTutorialMana::Del() {}
