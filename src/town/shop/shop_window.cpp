/*
 * Runs a visit to the town shop, from stocking the shelf to paying, delivering and closing. open
 * draws the products and gives each a tile, so products and buttonList run in parallel and an
 * index serves both. A click goes from the tile to ItemButtonON, which asks in another window, and
 * then to KakuteiBuyButtonON, which takes the coins; markSold comes last, only after payment. The
 * ring for crystals leaves this path early. Meanwhile onFrame moves the coin count and shakes
 * bargains and recommendations.
 */
#include "town/shop/shop_window.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "hero/items/item_window.h"
#include "hero/skills/new_skill_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "online/backend/backend_client.h"
#include "online/sharing/sharing.h"
#include "save/main_record.h"
#include "save/options.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/tween_shapes.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"
#include "town/shop/product_button.h"
#include "town/shop/shelf.h"
#include "town/special_shop/ring_offer.h"
#include "town/town_look.h"

#include <algorithm>
#include <cmath>

using ItemGraphicData::SlotRingType;

namespace {

// After this many game overs the headings lose their hints.
constexpr int kLastGameOverWithHints = 150;

constexpr float kCoinStepSeconds = 0.03f;
constexpr double kCoinCatchUp = 0.03;
constexpr float kSaleShakeSeconds = 4;
constexpr float kRecommendedShakeSeconds = 0.8f;

// True once in every `period`.
bool tick(float& timer, float period) {
    // Time beyond the period is dropped, so ticks fall on whole frames: at 60 frames a second, a
    // period of 0.03 comes every second frame.
    timer += engine::deltaTime();
    if (timer < period) return false;
    timer = 0;
    return true;
}

double coinsInWallet() {
    return DataVIro38::inst->coin();
}

std::string headingText(std::string_view nameKey, std::string_view hintKey, bool withHint) {
    if (!withHint) return L::Main(nameKey);
    // A percentage of the heading's own size, smaller for the languages listed, so that the hint
    // fits beside the name.
    const int size = L::EqualContry(L::E::ES) ? 60 : L::EqualContry(L::E::FR, L::E::RU) ? 68 : 75;
    return L::Main(nameKey) + "\n<align=right><size=" + engine::toText(size) + "%>" + L::Main(hintKey);
}

void deliverRing(SlotRingType ring) {
    if (ring == SlotRingType::壊れかけリング) {
        DataVI59W::PlusShopBrokenRing();
        DataVIroSaveMana::DataSave59();
        DataVI38W::AddSkillRingBrokenVer();
    } else if (ring == SlotRingType::通常リング) {
        DataVI38W::AddSkillRing();
    }
    // The item is null here because the ring alone tells the window what to show.
    PopWindowMediator::GetItemWindowClass().Open_SkillSlotItem(nullptr, ring);
}

// Hands over an item or a ring; a skill is handed over by its own window.
void deliver(const TownShopProduct& product) {
    if (product.IsOther()) {
        deliverRing(product.slotRing);
    } else {
        // An item that is not a ring must have a record, as it is dereferenced here and in
        // reportedName.
        ItemDataMana::inst->haveItem.Puls1HaveItemData(*product.item, 1, true);
        PopWindowMediator::GetItemWindowClass().Open(product.item, L::Main("タイトル獲得アイテム"));
    }
}

std::string reportedName(const TownShopProduct& product) {
    switch (product.slotRing) {
    case SlotRingType::None: return engine::toText(product.item->ItemID);
    case SlotRingType::壊れかけリング: return "BRing";
    case SlotRingType::通常リング: return "NRing";
    default: return "";
    }
}

// The first and the third lasting ring are good moments to ask.
bool isMomentForReview(const TownShopProduct& bought) {
    // Read after delivery, so the ring just bought has already been handed to the save.
    const int rings = DataVI38W::GetSkillRingTimes();
    return bought.slotRing == SlotRingType::通常リング && (rings == 1 || rings == 3);
}

} // namespace

void LayerUI_TownShop::open(MapInfoOne_OPD& info, const engine::Action& closed, bool isGameOver) {
    enfFunc = closed;
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    town_look::showIcon(*ico, info);
    // Starts the count at the wallet, so it does not climb from the value of the last visit.
    UPDSetumeiAndCoin(true);
    writeHeadings(info);
    // The old tiles go back first: stockShelf appends to buttonList, and leftovers would shift
    // every index.
    clearShelf();
    GameConst_Shop::GenerateProducts(info, products);
    stockShelf(isGameOver);
    // An opening that is still under way gives way to this one, which opens the window once.
    engine::stopTasks(*this);
    engine::spawn(*this, showShelf());
}

