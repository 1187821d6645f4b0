// Every purchase is made here with a double tap, and must be paid once and be on the disk a moment later.

#include "data/items/item_catalog.h"
#include "data/rules/route_rules.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"
#include "save/second_record.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/saved_check.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/hub/recovery.h"
#include "town/hub/town_hub.h"
#include "town/hub/town_picker.h"
#include "town/shadow_swords/upgrade_window.h"
#include "town/shop/shop_window.h"
#include "town/special_shop/menu_window.h"
#include "town/temple/skill_exchange.h"
#include "town/temple/temple_window.h"

#include <algorithm>

namespace {

using DataVI38W::ItemEXPType;

// Town numbers are positions in the list of towns, counted from 0.
constexpr int kBlacksmithTown = 0;
constexpr int kTempleTown = 1; // it has a hospital too

// What a purchase must take from the wallet. A currency left out must not change at all, so an
// empty cost stands for a refusal or for a step that is free.
struct Cost {
    double coins = 0;
    double crystals = 0;
};

// Starts each test on the map with a rich save. The usual course is enter, then doubleTapCosts on
// the button that pays, then backToMap before another town is opened.
class Purchases : public GameTest {
protected:
    void SetUp() override { game = &startOnMap("level-250"); }

    static DataVIro38& save() { return *DataVIro38::inst; }
    static MapInfoOne_OPD& town(int number) { return *MapSelectMediator::GetTownList().at(number); }

    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view name : buttons) {
            game->until(name, 5);
            game->wait(1); // a box ignores presses until its text is complete
            game->click(name);
        }
    }

    // Opens the town's window directly, whatever the route on the map, and follows the named
    // buttons inward. With no buttons the town itself stays open.
    void enter(int number, std::initializer_list<std::string_view> buttons = {}) {
        PopWindowMediator::GetTownWindowClass().open(town(number));
        press(buttons);
    }

    void backToMap() {
        game->wait(1);
        // The limit on tries keeps a window that ignores the back key from holding the test
        // forever. Running out of tries is not reported here.
        for (int tries = 0; tries < 10 && !drive::View::take().windows.empty(); ++tries) {
            game->back();
            game->wait(0.5);
        }
    }

    // A bought skill is paid for as it is placed.
    void placeNewSkill(double price) {
        // The second tap may have asked about a slot. The skill's own window ignores the back key.
        game->wait(2);
        game->back();
        // Slots are numbered from 0, so with three skills worn the next one goes to Slot3. This
        // holds as long as the worn skills fill the front slots without a gap.
        doubleTapCosts("Slot" + engine::toText(DataVI38W::GetEquipSkillTimes()), {.coins = price});
    }

    // `isSavedAtOnce` is false for a purchase that waits for the record's next save.
    void doubleTapCosts(std::string_view button, Cost cost, bool isSavedAtOnce = true) {
        game->until(button, 5);
        game->wait(2);
        // Saving first settles what earlier steps changed, so that the check at the end speaks for
        // the purchase alone.
        DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
        const Cost before{save().coin(), save().crystal()};
        // The place is looked up once, before the taps. The second tap then lands on the same spot
        // even when the first has closed the box or put another button there.
        const engine::Vec2 place = drive::View::take().button(button)->rect.center();
        game->tap(place);
        game->tap(place);
        game->frame();
        // Old less new, so spending is positive. A purchase that went through twice would show
        // double the price.
        EXPECT_EQ(before.coins - save().coin(), cost.coins) << button;
        EXPECT_EQ(before.crystals - save().crystal(), cost.crystals) << button;
        if (isSavedAtOnce) expectSaved();
    }

    static bool shows(std::string_view text) {
        return std::ranges::any_of(drive::View::take().labels,
                                   [text](const drive::SeenLabel& label) { return label.text == text; });
    }

    // The products of the town's shop, with the names of their buttons.
    static std::vector<std::pair<std::string, TownShopProduct>> shelfOf(int number) {
        std::vector<TownShopProduct> products;
        GameConst_Shop::GenerateProducts(town(number), products);
        // The size before the insertion is the number in the name: the first product is Product0,
        // the third Product2. The names fit the shop's buttons because both follow the order of
        // generation.
        std::vector<std::pair<std::string, TownShopProduct>> named;
        named.reserve(products.size());
        for (const TownShopProduct& product : products)
            named.emplace_back("Product" + std::to_string(named.size()), product);
        return named;
    }

    // False for a button that is missing as well as for one that is there but cannot be reached.
    static bool canPress(std::string_view name) {
        const drive::View view = drive::View::take();
        return view.button(name) && view.button(name)->reachable;
    }

    static int skillSlots() {
        // Empty slots count together with filled ones, and ids below kEmptySlot are left out.
        // Placing a skill therefore does not change the number, while gaining a slot raises it by
        // one.
        return static_cast<int>(std::ranges::count_if(DataVI38W::GetCurrentSkillList(),
                                                      [](int id) { return id >= DataVI38W::kEmptySlot; }));
    }

    // Set by SetUp and not owned here.
    drive::Session* game = nullptr;
};

