/*
 * Pins down the values a fresh save starts with, what DataInit converts from an older one, and
 * what RestartGame wipes, keeps and pays when a run ends. The tests act through the same global
 * functions that the game code calls, then read the main and second records directly. Several let
 * frames run before restart(), so that the checks after it see what was saved and not what was
 * merely in memory.
 */
#include "online/app_version.h"
#include "save/options.h"
#include "save/play_events.h"
#include "save/save_store.h"
#include "shell/windows/pop_windows.h"
#include "shell/windows/pop_windows_layout.h"
#include "support/save_test.h"

using namespace DataVI38W;
using DataVIroSaveMana::RestartGame;
using Ints = std::vector<int>;

namespace {

constexpr int kSkill = 250000;

class NewGame : public SaveTest {
protected:
    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = SaveTest::itemTable();
        table.param.push_back({.ItemID = kSkill, .TypeID = kSkill, .BLV = 1});
        return table;
    }
};

} // namespace

TEST_F(NewGame, AFreshInstallGetsItsValuesOnce) {
    const int group = DataVI59W::GetABTest();
    EXPECT_TRUE(group == 1 || group == 2);
    runFrames(1);
    EXPECT_EQ(QVRStashMana(DataVIro59::kPath).Load<int>("ABTest"), group);
    restart();
    EXPECT_EQ(DataVI59W::GetABTest(), group);
    // The first values are already in place by now, so a further DataInit reports false and the
    // checks below still find them untouched.
    EXPECT_FALSE(DataVIroSaveMana::DataInit());
    EXPECT_EQ(mainRecord().coin(), 0);
    EXPECT_EQ(mainRecord().crystal(), 0);
    EXPECT_EQ(mainRecord().game1StartVer.value(), -1);
    EXPECT_EQ(mainRecord().crystalGetTimer.value(), 16000);
    EXPECT_EQ(HP_s(), 1);
    // Of the twelve slots the first four are open: slot 0 wears item 32000, -1 marks an open empty
    // slot and -2 a locked one.
    EXPECT_EQ(mainRecord().soubiItemIDA.value(), (Ints{32000, -1, -1, -1, -2, -2, -2, -2, -2, -2, -2, -2}));
    EXPECT_EQ(GetCurrentSkillList(), (Ints{-1, -1, -1}));
    EXPECT_EQ(items.haveItem.GetCurrentHaveItemTimes(32000), 1);
}

// The old 2 and 3 become 5000 once. If the second DataInit converted them again, the 6000 set in
// between would be overwritten or added to.
TEST_F(NewGame, AnOlderSavesCrystalExperienceIsCarriedOver) {
    mainRecord().crystalExpGold.setValue(2);
    mainRecord().crystalExpSilver.setValue(3);
    DataVIroSaveMana::DataInit();
    EXPECT_EQ(GetGoldSilverCrystal(), 5000);
    SetGoldSilverCrystal(6000);
    DataVIroSaveMana::DataInit();
    EXPECT_EQ(GetGoldSilverCrystal(), 6000);
}

TEST_F(NewGame, ANewRunLosesOnlyWhatBelongedToTheLast) {
    AddCoin(50);
    AddCrystal(9);
    setHP_s(0);
    AddSkillRingBrokenVer();
    SetSkill(3, kSkill, true);
    items.haveItem.Puls1HaveItemData(kSkill, 1, false);
    SetKiriKaizyo(1);
    mainRecord().specialBunusDict.value_ChangeON()[1] = 2;
    mainRecord().shopSoldOutDict.value_ChangeON()[1] = "sold";
    secondRecord().shopHistoryList.value_ChangeON() = {4};
    DataVI59W::PlusShopBrokenRing();
    runSeconds(1);

    RestartGame(20);
    runFrames(1);
    restart();
    EXPECT_EQ(mainRecord().coin(), 0);
    EXPECT_EQ(mainRecord().crystal(), 9);
    // Indexes 0, 1, 4 and 5 count for the current run and go back to zero, while the lifetime
    // totals at 2 (coins gained) and 6 (crystals gained) stay.
    EXPECT_EQ(mainRecord().kiroku.value(), (std::vector<double>{0, 0, 50, 0, 0, 0, 9}));
    EXPECT_EQ(HP_s(), 1);
    EXPECT_EQ(AllBestLV(), 20);
    // The broken ring had opened slot 3. The new run locks it again, and the skill that sat there
    // moves to the parent list.
    EXPECT_EQ(GetCurrentSkillList(), (Ints{-1, -1, -1, -2}));
    EXPECT_EQ(GetParentSkillList(), Ints{kSkill});
    EXPECT_EQ(mainRecord().parentGameAllHaveItem.value(), engine::OrderedSet<int>{32000});
    EXPECT_EQ(mainRecord().game1StartVer.value(), SystemDataInit::AppVerInt);
    // A whole second was played before the restart, so a value below 0.1 shows that the count
    // began anew.
    EXPECT_LT(mainRecord().game1StartSumTime.value(), 0.1);
    EXPECT_FALSE(IsKiriKaizyo(1));
    EXPECT_TRUE(mainRecord().specialBunusDict.value().empty() &&
                mainRecord().shopSoldOutDict.value().empty());
    EXPECT_TRUE(secondRecord().shopHistoryList.value().empty());
    EXPECT_EQ(DataVI59W::GetShopBrokenRing(), 0);
}

// The first RestartGame sets the best level to 20 with no skill equipped. Level 19 leaves that
// best run alone, so its slot 0 stays empty; level 20 only equals it, yet replaces it. The skill
// is set again in each round because RestartGame empties the slots.
TEST_F(NewGame, ARunThatTiesTheBestLevelBecomesTheBestRun) {
    RestartGame(20);
    for (const auto& [level, expected] : {std::pair{19, kEmptySlot}, {20, kSkill}}) {
        SetSkill(0, kSkill, false);
        RestartGame(level);
        EXPECT_EQ(secondRecord().soubiSkillIDA_BestGame.value().at(0), expected);
    }
}

TEST_F(NewGame, StonesArePaidWithTheBonusRoundedAndAnnounced) {
    buildPopWindows(root.addChild("Canvas"));
    RestartGame(89);
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());

    stats.kyoukasekiKakutokuBairitu_s = 0.2f;
    RestartGame(150);
    // 15.6 rounds up to 16, and as this is the whole stock, the run that ended at 89 paid nothing.
    EXPECT_EQ(GetOtherItem(ItemEXPType::KyoukaSeki), 16); // 13 × 1.2
    EXPECT_TRUE(PopWindowMediator::IsCommonPopWindowOpen());
}

TEST_F(NewGame, GameOversAreCountedAndTakeTurnsAmongFiveTrailKeys) {
    for (const int key : {0, 1, 2, 3, 4, 0}) {
        GetBattleNow_HP_s();
        PlayDataManaAllMediator::GameOverData(0);
        EXPECT_EQ(PlayDataManaAllMediator::MapKisekiID, "kiseki" + std::to_string(key));
    }
    // Key and text both use the count from before this game over: the sixth sees 5, which wraps
    // round to key 0, and only then does the total become 6.
    EXPECT_EQ(PlayDataManaAllMediator::MapKisekiData, "[go:5,]");
    EXPECT_EQ(mainRecord().gameOverTiems.value(), 6);
    EXPECT_FALSE(isBattleNow_HP_s);
}
