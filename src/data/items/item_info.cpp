/*
 * Fills the icon, the rarity stars and the name text of an item window from a record, or from a
 * bare sprite or name. The icon setters also set or hide the stars, so none are left over from the
 * item shown before.
 */
#include "data/items/item_info.h"

#include "data/items/item.h"
#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/widgets/text_label.h"

namespace {

// A null sprite switches the image off, and a later real one switches it on again.
void show(engine::Image& image, const engine::Sprite* sprite) {
    image.sprite = sprite;
    image.setEnabled(sprite != nullptr);
}

} // namespace

void ItemInfoInWindow::SetIco(const ItemOne* item) {
    showIcon(item ? item->sp() : nullptr);
    show(*starIcoImage, item ? ItemGraphicData::GetStar(item->BLV) : nullptr);
}

void ItemInfoInWindow::SetIcoItemOnly(const engine::Sprite* sprite) {
    showIcon(sprite);
    show(*starIcoImage, nullptr);
}

void ItemInfoInWindow::showIcon(const engine::Sprite* sprite) {
    show(*icoImage, sprite);
}

void ItemInfoInWindow::SetNameAndReaNumAndSlotLV(const ItemOne& item) {
    // Rarity 4 reads "4+" when NoShop is 0 and "4" otherwise; this plus is separate from the
    // level's, which is part of the name.
    nameText->setText(item.GetDisplayName() + "\n<size=65%>" + L::Main("レア度") + ' ' +
                      engine::toText(item.BLV) + (item.NoShop == 0 ? "+\n" : "\n"));
}

void ItemInfoInWindow::SetName(const ItemOne& item) {
    SetName(item.GetDisplayName());
}

void ItemInfoInWindow::SetName(std::string_view name) {
    // The broken ring's Japanese name is too long at full size.
    nameText->setText("<line-height=25>\n" +
                      engine::replaceAll(name, "壊れかけの", "<size=92%>壊れかけ</size><size=87%>の</size>"));
}
