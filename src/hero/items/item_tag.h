// An item as only its icon, rarity and name, for where its effect does not matter.
#pragma once

#include "theme/box.h"

class ItemInfoInWindow;

// The icon is a square of `iconSize` at the left of the box, and the name has the rest.
ItemInfoInWindow& buildItemTag(engine::Node& parent, const theme::Box& box, float iconSize);
// The icon is at the top of the box, and the name under it.
ItemInfoInWindow& buildItemCard(engine::Node& parent, const theme::Box& box, float iconSize);
