// Each purchase is made by input in one process, which is then killed, and is found by the next: the player
// has either kept the price or holds what it bought, never both and never neither. Most purchases are saved
// at once; the blue ring waits for the next save, so a kill takes back both the crystals and the ring.
#include "data/items/item_catalog.h"
#include "data/items/owned_items.h"
#include "data/rules/shop_rules.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "support/driver_process.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "town/shop/shop_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using DataVI38W::ItemEXPType;

using Seen = DriverReplies;

// One row of the table. The commands run in the process that is killed; the check runs in the
// test's own process once it has loaded the same folder. The check can therefore ask the game's
// classes directly, but knows the first process only by its replies.
struct Visit {
    std::string name;
    std::string preset;
    // Driver commands. A `state` before and after the purchase lets the check see what was paid.
    std::string commands;
    std::function<void(const Seen&)> check;
    // Where the next process comes to.
    std::string screen = "map";
    // A purchase that waits for the record's next save: a kill before it undoes the whole purchase.
    bool isUndoneByKill = false;
};

// GoogleTest finds this function by its name and prints the visit with it when a test fails, in
// place of the bytes of the struct.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

// Takes the front of the shop history as the town visited last. The history must not be empty, and
// a town that is not on the map ends the test with an exception.
MapInfoOne_OPD& lastTown() {
    const int uid = DataVIro59::inst->shopHistoryList.value().front();
    for (MapInfoOne_OPD* town : MapSelectMediator::GetTownList())
        if (town->MapInfoUID() == uid) return *town;
    throw std::runtime_error("the last town is not on the map");
}

// Stocks the shelf again in the new process. This works only because the same town gives the same
// products at the same places as before the kill; an index beyond the shelf throws.
TownShopProduct product(int index) {
    std::vector<TownShopProduct> products;
    GameConst_Shop::GenerateProducts(lastTown(), products);
    return products.at(static_cast<std::size_t>(index));
}

// Counts up to the first locked slot, so it takes the open slots to lie together from 0 on.
int unlockedSlots() {
    int slots = 0;
    while (DataVI38W::IsUnlockSlot(slots))
        ++slots;
    return slots;
}

// The index of the first locked slot is also the number of open ones: with locked slots from index
// 2 on, it gives 2. It serves both as the count before the purchase and as the slot whose price is
// asked.
int lockedAtStart() {
    const std::vector<int> start = DataVIroSaveMana::startingEquipment();
    return static_cast<int>(std::ranges::find(start, DataVI38W::kLockedSlot) - start.begin());
}

// Sums the shop purchases over all items, for a visit that does not know which item it bought.
int shopBoughtUnits() {
    int units = 0;
    for (const ItemOne* item : ItemDataMana::inst->GetAllItemList())
        units += ItemDataMana::inst->haveItem.GetShopBuyItemTimes(item->ItemID);
    return units;
}

bool wears(int skill) {
    return std::ranges::count(DataVI38W::GetCurrentSkillList(), skill) > 0;
}

// The scripts below are built from this one when the program starts, in the order they are
// written, so it has to stay above them.
const std::string kToFirstTown =
    script({"until map", "wait 1.5", "click Shop", "until TownPicker", "click Town0", "until Town"});
const std::string kToShop = kToFirstTown + script({"click TownShopDoor", "until TownShop"});
const std::string kToSmith = kToFirstTown + script({"click BlacksmithDoor", "until Blacksmith", "wait 0.5"});
const std::string kToSwords = script({"until map", "wait 1.5", "click Status", "until Bonus", "click Bonus",
                                      "until BonusHub", "click AutoAttack", "until ShadowSwords"});

// The shop of the first town of the level-60 preset holds an item, a skill and a ring at these places.
constexpr int kItem = 0;
// Each check asserts the kind of product first, so if the shelf changes, the test stops at the
// wrong kind and not at a puzzling price.
constexpr int kSkill = 5;
constexpr int kRing = 11;
constexpr int kPresetRings = 2;
constexpr double kPresetHealth = 0.7;

// Asks for the state with the detail window open, just before the price is taken. The state
// afterwards is left to the caller, because a skill must first be given a slot.
std::string buyProduct(int index) {
    return kToShop + script({fmt::format("click Product{}", index), "until ItemDetail", "wait 0.5", "state",
                             "click Confirm"});
}

