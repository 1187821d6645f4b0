/*
 * Hangs a component on the root of the hero picture and gives it the three parts, which IfInit
 * updates in the order body, head, cloak; all must be set before it runs.
 */
#include "hero/status/hero_portrait.h"

#include "engine/scene/node.h"
#include "shell/widgets/hero_part.h"

void StatusLayerContent_MyImage::IfInit() const {
    for (MyPartAnime* part : {karada, atama, manto})
        part->UPD();
}

StatusLayerContent_MyImage& buildHeroPortrait(engine::Node& parent, int order) {
    const HeroPicture picture = buildHeroPicture(parent, order);
    auto& portrait = picture.root.add<StatusLayerContent_MyImage>();
    portrait.karada = &picture.karada;
    portrait.atama = &picture.atama;
    portrait.manto = &picture.manto;
    return portrait;
}
