// The block in which every window shows an item: its icon with its rarity star and its name, over its effect.
#pragma once

#include "theme/box.h"

class ItemInfoInWindow;
class ItemOne;

// The height of the icon and the name; the effect has the rest of the box.
inline constexpr float kItemBlockHeadHeight = 148;

// `gap` lies between the two parts, and `nameMargin` is kept free right of the name. 350 high suits it.
ItemInfoInWindow& buildItemBlock(engine::Node& parent, const theme::Box& box, float gap = theme::kGap,
                                 float nameMargin = 0);

// Shows the item's icon, rarity, name and effect. Null leaves the block as it is.
void showItem(ItemInfoInWindow& block, const ItemOne* item);
// The height that suits what the block shows.
float preferredHeight(const ItemInfoInWindow& block);
