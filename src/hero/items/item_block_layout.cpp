/*
 * Builds the item block, fills it from an item and measures it. The builder stores the labels and
 * icons in ItemInfoInWindow, and the other two functions work through those pointers alone.
 */
#include "data/items/item.h"
#include "data/items/item_info.h"
#include "hero/items/item_block.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

constexpr float kSocketSize = 140;
constexpr float kNameX = kSocketSize + 24;
constexpr float kEffectInset = 24;

} // namespace

ItemInfoInWindow& buildItemBlock(Node& parent, const Box& box, float gap, float nameMargin) {
    Node& root = area(parent, "Item", box);
    auto& block = root.add<ItemInfoInWindow>();

    Node& head = area(root, "Head", acrossTop(0, kItemBlockHeadHeight));
    Node& holder = socket(head, bottomLeft(0, 0, kSocketSize, kSocketSize)).node();
    block.icoImage = &icon(holder, fill(14));
    block.starIcoImage = &icon(holder, topLeft(-8, -8, 46, 46));
    // The name over its rarity, which is a share of it; the lines close up so that neither has to shrink.
    block.nameText = &label(head, fill(kNameX, 6, nameMargin, 6), kHeading.sized(40).unwrapped());
    block.nameText->style.lineSpacing = -8;

    Node& effect = panel(root, fill(0, kItemBlockHeadHeight + gap, 0, 0)).node();
    block.setumeiText = &label(effect, fill(kEffectInset), kBody.sized(32));
    return block;
}

// An item is needed from here on, because it is dereferenced for the name and the effect. A caller
// that wants an empty block has to clear it by hand.
void showItem(ItemInfoInWindow& block, const ItemOne* item) {
    if (!item) return;
    block.SetIco(item);
    block.SetNameAndReaNumAndSlotLV(*item);
    block.setumeiText->setText(item->GetEffect());
}

// Adds the space above the effect panel, the text and the inset on both sides. With a gap of 32
// and a text 122 high that is 180 + 122 + 48 = 350.
float preferredHeight(const ItemInfoInWindow& block) {
    const Node& effect = *block.setumeiText->node().parent();
    return -effect.offsetMax().y + block.setumeiText->preferredHeight() + 2 * kEffectInset;
}