// The checks are stored as functions and run only after the second process has loaded its game;
// nothing here may touch the game while the table is being built.
const Visit kVisits[] = {
    {"ShopItem", "level-60", buyProduct(kItem) + script({"state"}),
     [](const Seen& seen) {
         const TownShopProduct item = product(kItem);
         ASSERT_TRUE(item.IsItem());
         EXPECT_TRUE(item.IsSoldOut());
         EXPECT_EQ(ItemDataMana::inst->haveItem.GetShopBuyItemTimes(item.item->ItemID), 1);
         EXPECT_EQ(seen.paid().coins, item.costAfterSale);
     }},
    {"ShopRing", "level-60", buyProduct(kRing) + script({"state"}),
     [](const Seen& seen) {
         const TownShopProduct ring = product(kRing);
         ASSERT_TRUE(ring.IsOther());
         EXPECT_TRUE(ring.IsSoldOut());
         // The two kinds of ring are counted apart: an ordinary one joins the preset's two and
         // makes 3, any other makes the broken count 1.
         if (ring.slotRing == ItemGraphicData::SlotRingType::通常リング)
             EXPECT_EQ(DataVI38W::GetSkillRingTimes(), kPresetRings + 1);
         else
             EXPECT_EQ(DataVI38W::GetSkillRingBrokenTimes(), 1);
         EXPECT_EQ(seen.paid().coins, ring.costAfterSale);
     }},
    {"ShopSkillPlaced", "level-60",
     buyProduct(kSkill) + script({"until NewSkill", "wait 1", "click Slot4", "until TownShop", "state"}),
     [](const Seen& seen) {
         const TownShopProduct skill = product(kSkill);
         ASSERT_TRUE(skill.IsSkill());
         EXPECT_TRUE(skill.IsSoldOut());
         // "Slot4" in the script is index 4 of the worn skills, so these names count from 0.
         EXPECT_EQ(DataVI38W::GetCurrentSkillList().at(4), skill.item->ItemID);
         EXPECT_EQ(seen.paid().coins, skill.costAfterSale);
     }},
    // The game is left while the skill's window waits for a slot.
    {"ShopSkillLeftInItsWindow", "level-60", buyProduct(kSkill) + script({"until NewSkill", "state"}),
     [](const Seen& seen) {
         // The second state is taken while the window still waits, and shows nothing paid. After
         // the kill the skill is neither sold nor worn, so the player is back where the purchase
         // began.
         const TownShopProduct skill = product(kSkill);
         EXPECT_FALSE(skill.IsSoldOut());
         EXPECT_FALSE(wears(skill.item->ItemID));
         EXPECT_EQ(seen.paid().coins, 0);
     }},
    {"GameOverShop", "level-60", script({"until map",      "click Node55",   "until StagePreview",
                                         "click Start",    "until battle",   "watch end",
                                         "until GameOver", "tap 0.5 0.5",    "until GameOver",
                                         "tap 0.5 0.5",    "until Next",     "wait 0.5",
                                         "click Next",     "wait 3",         "click LastShop",
                                         "until TownShop", "click Product1", "until ItemDetail",
                                         "wait 0.5",       "state",          "click Confirm",
                                         "wait 1",         "state"}),
     [](const Seen& seen) {
         EXPECT_EQ(shopBoughtUnits(), 1);
         // Which product lies at this place is not fixed here, so the price is only known to be
         // more than nothing.
         EXPECT_GT(seen.paid().coins, 0);
     },
     "GameOver"},
    {"SpecialShopRing", "level-60",
     script({"until map", "wait 1.5", "click Options", "until OptionsMenu", "click SpecialShop",
             "until BlueRing", "click BlueRing", "until Offer", "state", "click RingForOneRun", "state"}),
     [](const Seen& seen) {
         // The first process did pay, as its two states show, but the ring is gone after the kill.
         // The test itself then expects the crystals of the first state.
         EXPECT_EQ(DataVI38W::GetSkillRingExBuyType(), DataVI38W::kNoExtraRing);
         EXPECT_GT(seen.paid().crystals, 0);
     },
     "map", true},
    {"Recovery", "level-60",
     kToFirstTown + script({"click HospitalDoor", "until MessageBox", "wait 2", "state", "click Button2",
                            "wait 1", "state"}),
     [](const Seen& seen) {
         // The recovery is remembered for the town, and the health has to be above what the preset
         // started with.
         EXPECT_TRUE(DataVI38W::IsKaihukuZumi(lastTown().MapInfoUID()));
         EXPECT_GT(DataVI38W::HP_s(), kPresetHealth);
         EXPECT_GT(seen.paid().crystals, 0);
     }},
    {"SpecialShopBook", "level-60",
     script({"until map", "wait 1.5", "click Options", "until OptionsMenu", "click SpecialShop",
             "until FirstBook", "click FirstBook", "until Offer", "state", "click BuyBook", "state"}),
     [](const Seen& seen) {
         EXPECT_EQ(FirstBookMana::GetFirstBook(), 1);
         EXPECT_EQ(seen.paid().crystals, 5);
     }},
    {"SkillSlotLevel", "level-250",
     kToSmith + script({"click SkillSlots", "until MessageBox", "click UpgradeSlot2", "wait 0.5", "state",
                        "click ButtonC", "state"}),
     [](const Seen& seen) {
         // The upgrade buttons count from 1 and the slots from 0, so "UpgradeSlot2" raises slot 1.
         EXPECT_EQ(DataVI38W::GetSkillSlotLV(1), 1);
         EXPECT_EQ(seen.paid().coins, 10000);
     }},
    {"EquipmentSlot", "level-250",
     kToSmith + script({"click UnlockSlot", "wait 0.5", "state", "click ButtonC", "state"}),
     [](const Seen& seen) {
         // The preset has bought no slot yet: the purchase opens the first one locked at the
         // start, and the price is asked for that same index.
         EXPECT_EQ(unlockedSlots(), lockedAtStart() + 1);
         EXPECT_EQ(seen.paid().coins, GameConst_Shop::GetSlotUnlockCost(lockedAtStart()));
     }},
    {"SecondShadowSwordFed", "level-250",
     kToSwords + script({"click Sword2", "until MessageBox", "wait 1", "state", "click ButtonC",
                         "until ShadowSwords", "click Upgrade", "until ItemList", "click Cell0",
                         "click Absorb", "wait 6", "click ButtonC", "until ShadowSwords", "state"}),
     [](const Seen& seen) {
         // Two steps in one visit: the sword is bought, then fed with an item. The last state
         // comes after the feeding, and the sum paid is still the sword's 70000.
         EXPECT_TRUE(GameDataMana::inst->isKageKen2);
         EXPECT_GT(DataVI38W::GetItemEXP(ItemEXPType::Kage2), 0);
         EXPECT_EQ(seen.paid().coins, 70000);
     }},
    // Two skills are traded for one rarer.
    {"Temple", "level-60",
     kToFirstTown + script({"click TempleDoor", "until Temple", "click ExchangeSkills", "until MessageBox",
                            "click Button2", "until SkillChooser", "look", "click Choice0", "click Choice1",
                            "click Confirm", "wait 2", "state", "click ButtonC", "state"}),
     [](const Seen& seen) {
         // Two skills go and one comes, so the number falls by one: ten choices seen by `look`
         // would leave nine skills.
         EXPECT_EQ(DataVI38W::GetEquipSkillTimes(), seen.buttonsNamed("Choice") - 1);
         EXPECT_GT(seen.paid().crystals, 0);
     }},
};

