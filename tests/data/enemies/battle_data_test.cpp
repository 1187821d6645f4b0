/*
 * Plays a test route, fetches the battle of a node by its id and turns that battle's count lists
 * into enemy records. The tests then check counts, strength, cells and blocks. The engine's random
 * sequence is shared state, so one test makes sure that building battles doesn't advance it.
 * Battles also depend on play times, and a change there shows only after the map scene starts
 * again. The last test feeds weights and waves straight to the count functions, without a route.
 */
#include "data/enemies/enemy_counts.h"
#include "data/rules/stage_rules.h"
#include "shell/util/arrays.h"
#include "shell/util/log.h"
#include "support/route_test.h"

using QVRArray::Sum;

namespace {

class Battles : public RouteTest {
protected:
    // Hands out a reference, so a change a test makes to the battle is seen by later calls that
    // are given it.
    static BattleData_OnPlayerData& battleOn(int id) {
        return BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(id);
    }

    // Flattens kinds, counts and coin into one string, so a battle can be compared with its
    // rebuilt self after a restart without keeping the old objects. The coin is wrapped in a list
    // of its own to fit the list of lists.
    static std::string picture(const BattleData_OnPlayerData& battle) {
        PopEnemyType::Kinds kinds;
        return QVRLog::GetStr(battle.baseData->popEnemyType.GetEnemyTypeList(kinds)) +
               QVRLog::GetStr(std::vector{battle.normalEnemyTimesList,
                                          battle.waveEnemyTimesList,
                                          battle.bossEnemyTimesList,
                                          battle.nextWaveEnemyTimesList,
                                          {battle.getBattleCoin}});
    }

