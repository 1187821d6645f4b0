// Runs the game's own rules over the shipped world: the map's growth, and every stage's battle and rewards.
#include "battle/results/reward.h"
#include "data/rules/reward_rules.h"
#include "data/rules/shop_rules.h"
#include "map/map_facade.h"
#include "support/log_capture.h"
#include "support/route_test.h"
#include "town/shop/product.h"

#include <set>

namespace {

using TENum::MapBonusType;

// The stage and shop tests below run through each level from 1 to this one.
constexpr int kTopLevel = 600;
constexpr int kTownGroup = 1010;

class WorldContentInPlay : public RouteTest {
protected:
    // Together with loadWorld() this puts the shipped tables behind the fixture, so the tests run
    // on the real items, enemy groups, enemies and stages.
    DO_Excel_Item itemTable() const override { return DO_Excel_Item::load(); }
    void loadWorld() override {
        enemyGroups.Init2();
        enemies.Init2();
        stages.Init2();
    }

    void startRun(int seed) {
        // The seed goes in before the reset, so that whatever the reset draws at random is the
        // same on each run of the test.
        engine::random() = engine::Random(seed);
        map().MRSReset(MapSelectSceneStartType::未設定);
    }

    // Clears a group, and gives the first nodes of the branches after it on which the map goes on.
    static std::vector<MapInfoOne_OPD*> branchesAfter(const MRS_GroupOne_OPD& group) {
        // The win has to come before nextMap is read, since it is the clear that makes the map
        // grow. The list is then copied, so dropping the dead ends, such as towns, leaves the map
        // itself as it was.
        win(group.lastMap()->MapInfoUID());
        auto branches = group.lastMap()->nextMap;
        std::erase_if(branches,
                      [](const MapInfoOne_OPD* next) { return !next->groupOPD->groupData->isNext; });
        return branches;
    }

    // A group on its own, with all of its nodes at one level.
    static MRS_GroupOne_OPD& place(const MRS_Group_DatabaseOne& definition, int level, MapBonusType type) {
        // Makes one saved node for each stage of the group. The ids go on from the count of nodes
        // that the map has, so they do not clash with it, and each node gets its own seed: id 12
        // at level 3 has 12 * 10007 + 3 = 120087.
        std::vector<SavedNode> saved;
        for (int id = MapRootSystemMana::GetInfoListTimes(); saved.size() < definition.mapDataBaseList.size();
             ++id)
            saved.push_back({.baseMapLV = level, .MapInfoUID = id, .Hozon_randSeed = id * 10007 + level});
        return map().tool.New_MRS_GroupOne_OPD(definition, &node(0), &map().normalWorldMapInfoList, type,
                                               saved);
    }

    // The rules of rewards and shops differ between a save's first run, its second, and later ones.
    static void setGameOvers(int count) {
        mainRecord().gameOverTiems.setValue(count);
        mainRecord().game1StartVer.setValue(count == 0 ? -1 : 141);
    }

    static void checkCounts(const BattleData_OnPlayerData& battle, bool hasBoss) {
        EXPECT_FALSE(battle.normalEnemyTimesList.empty());
        EXPECT_EQ(battle.Info_Last_SumTimes() > 0, hasBoss);
        // Each wave must start at fewer enemies left than the one before, and the first at fewer
        // than the total. With 40 enemies, waves at 30 and 12 pass, while a first wave at 40
        // fails.
        int left = battle.eneTimesMax_normalAndWave;
        for (const int wave : battle.nextWaveEnemyTimesList)
            EXPECT_LT(wave, std::exchange(left, wave)) << "each wave comes after some kills";
    }

