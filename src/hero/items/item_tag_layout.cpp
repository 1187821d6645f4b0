/*
 * Builds the two small item displays through one helper, which differ only in their boxes and name
 * style. The helper sets no setumeiText, so showItem, which writes the effect through it, does not
 * suit them.
 */
#include "data/items/item_info.h"
#include "hero/items/item_tag.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

ItemInfoInWindow& build(Node& root, const Box& iconBox, const Box& nameBox, const Text& nameStyle) {
    auto& made = root.add<ItemInfoInWindow>();
    Node& holder = socket(root, iconBox).node();
    made.icoImage = &icon(holder, fill(12));
    made.starIcoImage = &icon(holder, topLeft(-8, -8, 42, 42));
    made.nameText = &label(root, nameBox, nameStyle);
    return made;
}

} // namespace

ItemInfoInWindow& buildItemTag(Node& parent, const Box& box, float iconSize) {
    // The name starts 24 past the icon: at 124 for an icon of 100.
    return build(area(parent, "Item", box), left(0, iconSize, iconSize), fill(iconSize + 24, 0, 0, 0),
                 kHeading.sized(38).unwrapped());
}

ItemInfoInWindow& buildItemCard(Node& parent, const Box& box, float iconSize) {
    return build(area(parent, "Item", box), top(0, iconSize, iconSize), fill(0, iconSize + 4, 0, 0),
                 kHeading.sized(30).centered());
}