class PurchaseRestart : public GameTest, public testing::WithParamInterface<Visit> {};

TEST_P(PurchaseRestart, KeepsEitherThePriceOrWhatItBought) {
    const Visit& visit = GetParam();
    const TempFolder folder;
    // The preset is given to the first process only. The folder stands in quotes so that a space
    // in its path does not split the argument.
    const std::string replies = runDriverAndKill("--set debug.skipTitle=true --preset " + visit.preset +
                                                     " --data-dir '" + folder.path() + "'",
                                                 visit.commands);
    const Seen seen(replies);

    // Started without a preset, so everything found here comes from the files the killed process
    // left.
    start({.dataFolder = folder.path(), .overrides = {"debug.skipTitle=true"}}, visit.screen);
    // Index 0 is the wallet before the purchase and -1 the last one seen. With 30 crystals before
    // and 20 after, the blue ring expects 30 again and any other purchase 20.
    const DriverReplies::Wallet left = seen.wallet(visit.isUndoneByKill ? 0 : -1);
    EXPECT_EQ(DataVIro38::inst->coin(), left.coins);
    EXPECT_EQ(DataVIro38::inst->crystal(), left.crystals);
    visit.check(seen);
}

// The visit's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(, PurchaseRestart, testing::ValuesIn(kVisits),
                         [](const auto& info) { return info.param.name; });

} // namespace