    void checkEnemies(const BattleData_OnPlayerData& battle, bool hasBoss) {
        EnemyDataMana_EnemySetting& maker = enemies.enemySetting;
        EnemyDataMana_EnemySetting::Enemies made;
        enemies.tool.AllResetEnemyDataOnPrayer();
        maker.GetEnemyDatas_OnPlayerData(battle, made, battle.normalEnemyTimesList, false);
        EXPECT_FALSE(made.empty());
        // The wave enemies are added to the same list as the normal ones, because the count
        // checked next covers both.
        if (battle.GetWeveTimes() > 0)
            maker.GetEnemyDatas_OnPlayerData(battle, made, battle.waveEnemyTimesList, true);
        EXPECT_EQ(std::ssize(made), battle.eneTimesMax_normalAndWave) << "the count that the player is shown";

        // Bosses are not part of that count, so they are made into an emptied list.
        made.clear();
        EXPECT_EQ(!maker.GetLastBossDatas_OnPlayerData(battle, made, battle.bossEnemyTimesList).empty(),
                  hasBoss);
    }

    static void checkRewards(const BattleData_OnPlayerData& battle, const MapInfoOne_OPD& info) {
        EXPECT_GT(battle.getBattleCoin, 0);
        for (GetBattleReward* box : battle.getBattleRewardList) {
            // A box may come with its content already settled. Only the others are filled here,
            // and after that each box must be settled.
            if (!box->IsKakutei()) GameConst_Item::SetBoxInItem(*box, info.MapInfoUID(), nullptr);
            EXPECT_TRUE(box->IsKakutei()) << "an empty box of level " << box->TreasureBoxLV;
        }
        for (const GetBattleOtherBonus& bonus : info.GetFirstBounus()) {
            // A bonus with a skill level of 0 holds no skill to look for.
            if (bonus.Skill_LV == 0) continue;
            EXPECT_TRUE(GameConst_Item::GetFirstBonusInBox(info, {}, bonus, 0).item)
                << "a first clear's skill";
        }
        EXPECT_TRUE(GameConst_Item::GetGuildBonusInBox(info, {}, info.GetGuildBounus().back()).item)
            << "a guild quest's skill";
    }

