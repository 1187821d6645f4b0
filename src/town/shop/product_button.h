// One product's place on the shop's shelf: its picture, its price, and a badge when it is a bargain.
#pragma once

#include "shell/loop/pools.h"
#include "town/shop/product.h"

class ButtonW;
class GlyphTextCvsW;
class LayerUI_TownShop;

class LayerUI_TownShop_ButtonOne : public PoolObjMana<LayerUI_TownShop_ButtonOne> {
public:
    // Shows the product at that place of the shop's list. After a game over only a plain item can be pressed.
    void ON(int index, const TownShopProduct& shown, bool isGameOverDisplay);
    // Hides it and returns it to its pool.
    void OFF();
    void BUTTON();
    void ChangeSoldOut() { setBlocked(true); }

    LayerUI_TownShop* layerUI_TownShop = nullptr;
    ButtonW* button = nullptr;
    engine::Image* icoImage = nullptr;
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* costGTX = nullptr;
    // The badge, with its word and the discount.
    engine::Node* saleRTF = nullptr;
    GlyphTextCvsW* saleLabelGTX = nullptr;
    GlyphTextCvsW* offCostGTX = nullptr;
    engine::Node* soldOutRTF = nullptr;

private:
    void showItem();
    void showPrice();
    void setBlocked(bool blocked);

    int buttonID = 0;
    TownShopProduct product;
};
