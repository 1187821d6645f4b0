/*
 * Fills one pooled tile of the shelf with a product and passes its clicks to the shop. ON copies
 * the product and sets every changing part of the tile, since a tile from the pool still shows its
 * last product. OFF undoes what the shop's shaking may have left behind before giving the tile
 * back.
 */
#include "town/shop/product_button.h"

#include "data/items/item.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "town/shop/shop_window.h"

namespace {

constexpr engine::Color kSaleColor{1, 0.385f, 0.385f, 1};
constexpr engine::Color kRecommendedColor{0.385f, 0.9f, 1, 1};

} // namespace

void LayerUI_TownShop_ButtonOne::ON(int index, const TownShopProduct& shown, bool isGameOverDisplay) {
    buttonID = index;
    product = shown;
    node().setName("Product" + engine::toText(index));
    showItem();
    showPrice();
    const bool isPlainItem = product.item && product.IsItem();
    // Rings are not plain items, so a game over blocks them along with the skills.
    setBlocked((isGameOverDisplay && !isPlainItem) || product.IsSoldOut());
    node().setActive(true);
}

void LayerUI_TownShop_ButtonOne::OFF() {
    // The shake must end before the rotation is reset, or it would go on turning the tile.
    engine::tween::kill(node());
    node().setRotation(0);
    node().setActive(false);
    ReturnPool();
}

void LayerUI_TownShop_ButtonOne::BUTTON() {
    AudioMana_Sound::Sound_System_Click();
    layerUI_TownShop->ItemButtonON(buttonID, product);
}

void LayerUI_TownShop_ButtonOne::showItem() {
    icoImage->sprite = product.item ? product.item->sp() : nullptr;
    starIcoImage->sprite = product.item ? ItemGraphicData::GetStar(product.item->BLV) : nullptr;
    for (engine::Image* image : {icoImage, starIcoImage})
        image->setEnabled(image->sprite != nullptr);
}

void LayerUI_TownShop_ButtonOne::showPrice() {
    const bool isForCrystals = product.slotRing == ItemGraphicData::SlotRingType::リングEX;
    const int discount = product.discountPercent();
    // Goes by the whole percentage: 1000 cut to 995 is 0.5%, shown as 0, so it gets no badge
    // although IsSale is true.
    const bool isCut = discount > 0 && !isForCrystals;

    costGTX->setText(isForCrystals ? "<size=90%>" + L::IcoCrystal(1) + L::Main("クリスタル")
                                   : L::IcoCoin(1) + engine::toText(product.costAfterSale));
    costGTX->color = isCut ? offCostGTX->color : QVRColor::c111;
    offCostGTX->setText(L::Main("[0]オフ", engine::toText(discount) + "<size=90%>"));
    offCostGTX->node().parent()->setActive(isCut);
    saleLabelGTX->setText(L::Main(isCut ? "SALE" : "オススメ"));
    saleLabelGTX->color = isCut ? kSaleColor : kRecommendedColor;
    // One badge serves both cases, and a price cut takes precedence over a recommendation.
    saleRTF->setActive(isCut || (product.IsOsusume() && !isForCrystals));
}

// The badge stays under the cover, so that what was a bargain still shows as one.
void LayerUI_TownShop_ButtonOne::setBlocked(bool blocked) {
    soldOutRTF->setActive(blocked);
    blocked ? button->offTuch() : button->onTuch();
}
