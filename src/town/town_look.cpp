/*
 * Gives the towns' windows a common look: the town's icon, its facilities, its level and the
 * notice for what is unavailable.
 */
#include "town/town_look.h"

#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "data/rules/route_rules.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "map/route/definitions.h"
#include "map/route/node.h"

namespace town_look {

void showIcon(engine::Image& image, const MapInfoOne_OPD& town) {
    image.sprite = town.mapDO->icoSp();
}

void showFacilities(std::span<engine::Image* const> slots, const MapInfoOne_OPD& town) {
    using enum CommonGraphicData::TownBuilding;
    // Hides every slot first, so that icons from a town shown earlier do not remain.
    for (engine::Image* slot : slots)
        slot->setEnabled(false);
    auto slot = slots.begin();
    // The order here is the order on screen, and the shop is always present. A town with only a
    // temple besides gets the shop in the first slot and the temple in the second.
    for (const auto& [building, isPresent] : {std::pair{Shop, true},
                                              {Hospital, GameConst_Town::IsByouin(town)},
                                              {Blacksmith, GameConst_Town::IsKaziya(town)},
                                              {Temple, GameConst_Town::IsSinden(town)},
                                              {Arena, GameConst_Town::IsTougizyou(town)}}) {
        // Facilities beyond the last slot are left out.
        if (!isPresent || slot == slots.end()) continue;
        (*slot)->sprite = CommonGraphicData::townBuildIco(building);
        (*slot++)->setEnabled(true);
    }
}

std::string levelText(const MapInfoOne_OPD& town) {
    return engine::toText(town.GetMapBaseLV(true)) + L::Main("LV");
}

std::string unavailableText() {
    return (L::EqualContry(L::E::JA) ? "<cspace=0.35em>- " : "- ") + L::Main("未実装") + " -";
}

} // namespace town_look