TEST_F(Purchases, TheShopDeliversEachKindOnceAndRemembersWhatIsSold) {
    const auto shelf = shelfOf(kTempleTown);
    for (const auto isOfKind :
         {&TownShopProduct::IsItem, &TownShopProduct::IsOther, &TownShopProduct::IsSkill}) {
        const auto found =
            std::ranges::find_if(shelf, [&](const auto& entry) { return (entry.second.*isOfKind)(); });
        ASSERT_NE(found, shelf.end());
        const auto& [name, product] = *found;
        const int id = product.item->ItemID;
        // What a delivery adds depends on the kind: a slot, a unit bought from the shop or a worn
        // copy of the skill. Comparing with the count beforehand allows for copies already held.
        const auto held = [&, &product = product] { // clang 14 cannot capture a binding itself
            if (product.IsOther()) return skillSlots();
            if (product.IsItem()) return ItemDataMana::inst->haveItem.GetShopBuyItemTimes(id);
            return static_cast<int>(std::ranges::count(DataVI38W::GetCurrentSkillList(), id));
        };
        const int before = held();

        enter(kTempleTown, {"TownShopDoor", name});
        // Confirming a skill is free, because its price falls due when it is placed in a slot.
        doubleTapCosts("Confirm", {.coins = product.IsSkill() ? 0 : product.costAfterSale});
        if (product.IsSkill()) placeNewSkill(product.costAfterSale);
        backToMap();
        EXPECT_EQ(held(), before + 1) << name;

        enter(kTempleTown, {"TownShopDoor"});
        game->until("TownShop");
        EXPECT_FALSE(canPress(name));
        backToMap();
    }
}

TEST_F(Purchases, ABoughtSkillThatIsSoldAtOnceIsPaidForInTheSameStep) {
    const auto shelf = shelfOf(kTempleTown);
    const auto found = std::ranges::find_if(shelf, [](const auto& entry) { return entry.second.IsSkill(); });
    ASSERT_NE(found, shelf.end());
    const auto& [name, product] = *found;
    const ItemList& skills = ItemDataMana::inst->GetAllSkillList();
    // The filler must differ from the bought skill, or copies of it would already be worn. Filling
    // the empty slots leaves the new skill nowhere to go without giving something up.
    const int filler = (skills.front() == product.item ? skills.back() : skills.front())->ItemID;
    const std::vector<int> slots = DataVI38W::GetCurrentSkillList();
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        if (slots[static_cast<std::size_t>(slot)] == DataVI38W::kEmptySlot)
            DataVI38W::SetSkill(slot, filler, true);

    enter(kTempleTown, {"TownShopDoor", name});
    doubleTapCosts("Confirm", {});
    game->wait(2);
    game->back();
    // The price and the proceeds must reach the wallet as one change: a skill bought for 900 that
    // sells for 300 costs 600.
    doubleTapCosts("Sell",
                   {.coins = product.costAfterSale - GameConst_Shop::GetSkillSellCost(product.item->BLV)});
    // The product was copied before the purchase, so its answer has to come from state outside the
    // copy.
    EXPECT_TRUE(product.IsSoldOut());
}

