/*
 * Builds the arrow's own canvas in the scene, outside the hero's screen, because the guide starts
 * on the map.
 */
#include "hero/guide/equip_guide.h"
#include "shell/screens/tutorials.h"
#include "theme/canvas.h"
#include "theme/layers.h"
#include "theme/pieces.h"

void buildEquipGuide(engine::Node& scene, ButtonW& statusButton) {
    engine::Node& layer = theme::canvas(scene, "EquipGuide", theme::order::kGuide);
    // TutorialStart activates the layer. The canvas order given above is only a start, as enter
    // sets one for each mode.
    layer.setActive(false);
    auto& guide = layer.add<MapSelectAndHeroEditTutorialMana>();
    // The guide places the arrow's tail.
    guide.yazirusiImage = &theme::icon(layer, theme::center(0, 0, 64, 96).pivotAt(engine::anchor::kBottom),
                                       "status/guide_arrow");
    guide.menyuButton = &statusButton;
    // TutorialMana's instance must exist by now.
    TutorialMana::inst->_MapSelectAndHeroEditTutorialMana = &guide;
}