engine::Task<> LayerUI_TownShop::showShelf() {
    co_await engine::wait::frames(1);
    OpenBase([this] { BUTTON_close(); });
    co_await engine::wait::frames(1);
    placeHeadings();
}

void LayerUI_TownShop::writeHeadings(const MapInfoOne_OPD& info) {
    // Written once: the hints stay as they were at the first opening, and the Japanese item hint, once a
    // later town has shown it, stays too.
    if (!isLabelInit) {
        isLabelInit = true;
        const bool withHints = DataVIro38::inst->gameOverTiems.value() <= kLastGameOverWithHints;
        for (GlyphTextCvsW* heading : {LabelGTXW_item, LabelGTXW_skill})
            heading->style.lineSpacing =
                L::EqualContry(L::E::ES) ? kSpanishHeadingLineSpacing : kHeadingLineSpacing;
        LabelGTXW_item->setText(headingText("アイテム", "未所持の剣とマントは出現率が増加中", withHints));
        LabelGTXW_skill->setText(headingText("スキル", "スキルshop説明2", withHints));
    }
    // Repeats the item heading with its hint from the second town on, even after the game overs
    // that hide hints elsewhere.
    if (L::EqualContry(L::E::JA) && info.GetTownNumber() > 1)
        LabelGTXW_item->setText(headingText("アイテム", "未所持の剣とマントは出現率が増加中", true));
}

void LayerUI_TownShop::stockShelf(bool isGameOver) {
    const ShelfPlan plan = ShelfPlan::of(products);
    windowRTF->setSizeDelta(plan.windowSize);
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Tiles are added in the order of products, and the index given to ON is the one that
        // ItemButtonON looks up.
        auto& button = *buttonList.emplace_back(&LayerUI_TownShop_ButtonOne::GetObj(buttonObjP));
        button.node().setAnchoredPosition(plan.places[i]);
        button.ON(static_cast<int>(i), products[i], isGameOver);
    }
    // Hidden until placeHeadings, which shows only those whose kind is on the shelf.
    for (GlyphTextCvsW* heading : {LabelGTXW_item, LabelGTXW_skill, LabelGTXW_other})
        heading->node().setActive(false);
}

void LayerUI_TownShop::placeHeadings() {
    // The products are unchanged since stockShelf, so this plan matches the tiles already placed.
    const ShelfPlan plan = ShelfPlan::of(products);
    for (const auto& [heading, isOfKind] : {std::pair{LabelGTXW_item, &TownShopProduct::IsItem},
                                            {LabelGTXW_skill, &TownShopProduct::IsSkill},
                                            {LabelGTXW_other, &TownShopProduct::IsOther}}) {
        const auto first = std::ranges::find_if(products, isOfKind);
        if (first == products.end()) continue;
        heading->node().setActive(true);
        // In the narrow grid, a first row starting at (-190, -380) puts its heading at (-310,
        // -264).
        const engine::Vec2 start = plan.places[first - products.begin()] + plan.headingOffset;
        heading->node().setAnchoredPosition(start);
        // Reaches as far right of the middle as it starts left of it: from -310, a width of 620.
        // This holds because a kind starts in the first column.
        heading->node().setSizeDelta({-2 * start.x, heading->node().size().y});
    }
}

void LayerUI_TownShop::clearShelf() {
    for (LayerUI_TownShop_ButtonOne* button : buttonList)
        button->OFF();
    buttonList.clear();
}

void LayerUI_TownShop::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    node().setActive(false);
    clearShelf();
    // The field is emptied before the action runs, so an action that opens the shop again can set
    // a new one without losing it.
    std::exchange(enfFunc, nullptr)();
}

void LayerUI_TownShop::BUTTON_ChangeProducts() {
    PopWindowMediator::StartCommonTitleMesageTap(L::Main("未完成"), L::Main("未完成"));
}

