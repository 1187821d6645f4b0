/*
 * Calls the functions that change the player's state and compares the results with the numbers the
 * records hold. Misuse, such as a negative amount or a slot out of range, is expected to be logged
 * and not to stop the game, so the fixture captures the log and tests count its errors. Slot lists
 * share one code throughout: an item or skill ID, -1 for open and empty, -2 for locked.
 */
#include "support/log_capture.h"
#include "support/save_test.h"

#include <set>

using namespace DataVI38W;
using Ints = std::vector<int>;

namespace {

constexpr int kBoots = 32000;
constexpr int kFire = 250000;
constexpr int kIce = 250100;
constexpr int kStorm = 250200;

class PlayerState : public SaveTest {
protected:
    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = SaveTest::itemTable();
        for (const int id : {kFire, kIce, kStorm})
            table.param.push_back({.ItemID = id, .TypeID = id, .NameHash = id, .BLV = 1});
        return table;
    }

    LogCapture log;
};

} // namespace

TEST_F(PlayerState, TheWalletKeepsItsRecords) {
    AddCoin(100);
    UseCoin(30);
    EXPECT_TRUE(IsCoin(70));
    EXPECT_FALSE(IsCoin(71));
    AddCrystal(20);
    UseCrystal(4);
    // A negative amount is reported but still applied, and it lowers the gains: 20 - 5 = 15
    // gained, less 4 spent, leaves 11.
    AddCrystal(-5);
    EXPECT_EQ(log.errors, std::vector<std::string>{"関数ミスマッチ AddCry:-5"});
    EXPECT_TRUE(IsCrystal(11));
    EXPECT_FALSE(IsCrystal(12));
    // Coins come first, then crystals, each as gained and spent in this run followed by gained and
    // spent in total.
    EXPECT_EQ(mainRecord().kiroku.value_ChangeNOT(), (std::vector<double>{100, 30, 100, 30, 15, 4, 15, 4}));
}

// Hit points are kept as a fraction of the maximum while HealHP takes percent: 0.5 and 30 give
// 0.8, and a further 30 stops at 1.
TEST_F(PlayerState, HitPointsHealUpToTheMaximumAndBelongToTheBattleWhileItRuns) {
    setHP_s(0.5);
    HealHP(30);
    EXPECT_DOUBLE_EQ(HP_s(), 0.8);
    HealHP(30);
    EXPECT_EQ(GetBattleNow_HP_s(), 1);
    MiddleBattle_HP_s(0.4);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(HP_s(), 0.4);
    EndBattle_HP_s(0.25);
    EXPECT_EQ(HPHPMStr(100), "25/100");
    EXPECT_EQ(log.errors.size(), 1U);
    // The current value is rounded up and the maximum down.
    EXPECT_EQ(HPHPMStr(57.2, 120.9), "58/120");
}

TEST_F(PlayerState, EquipmentSlotsUnlockAndShedWhatIsNoLongerOwned) {
    EXPECT_FALSE(IsUnlockSlot(4));
    UnlockSlot(4);
    UnlockSlot(0);
    EXPECT_TRUE(IsUnlockSlot(4));
    UnlockSlot(12);
    EXPECT_FALSE(IsUnlockSlot(-1));
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(GetEquipItem(12), nullptr);

    items.haveItem.Puls1HaveItemData(kBoots, 1, false);
    for (const int slot : {2, 3, 4})
        SetEquipItem(slot, kBoots);
    // Two pairs are owned but four slots wear them. The lowest slots, 0 and 2, keep theirs; 3 and
    // 4 are emptied to -1 and stay unlocked.
    ItemEquipAutoRemove(kBoots);
    EXPECT_EQ(mainRecord().soubiItemIDA.value_ChangeNOT(),
              (Ints{kBoots, -1, kBoots, -1, -1, -2, -2, -2, -2, -2, -2, -2}));
}