TEST_F(Purchases, TheShopRefusesAWalletOneCoinShort) {
    const auto [name, product] = shelfOf(kTempleTown).front();
    save().setCoin(product.costAfterSale - 1);
    enter(kTempleTown, {"TownShopDoor", name});
    doubleTapCosts("Confirm", {});
    game->wait(0.3);
    EXPECT_TRUE(shows("Not enough coins"));
    EXPECT_FALSE(product.IsSoldOut());
}

TEST_F(Purchases, AfterAGameOverOnlyItemsAreOnSaleAndClosingIsReportedOnce) {
    int closings = 0;
    LayerUI_TownShop& shop = PopWindowMediator::GetTownShopWindowClass();
    shop.open(
        town(kTempleTown), [&closings] { ++closings; }, true);
    game->until("TownShop");
    for (const auto& [name, product] : shelfOf(kTempleTown))
        EXPECT_EQ(canPress(name), product.IsItem()) << name;
    game->back();
    // The back key has already closed the shop. Closing it once more must not run the callback
    // again.
    shop.BUTTON_close();
    EXPECT_EQ(closings, 1);
}

TEST_F(Purchases, RecoveryTakesEitherCurrencyOncePerTownAndNeverOverheals) {
    const auto offerOf = [](int number) { return RecoveryOffer::atLevel(town(number).GetMapBaseLV()); };
    DataVI38W::setHP_s(0.2);
    enter(1, {"HospitalDoor"});
    doubleTapCosts("Button1", {.coins = offerOf(1).coinCost});
    // Health is a fraction while the offer is in percent: from 0.2, an offer of 30 leads to 0.5.
    EXPECT_NEAR(DataVI38W::HP_s(), 0.2 + offerOf(1).kaihuku_s100 / 100, 1e-6);
    backToMap();

    // The town has used up its recovery, so its door must open no box at all.
    enter(1, {"HospitalDoor"});
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());
    backToMap();

    DataVI38W::setHP_s(0.9);
    save().setCoin(0);
    enter(2, {"HospitalDoor"});
    doubleTapCosts("Button1", {});
    // The refusal for lack of coins leaves the box open for the other currency. The factor 1.0
    // makes the price a double, since braces do not accept a narrowing from int.
    doubleTapCosts("Button2", {.crystals = 1.0 * offerOf(2).crystalCost});
    EXPECT_EQ(DataVI38W::HP_s(), 1);
}

TEST_F(Purchases, TheHistoryKeepsTheLastFourNewTownsAndThePickerSkipsWhatIsNoTown) {
    std::vector<int>& history = DataVIro59::inst->shopHistoryList.value_ChangeON();
    history.clear();
    for (const int number : {0, 1, 2, 3, 4, 1})
        enter(number, {"Close"});
    // New towns go to the front and the list holds four, so town 4 pushes out town 0. The last
    // visit, to town 1, changes nothing because that town is already listed.
    EXPECT_EQ(history, (std::vector{town(4).MapInfoUID(), town(3).MapInfoUID(), town(2).MapInfoUID(),
                                    town(1).MapInfoUID()}));

    // Neither value belongs to a town. The buttons keep the positions of the history, so Town3
    // still opens its fourth entry.
    history[1] = 0;
    history[2] = 99999;
    press({"Shop"});
    game->until("TownPicker");
    EXPECT_FALSE(canPress("Town1") || canPress("Town2"));
    press({"Town3"});
    EXPECT_EQ(LayerUI_Town::MapInfoUID, town(1).MapInfoUID());
}

TEST_F(Purchases, ThePickerIsAsWideAsItsTownsUpToTheLastAndHoldsThemAll) {
    const auto bounds = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    const auto widthFor = [&](std::vector<int> history) {
        DataVIro59::inst->shopHistoryList.value_ChangeON() = std::move(history);
        press({"Shop"});
        game->until("TownPicker");
        const auto& picker = *engine::sceneRoot().getInChildren<ShopSelectPopWindow>();
        const engine::Rect window = bounds(*picker.windowRTF);
        for (const ShopSelectPopWindow_IcoOne* card : picker.buttonList) {
            if (!card->node().activeInTree()) continue;
            // Cutting a card's rectangle to the window leaves it unchanged only if the whole card
            // lies inside.
            const engine::Rect inside = bounds(card->node()).intersection(window);
            EXPECT_EQ(inside, bounds(card->node())) << card->node().name();
        }
        backToMap();
        return window.width();
    };
    const int first = town(0).MapInfoUID();
    const int last = town(3).MapInfoUID();
    const float two = widthFor({first, town(1).MapInfoUID()});
    const float four = widthFor({first, town(1).MapInfoUID(), town(2).MapInfoUID(), last});
    EXPECT_LT(two, four);
    // The width follows the position of the last real town, not the number of towns: two towns
    // with a gap between them need the room of four.
    EXPECT_EQ(widthFor({first, 0, 99999, last}), four);
}

