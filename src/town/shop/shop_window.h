// A town's shop: a shelf of items, skills and rings for coins. The shelf is stocked anew at every opening.
// PopWindowMediator::GetTownShopWindowClass gives it.
#pragma once

#include "engine/task/task.h"
#include "shell/loop/pools.h"
#include "shell/windows/window.h"
#include "town/shop/product.h"

#include <string>
#include <vector>

class LayerUI_CrystalOrKakinInfo1;
class LayerUI_TownShop_ButtonOne;
class MapInfoOne_OPD;

class LayerUI_TownShop : public WindowExt {
public:
    using TownShopProduct = ::TownShopProduct;

    // For the backend's event: the name of the last purchase, and the coins left after it.
    static inline std::string TempProduct;
    static inline double TempCost = 0;

    // `closed` runs once, when the shop closes. After a game over only plain items are on sale.
    void open(MapInfoOne_OPD& info, const engine::Action& closed, bool isGameOver);
    void BUTTON_close();
    void BUTTON_ChangeProducts();
    // Asks whether to buy the product on that button.
    void ItemButtonON(int buttonID, const TownShopProduct& product);
    // Buys it for certain (kakutei). A skill is paid for only once its window has placed or sold it.
    void KakuteiBuyButtonON(const TownShopProduct& product, LayerUI_TownShop_ButtonOne& button);

    void onFrame() override;

    // The headings' hints are drawn up beside their names. Spanish, with the smallest hints, lifts them less.
    static constexpr float kHeadingLineSpacing = -106;
    static constexpr float kSpanishHeadingLineSpacing = -100;

    LayerUI_CrystalOrKakinInfo1* layerUI_CrystalOrKakinInfo1 = nullptr;
    engine::Image* ico = nullptr;
    // The headings of the three kinds of product, and the description with the coin count.
    GlyphTextCvsW* LabelGTXW_item = nullptr;
    GlyphTextCvsW* LabelGTXW_skill = nullptr;
    GlyphTextCvsW* LabelGTXW_other = nullptr;
    GlyphTextCvsW* setumeGTX = nullptr;
    Template<LayerUI_TownShop_ButtonOne> buttonObjP;

private:
    void writeHeadings(const MapInfoOne_OPD& info);
    void stockShelf(bool isGameOver);
    // Opens the window a frame after the shelf was stocked, and a frame later heads each kind of product.
    engine::Task<> showShelf();
    void placeHeadings();
    void clearShelf();
    // The product is paid for and delivered: marks it sold and tells the backend.
    void markSold(const TownShopProduct& product, LayerUI_TownShop_ButtonOne& button);
    // Counts the coins shown a step towards the wallet, or with `fast` all the way.
    void UPDSetumeiAndCoin(bool fast);
    void shake(bool (TownShopProduct::*isChosen)() const);

    std::vector<TownShopProduct> products;
    std::vector<LayerUI_TownShop_ButtonOne*> buttonList; // one for each product
    engine::Action enfFunc;
    bool isLabelInit = false;
    double tempCoin = 0;
    float UPDSetumeiAndCoinTimer = 0;
    float shakeTime = 0;
    float shakeTime2 = 0;
};

// Sets PopWindowMana's field.
LayerUI_TownShop& buildTownShop(engine::Node& layer);