    // Gathers the errors that the game only logs. The tests compare the list with an empty one, so
    // such an error fails them too.
    LogCapture log;
};

TEST_F(WorldContentInPlay, MapsGrowPastRow500ThroughEveryRegion) {
    std::set<int> offered;
    for (const int seed : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        startRun(seed);
        // Each turn clears the group of the current node and then every branch after it, not just
        // the chosen one, so that the side roads are tried and offer their successors as well. The
        // chosen branch is therefore won a second time on the next turn.
        for (const MapInfoOne_OPD* at = &node(0); at->mapIcoInfoData.ny <= 500;) {
            const auto branches = branchesAfter(*at->groupOPD);
            ASSERT_FALSE(branches.empty());
            for (const MapInfoOne_OPD* side : branches)
                ASSERT_FALSE(branchesAfter(*side->groupOPD).empty())
                    << "nothing follows stage group " << side->groupOPD->groupData->ID;
            // One player keeps to the easy road, and the other takes the hardest.
            at = seed == 1 ? branches.front() : branches.back();
        }
        EXPECT_EQ(MapSelectMediator::GetTownList().size(), 10U);
        // Both numbers go into the set that is searched for group IDs below, so a group counts as
        // offered through either of them.
        for (const MRS_GroupOne_OPD* group : map().tool.GetMapGroupAllList())
            offered.insert({group->groupData->ID, group->warpbonus_zahyouMapInfoUID});
    }
    for (const auto& row : DO_Excel_RootMapGroup::load().param) {
        // Groups tied to certain parents may be missed by two walks, so only those open to all
        // parents must turn up, in either walk.
        if (!stages.GetGroupList(row.GroupID).IsParentTypeALL()) continue;
        EXPECT_TRUE(offered.contains(row.GroupID)) << "stage group " << row.GroupID << " never came";
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

// The fewest groups are open near the start, so that is where a branch is likeliest to find no successor.
TEST_F(WorldContentInPlay, EveryEarlyBranchGoesOn) {
    constexpr int kGroupsToClear = 20;
    for (int seed = 0; seed < 10; ++seed) {
        startRun(seed);
        std::vector<MapInfoOne_OPD*> open = branchesAfter(*node(0).groupOPD);
        // The town is not among the two: branchesAfter() leaves out groups on which the map does
        // not go on.
        EXPECT_TRUE(node(3).isTown && open.size() == 2)
            << "a town and two roads follow the opening; seed " << seed;
        // Uses the list as a queue, so groups are cleared in the order in which they opened. It
        // cannot run dry: it starts with two, and each clear adds at least one or the test stops.
        for (int i = 0; i < kGroupsToClear; ++i) {
            const MRS_GroupOne_OPD& group = *open.at(i)->groupOPD;
            const auto branches = branchesAfter(group);
            ASSERT_FALSE(branches.empty())
                << "nothing follows stage group " << group.groupData->ID << "; seed " << seed;
            open.insert(open.end(), branches.begin(), branches.end());
        }
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(WorldContentInPlay, EveryStageComposesItsBattleAndRewards) {
    // Making every enemy takes long, so each group does it at every so many levels, one later than the last.
    constexpr int kStride = 40;
    int turn = 0;
    for (const auto& row : DO_Excel_RootMapGroup::load().param) {
        const MRS_Group_DatabaseOne& definition = stages.GetGroupList(row.GroupID);
        // Groups without battles, such as towns, have nothing to compose.
        if (definition.mapDataBaseList.front()->EnemyGroupIDList.empty()) continue;
        ++turn;
        for (int level = 1; level <= kTopLevel; ++level) {
            // Starts afresh at levels 1, 41, 81 and so on, so that the groups that place() adds do
            // not pile up through all 600 levels.
            if (level % kStride == 1) startRun(turn);
            // The first group makes its enemies at levels 39, 79 and so on, the second at 38, 78.
            // All groups also do it at levels 1, 20, 50 and 600.
            const bool makesEnemies = (turn + level) % kStride == 0 || level == 1 || level == 20 ||
                                      level == 50 || level == kTopLevel;
            // As 3 divides 12, a count of game overs meets just one map type within a group: the
            // first group has count 0 at levels 11, 23 and 35, all Hard2. Adding the turn shifts
            // the pairs, so the second group has it with Hard1.
            setGameOvers((turn + level) % 12);
            const auto type =
                std::array{MapBonusType::Normal, MapBonusType::Hard1, MapBonusType::Hard2}[level % 3];
            for (const MapInfoOne_OPD* info : place(definition, level, type).mapList) {
                SCOPED_TRACE(testing::Message()
                             << "stage " << info->mapDO->OneMapName << " at level " << level);
                BattleDataMana::MapSelectSceneStart();
                const auto& battle =
                    BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(info->MapInfoUID());
                checkCounts(battle, info->IsLastInGroup());
                if (makesEnemies) checkEnemies(battle, info->IsLastInGroup());
                checkRewards(battle, *info);
                // Stops at the first stage that logs an error. The log is not emptied between
                // stages, so each later one would fail again for the same error.
                ASSERT_EQ(log.errors, std::vector<std::string>());
            }
        }
    }
}

TEST_F(WorldContentInPlay, ATownOfAnyLevelStocksItsShop) {
    for (int level = 1; level <= kTopLevel; ++level) {
        SCOPED_TRACE(testing::Message() << "a town at level " << level);
        // Levels 1 to 9 use the map that the fixture starts with.
        if (level % 10 == 0) startRun(level);
        setGameOvers(level % 12);
        std::vector<TownShopProduct> shelf;
        GameConst_Shop::GenerateProducts(
            *place(stages.GetGroupList(kTownGroup), level, MapBonusType::Town).firstMap(), shelf);
        EXPECT_TRUE(std::ranges::any_of(shelf, &TownShopProduct::IsItem));
        EXPECT_TRUE(std::ranges::any_of(shelf, &TownShopProduct::IsSkill));
        for (const TownShopProduct& product : shelf)
            EXPECT_GT(product.costAfterSale, 0) << product.ToString();
        ASSERT_EQ(log.errors, std::vector<std::string>());
    }
}

} // namespace
