/*
 * Builds a small socket picture with a skill image inset by 5 on each side. The image has no
 * sprite until Init copies one from the accessory's skill.
 */
#include "hero/accessories/slot_icon.h"

#include "data/items/item.h"
#include "data/skills/weapon_slots.h"
#include "theme/pieces.h"

void BukiKyoukaLayer_ButtonOne_Slot::Init(const ItemAkuseOne& akuse) const {
    icoImage->sprite = akuse.targetSkill->sp();
}

BukiKyoukaLayer_ButtonOne_Slot& buildAccessoryIcon(engine::Node& parent, const theme::Box& box) {
    engine::Node& ground = theme::icon(parent, box, "status/accessory_socket").node();
    auto& slot = ground.add<BukiKyoukaLayer_ButtonOne_Slot>();
    slot.icoImage = &theme::icon(ground, theme::fill(5));
    return slot;
}