    // The flag has two jobs that must agree: it picks the count list and tells the builder to
    // treat the copies as wave bosses.
    EnemyDataMana_EnemySetting::Enemies make(const BattleData_OnPlayerData& battle, bool waveBosses = false) {
        EnemyDataMana_EnemySetting::Enemies list;
        const auto& counts = waveBosses ? battle.waveEnemyTimesList : battle.normalEnemyTimesList;
        return enemies.enemySetting.GetEnemyDatas_OnPlayerData(battle, list, counts, waveBosses);
    }
};

TEST_F(Battles, AreTheSameAfterARestartAndLeaveTheOuterSequenceAlone) {
    // There is no increment because winGroup returns the next id to play. The loops below read
    // nodes 0 to 59, so the route has to reach that far first.
    for (int id = 0; id < 60;)
        id = winGroup(id);
    // A copy, taken once the route is played, so that only draws made while building battles could
    // make the two differ.
    const engine::Random outer = engine::random();
    std::vector<std::string> pictures;
    for (int id = 0; id < 60; ++id) {
        // A node without enemy groups has no battle. It still adds an empty string, which keeps
        // the index in pictures equal to the node id.
        const bool isBattle = !node(id).mapDO->EnemyGroupIDList.empty();
        pictures.push_back(isBattle ? picture(battleOn(id)) : "");
        if (!isBattle) continue;
        const BattleData_OnPlayerData& battle = battleOn(id);
        // Bosses at the end of the battle are not part of this maximum; only normal enemies and
        // wave bosses add up to it.
        EXPECT_EQ(Sum(battle.normalEnemyTimesList) + Sum(battle.waveEnemyTimesList),
                  battle.eneTimesMax_normalAndWave);
    }
    EXPECT_EQ(engine::random(), outer);
    restartMap();
    // Runs backwards on purpose: a battle that depended on the ones built before it would now look
    // different.
    for (int id = 59; id >= 0; --id)
        EXPECT_EQ(pictures[id].empty() ? "" : picture(battleOn(id)), pictures[id]) << id;
}

TEST_F(Battles, GrowWithTheBattleLevelOnlyOnceTheMapHasBeenShownAgain) {
    EXPECT_EQ(battleOn(0).normalEnemyTimesList, std::vector{24 + 1});
    node(0).setPlayTimes(6);
    map().tool.forgetTotals();
    // Still 25, although play times and totals have changed: the new level isn't taken up until
    // MapSelectSceneStart below.
    EXPECT_EQ(battleOn(0).normalEnemyTimesList, std::vector{24 + 1});

    BattleDataMana::MapSelectSceneStart();
    // Asserted because the figures below hold for level 10 only: 25 copies from the base level and
    // 13 added by the battle level.
    ASSERT_EQ(node(0).GetMapBattleLV(), 10);
    const BattleData_OnPlayerData& battle = battleOn(0);
    EXPECT_EQ(battle.Info_NormalAndWave_BaseLVTimes(), 25);
    EXPECT_EQ(battle.Info_NormalAndWave_BattleLVAddTimes(), 13);
    EXPECT_EQ(battle.initEnemyTimes, 24);
    EXPECT_EQ(battle.firstEnemyTimes, 4);
    EXPECT_EQ(battle.enemySpeedX_Time, 3);
}

TEST_F(Battles, GiveEachCopyItsStrengthCellAndBlocks) {
    BattleData_OnPlayerData& battle = battleOn(0);
    // This bonus takes 30% off enemy attack, hence the factor 0.7 below: 1.00612 becomes about
    // 0.7043.
    battle.mapEachBunusList = {GameConst_Stage::MapEachBunus::敵のATK30P減};
    const auto normal = make(battle);
    ASSERT_EQ(normal.size(), 25U);
    EXPECT_FLOAT_EQ(normal[0]->GetATK_x(), 1.00612f * 0.7f);
    // The other two of the 25 copies come in at a different cell.
    EXPECT_EQ(std::ranges::count(normal, 4, &EnemyData_OnPlayerData::addTobidasiPos), 23);
    EXPECT_EQ(std::ranges::count(normal, 1, &EnemyData_OnPlayerData::left_right), 25);
    // So four of the 25 copies carry blocks, and exactly one of those has seven.
    EXPECT_EQ(std::ranges::count(normal, 0, &EnemyData_OnPlayerData::blcokNKTimes), 21);
    EXPECT_EQ(std::ranges::count(normal, 7, &EnemyData_OnPlayerData::blcokNKTimes), 1);

    EnemyDataMana_EnemySetting::Enemies bosses;
    enemies.enemySetting.GetLastBossDatas_OnPlayerData(battle, bosses, battle.bossEnemyTimesList);
    ASSERT_EQ(bosses.size(), 2U);
    // Both strengths come from the same battle, so the ratio of 5 is the last boss's own factor.
    EXPECT_FLOAT_EQ(bosses[1]->GetHPM_x(), 5 * normal[0]->GetHPM_x());
    EXPECT_EQ(bosses[1]->blcokNKTimes, -1);

    // The totals are left as they were, so only the replay boost changes.
    for (const auto& [plays, boost] : {std::pair{4, 0.0f}, {9, 1}, {30, 10.5f}, {200, 50}}) {
        // Each unit of boost adds 0.04 to the HP factor: 30 plays give 10.5 units, so 0.42 more,
        // and 200 plays give 50, so 2 more. Four plays add nothing, which makes the first list a
        // valid base.
        node(0).setPlayTimes(plays);
        EXPECT_FLOAT_EQ(make(battle)[0]->GetHPM_x(), normal[0]->GetHPM_x() + 0.04f * boost);
    }

    const auto wave = make(battleOn(1), true);
    ASSERT_EQ(wave.size(), 2U);
    // Compared with a normal enemy of the same node, so that the node's own level cancels out and
    // only the wave boss factor of 1.4 remains.
    EXPECT_FLOAT_EQ(wave[0]->GetHPM_x(), 1.4f * make(battleOn(1))[0]->GetHPM_x());
    EXPECT_EQ(wave[0]->srOutLine, EnemyData_OnPlayerData::kWaveBossOutline);
}

// A height beyond the field's puts a kind's cell above the top row. The copies that come in at another height
// leave such a cell where it is, off the field, rather than move it onto a row of the field.
TEST_F(Battles, SpreadTheHeightsOfAKindOnlyWithinTheField) {
    const BattleData_OnPlayerData& drawn = battleOn(1);
    ASSERT_TRUE(drawn.baseData->isER);
    // With 20 copies the first two come in at another height: at 2 or 5 from 8, and nowhere else from 11.
    struct Case {
        // For height 3, 18 copies stay in cell 8 and 2 land in cell 2 or 5, which accounts for all
        // 20.
        int height;
        int rest;
        int atRest;
        std::vector<int> spread;
        int atSpread;
    };
    for (const Case& wanted : {Case{3, 8, 18, {2, 5}, 2}, Case{4, 0, 20, {0}, 20}}) {
        const EnemyData_DatabaseOne kind({.Name = "a", .SPEED = 100, .ER_H = wanted.height}, 0);
        // Group and battle are both copied before they are changed, so the drawn battle keeps its
        // own kinds. The copies point at locals of this loop pass and must not outlive it.
        BattleData_DatabaseOne group(*drawn.baseData);
        group.popEnemyType.enemyOneA = {{.enemyBaseData = &kind}};
        BattleData_OnPlayerData battle = drawn;
        battle.baseData = &group;

        EnemyDataMana_EnemySetting::Enemies list;
        // One count for the one kind in the group.
        enemies.enemySetting.GetEnemyDatas_OnPlayerData(battle, list, {20}, false);
        ASSERT_EQ(list.size(), 20U);
        const auto isSpread = [&wanted](const EnemyData_OnPlayerData* enemy) {
            return std::ranges::find(wanted.spread, enemy->addTobidasiPos) != wanted.spread.end();
        };
        EXPECT_EQ(std::ranges::count(list, wanted.rest, &EnemyData_OnPlayerData::addTobidasiPos),
                  wanted.atRest)
            << wanted.height;
        EXPECT_EQ(std::ranges::count_if(list, isSpread), wanted.atSpread) << wanted.height;
    }
}

TEST(EnemyCounts, FollowTheWeightsAndNeverLoseAKind) {
    using namespace BattleDataMana_Tool;
    using namespace BattleDataMana_Tool_EneTimes;
    // Weights 1 and 3 split 10 into 2.5 and 7.5, which become 2 and 8, so the sum is kept.
    EXPECT_EQ(MakeAddEnemyTimesA({{{.SW = 1}, {.SW = 3}}}, 10), (std::vector{2, 8}));
    // Equal weights don't divide 5 evenly; the first kind takes the surplus.
    EXPECT_EQ(MakeAddEnemyTimesA(std::vector<NEne>(3), 5), (std::vector{3, 1, 1}));
    EXPECT_EQ(SettingWaveTiming(6, 40, std::vector{0.7f, 1.0f}), (std::vector{32, 40}));

    const EnemyData_DatabaseOne plain({.HP = 9}, 0), rare({.HP = 1, .ER_Times = 0.1f, .ER_FA = 1}, 1);
    const EnemyBattleData_DatabaseOne entries[] = {{&plain}, {&rare}};
    // The forced kind comes on top of the 21 instead of out of them: a tenth of 21 gives 2.
    EXPECT_EQ(MakeAddEnemyTimesA_ER(21, entries), (std::vector{21, 2}));
    EXPECT_EQ(MakeAddEnemyTimesA_ER(21, std::span(entries).last(1)), std::vector{2}) << "all forced";
    // The 20 extra copies are shared out as 14 and 6 and added to the counts already there.
    EXPECT_EQ(GetEnemyTimesList_NormalEnemy({5, 1}, 20, entries), (std::vector{5 + 14, 1 + 6}));
    // However much is taken away, one copy of each kind remains.
    EXPECT_EQ(GetEnemyTimesList_NormalEnemy({5, 3}, -100, entries), (std::vector{1, 1}));
    // Repeated because the split may vary from run to run. What must hold each time is the total
    // of 5 and the larger share for the second kind, which has 1 HP against 9.
    for (int i = 0; i < 20; ++i) {
        const auto bosses = SettingLastBossSumBaseAddTimes_ER({5, 0}, entries);
        EXPECT_EQ(Sum(bosses), 5);
        EXPECT_GT(bosses[1], bosses[0]);
    }
}

} // namespace