TEST_F(Purchases, TheBlacksmithUnlocksTheFirstLockedSlot) {
    const int slot = KaziyaMana::firstLockedSlot();
    ASSERT_GE(slot, 0);
    enter(kBlacksmithTown, {"BlacksmithDoor", "UnlockSlot"});
    doubleTapCosts("ButtonC", {.coins = GameConst_Shop::GetSlotUnlockCost(slot)});
    EXPECT_TRUE(DataVI38W::IsUnlockSlot(slot));
    // The double tap must not go on to unlock the next slot as well.
    EXPECT_FALSE(DataVI38W::IsUnlockSlot(slot + 1));
}

TEST_F(Purchases, ASkillSlotLevelCountsAtOnceAndStopsAtTheBlacksmithsOwn) {
    enter(kBlacksmithTown, {"BlacksmithDoor", "SkillSlots", "Close"});
    press({"BlacksmithDoor", "SkillSlots", "UpgradeSlot2"});
    doubleTapCosts("ButtonC", {.coins = 10000});
    // The button counts slots from 1 and the save from 0, so UpgradeSlot2 raises the level at
    // index 1. The first level must show in the running game's data as 0.01 without a reload.
    EXPECT_EQ(DataVI38W::GetSkillSlotLV(1), 1);
    EXPECT_FLOAT_EQ(GameDataMana::inst->addSkillTime_s_KobetuList.at(1), 0.01f);
    backToMap();

    // Brings the slot up to the level of this town's blacksmith, where the box still opens but no
    // longer offers the payment.
    while (DataVI38W::GetSkillSlotLV(1) < GameConst_Town::KaziyaLV(town(kBlacksmithTown)))
        DataVI38W::PlusSkillSlotLV(1);
    enter(kBlacksmithTown, {"BlacksmithDoor", "SkillSlots", "UpgradeSlot2"});
    game->until("MessageBox");
    EXPECT_FALSE(canPress("ButtonC"));
}

TEST_F(Purchases, TheSecondShadowSwordNeedsAStrongFirstAndJoinsAtOnce) {
    auto& swords = PopWindowMediator::GetLayerUI_ZidouKougekiKyouka();
    // The first sword's experience decides whether the second can be bought: at 0 the box has no
    // pay button, at 1e9 it has.
    swords.SetEXP(ItemEXPType::Kage1, 0);
    swords.Open(ItemEXPType::Kage1);
    press({"Sword2"});
    game->until("MessageBox");
    EXPECT_FALSE(canPress("ButtonC"));
    press({"Close"});

    swords.SetEXP(ItemEXPType::Kage1, 1e9);
    press({"Sword2"});
    doubleTapCosts("ButtonC", {.coins = 70000});
    EXPECT_TRUE(GameDataMana::inst->isKageKen2);
}

TEST_F(Purchases, FeedingAShadowSwordUsesUpTheItemOnceAndIsSaved) {
    const int units = ItemDataMana::inst->haveItem.GetCurrentHaveAllItemSumTimes();
    const double exp = DataVI38W::GetItemEXP(ItemEXPType::Kage1);
    PopWindowMediator::GetLayerUI_ZidouKougekiKyouka().Open(ItemEXPType::Kage1);
    press({"Upgrade", "Cell0", "Absorb"});
    // Feeding is paid for with the item, so neither currency may change. The count of units below
    // shows that the second tap took nothing more.
    doubleTapCosts("ButtonC", {});
    game->wait(1);
    EXPECT_EQ(ItemDataMana::inst->haveItem.GetCurrentHaveAllItemSumTimes(), units - 1);
    EXPECT_GT(DataVI38W::GetItemEXP(ItemEXPType::Kage1), exp);
    expectSaved();
}