void LayerUI_TownShop::ItemButtonON(int buttonID, const TownShopProduct& product) {
    LayerUI_TownShop_ButtonOne& button = *buttonList[buttonID];
    if (product.slotRing == SlotRingType::リングEX) {
        // This ring is not paid for in coins, so neither the purchase below nor markSold applies;
        // its window calls back when the tile is to be marked and the sale saved.
        layerUI_CrystalOrKakinInfo1->Open_SlotRingEX([&button, product] {
            button.ChangeSoldOut();
            product.Buy("");
        });
        return;
    }
    const purchase::Price price = purchase::coins(product.costAfterSale);
    // The product is copied into the actions because the argument refers to the tile's own member,
    // which changes when the tile is reused.
    PopWindowMediator::GetItemWindowClass().Open_Buy(
        product.item, product.slotRing, price.amount,
        [this, &button, product] { KakuteiBuyButtonON(product, button); },
        [price] { purchase::refuseAsTooDear(price, purchase::Refusal::Click); });
}

void LayerUI_TownShop::KakuteiBuyButtonON(const TownShopProduct& product,
                                          LayerUI_TownShop_ButtonOne& button) {
    const purchase::Price price = purchase::coins(product.costAfterSale);
    if (!product.IsSkill()) {
        // Delivery happens within the purchase, and the product is marked only if that succeeds. A
        // refused purchase leaves it on sale.
        if (purchase::make(price, purchase::Refusal::Click, [&product] { deliver(product); }))
            markSold(product, button);
        return;
    }
    // A skill is paid for in the moment that it is placed or sold, so that a game quit in its window keeps
    // the coins and leaves the product on sale.
    if (!price.isAffordable()) return purchase::refuseAsTooDear(price, purchase::Refusal::Click);
    PopWindowMediator::GetSkillChangeWindowClass().Open(
        product.item, nullptr, [this, &button, product, price] {
            // The price goes through make again here, since the earlier check took no coins. The
            // action is empty because the skill window has already handled the skill.
            if (purchase::make(price, purchase::Refusal::Click, [] {})) markSold(product, button);
        });
}

void LayerUI_TownShop::markSold(const TownShopProduct& product, LayerUI_TownShop_ButtonOne& button) {
    button.ChangeSoldOut();
    // Stores a broken ring's prices with the sale, so that its tile shows the same ones at the
    // next visit.
    product.Buy(product.soldOutText());
    if (isMomentForReview(product)) SnsMana::ReviewPopFromShop();

    // Both fields are filled before the event calls. The wallet is read after payment, so TempCost
    // is what remains and not the price.
    TempProduct = reportedName(product);
    TempCost = coinsInWallet();
    ZandriMana::SetEvent("Shop_Buy", backend::kPurchaseBody);
    ZandriMana::SetData(backend::kPurchaseJob);
}

void LayerUI_TownShop::UPDSetumeiAndCoin(bool fast) {
    const double wallet = coinsInWallet();
    if (fast) {
        tempCoin = wallet;
    } else if (tempCoin == wallet) {
        return;
    } else {
        // From 0 towards 1000 the first step is 30 plus 2 to 4. The added part keeps the count
        // moving when the gap is small.
        const double step = kCoinCatchUp * std::abs(wallet - tempCoin) + engine::cosmeticRandom().range(2, 4);
        // Moves by at most one step up or down and lands exactly on the wallet, which lets the
        // equality test above end the counting.
        tempCoin = std::clamp(wallet, tempCoin - step, tempCoin + step);
    }
    setumeGTX->setText("<size=90%>" + L::Main("ステージのLVが高いと") + "</size><size=66%>\n\n</size>" +
                       L::IcoCoin(1) + engine::toFixedText(tempCoin, 0));
}

void LayerUI_TownShop::shake(bool (TownShopProduct::*isChosen)() const) {
    for (std::size_t i = 0; i < buttonList.size(); ++i) {
        // Relies on the shared index. With the shelf cleared, the loop has nothing to visit.
        if (!(products[i].*isChosen)()) continue;
        // A shake that began inside another would end askew.
        engine::Node& tile = buttonList[i]->node();
        if (!engine::tween::isRunning(tile)) QVREaser::ShakeRotation(tile, 0.45f, 12, 10, 90, true);
    }
}

void LayerUI_TownShop::onFrame() {
    if (tick(UPDSetumeiAndCoinTimer, kCoinStepSeconds)) UPDSetumeiAndCoin(false);
    // Sales come first: when both timers fire in one frame, a tile that is cut and recommended
    // starts this shake, and the second call passes over it.
    if (tick(shakeTime, kSaleShakeSeconds)) shake(&TownShopProduct::IsSale);
    if (tick(shakeTime2, kRecommendedShakeSeconds)) shake(&TownShopProduct::IsOsusume);
}