TEST_F(PlayerState, SkillsAreReplacedAndMergedInTheirSlots) {
    SetSkill(0, kFire, false);
    SetSkill(1, kIce, false);
    SetSkill(2, kFire, false);
    const ItemOne* fire = ItemDataMana::GetSkill(kFire);
    const ItemOne* storm = ItemDataMana::GetSkill(kStorm);
    ASSERT_TRUE(fire && storm);
    // Entries match the skill slots by index, and a null entry leaves its slot alone. The result
    // goes into the first slot named, and the others are emptied.
    const ItemOne* merged[]{fire, nullptr, fire};
    ChangeSearchSkill(merged, *storm);
    EXPECT_EQ(GetCurrentSkillList(), (Ints{kStorm, kIce, -1}));
    ChangeSearchSkill(*storm, *fire);
    EXPECT_EQ(GetCurrentSkillList(), (Ints{kFire, kIce, -1}));
    EXPECT_EQ(GetEquipSkillTimes(), 2);

    runFrames(1);
    restart();
    EXPECT_EQ(GetCurrentSkillList(), (Ints{kFire, kIce, -1}));
    EXPECT_TRUE(secondRecord().oneHaveSkill.value_ChangeNOT().contains(kIce));
}

// Three basic slots, one ring, one extra ring and two broken rings make seven. The reset takes
// away the two broken ones, so slots 5 and 6 lock and the skill in 6 is lost, while the one in
// slot 4 stays.
TEST_F(PlayerState, RingsOpenSkillSlotsAndLosingThemLocksTheSurplus) {
    AddSkillRing();
    SetSkillRingEx(kExtraRingForGood);
    AddSkillRingBrokenVer();
    AddSkillRingBrokenVer();
    SetSkill(4, kFire, false);
    SetSkill(6, kIce, false);
    ResetSkillRingBrokenAndEx();
    Tool::InitSettingSkillList();
    EXPECT_EQ(GetCurrentSkillList(), (Ints{-1, -1, -1, -1, kFire, -2, -2}));

    // This replaces the extra ring kept for good, so the reset now drops it too: 3 + 1 = 4.
    SetSkillRingEx(kExtraRingForThisRun);
    ResetSkillRingBrokenAndEx();
    EXPECT_EQ(Tool::GetUseOKSkillSlotNoBring(), 4);
}

// Two kinds sharing a place would overwrite each other's amounts, and a kind whose place moved
// would read another's amount from an existing save.
TEST_F(PlayerState, KindsKeepTheirPlacesInTheSave) {
    std::set<int> places;
    for (int kind = static_cast<int>(ItemEXPType::Kage2); kind <= static_cast<int>(ItemEXPType::ResetTicket);
         ++kind)
        EXPECT_TRUE(places.insert(GetItemEXPTypeNum(static_cast<ItemEXPType>(kind))).second) << kind;
    EXPECT_EQ(GetItemEXPTypeNum(ItemEXPType::Kyouka_AddStageLV), 29);
    EXPECT_EQ(GetItemEXPTypeNum(ItemEXPType::FirstBook), 21);

    SetItemEXP(ItemEXPType::Kage1, 500);
    UseOtherItem(ItemEXPType::ResetTicket, 1);
    EXPECT_EQ(GetItemEXP(ItemEXPType::Kage1), 500);
    AddKyoukaseki(5);
    AddKyoukaseki(-3);
    // Only additions count towards the sum, so the -3 leaves it at 5.
    EXPECT_EQ(GetSumKyoukaseki(), 5);
}

TEST_F(PlayerState, NodeFlagsStayApart) {
    SetKiriKaizyo(3);
    SetKiriKaizyo(3);
    SetKiriKaizyo(0);
    SetKaihukuZumi(4);
    SetMapItemNum(3, 110100);
    EXPECT_EQ(GetKiriKaizyoCount(), 2);
    EXPECT_FALSE(IsKiriKaizyo(4));
    EXPECT_FALSE(IsKaihukuZumi(3));
    EXPECT_EQ(GetItemKakuteiTkarabako(3), -1);
    // Items are read from the right-hand digit, starting at 0. In 110100 the digits at 2 and 4 are
    // set; the leading 1 is no item but keeps the zeros after it, so 5 answers false, as does -1.
    for (int item = -1; item <= 5; ++item)
        EXPECT_EQ(IsGetMapItemNum(3, item), item == 2 || item == 4) << item;
}