TEST_F(Purchases, TheTempleSwapsASkillForAnotherOrForARarerOne) {
    const ItemOne& common = *ItemDataMana::GetRandSkill(3);
    // Clears the worn skills first, so that the choices offered by the temple are exactly these
    // copies.
    const auto wearOnly = [&common](int copies) {
        DataVI38W::ResetSkill();
        for (int slot = 0; slot < copies; ++slot)
            DataVI38W::SetSkill(slot, common.ItemID, true);
    };
    const auto worn = [] { return ItemDataMana::GetSkill(DataVI38W::GetCurrentSkillList().front()); };

    wearOnly(1);
    enter(kTempleTown, {"TempleDoor", "ExchangeSkills", "Button1", "Choice0"});
    doubleTapCosts("ButtonC", {.crystals = 3});
    // Compares addresses, which works because both lookups return entries of the same catalogue.
    EXPECT_NE(worn(), &common);
    EXPECT_EQ(worn()->BLV, 3);
    game->wait(5);
    backToMap();

    // Two skills of BLV 3 are given up for one of BLV 4, which leaves a single skill worn.
    wearOnly(2);
    enter(kTempleTown, {"TempleDoor", "ExchangeSkills", "Button2", "Choice0", "Choice1", "Confirm"});
    doubleTapCosts("ButtonC", {.crystals = 30});
    EXPECT_EQ(DataVI38W::GetEquipSkillTimes(), 1);
    EXPECT_EQ(worn()->BLV, 4);
}

TEST_F(Purchases, TheTempleOffersNothingWhereThereIsNothingToDraw) {
    SkillRandWindow& roulette = *PopWindowMediator::GetTownWindowClass()._SindenWindow->_SkillRandWindow;
    ItemOne unique({.ItemID = ItemDataMana::SkillNumberLine, .Name = "unique"});
    unique.BLV = 40;
    skill_exchange::offerRandom(unique, roulette);
    // The list holds the address of a local item, which therefore has to outlive the call. The
    // next line tries the empty list.
    skill_exchange::offerUpper({&unique}, roulette);
    skill_exchange::offerUpper({}, roulette);
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());
}

class SpecialShop : public Purchases {
protected:
    void openOffer(std::string_view entry) {
        engine::sceneRoot().getInChildren<KakinManaWindow>()->Open();
        press({entry});
    }
};

TEST_F(SpecialShop, OnlyOneBlueRingCanBeHeld) {
    const int slots = skillSlots();
    // One crystal short of the 500 for the permanent ring, yet enough for the one that lasts a
    // run.
    save().setCrystal(499);
    openOffer("BlueRing");
    doubleTapCosts("RingForGood", {});
    doubleTapCosts("RingForOneRun", {.crystals = 1}, false);
    EXPECT_EQ(skillSlots(), slots + 1);
    backToMap();

    save().setCrystal(600);
    openOffer("BlueRing");
    // The wallet could now pay for either ring, so both refusals come from the ring already held.
    // Once that is reset, the same open window sells again.
    doubleTapCosts("RingForOneRun", {});
    doubleTapCosts("RingForGood", {});
    DataVI38W::ResetSkillRingBrokenAndEx();
    doubleTapCosts("RingForGood", {.crystals = 500}, false);
    EXPECT_EQ(DataVI38W::GetSkillRingExBuyType(), DataVI38W::kExtraRingForGood);
}

TEST_F(SpecialShop, BooksAreSoldUpToTheLimit) {
    // One below the limit, so the first tap fills the last place and the second must be refused
    // without taking another 5 crystals.
    DataVI38W::SetOtherItem(ItemEXPType::FirstBook, FirstBookMana::GetMaxHaveTimes() - 1);
    openOffer("FirstBook");
    doubleTapCosts("BuyBook", {.crystals = 5});
    EXPECT_EQ(FirstBookMana::GetFirstBook(), FirstBookMana::GetMaxHaveTimes());
}

} // namespace
