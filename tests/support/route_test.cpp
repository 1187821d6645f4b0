/*
 * Builds a small world of enemies, enemy groups, stages and map groups in code, and opens a route
 * map over it. The tables refer to each other: map groups name stages, stages list enemy group
 * ids, and enemy groups name enemies, so a change to one may need a change to the next. SetUp
 * loads the save, then the tables, then seeds the random numbers and opens the map, which runs as
 * a task while frames are stepped. The win helpers record victories on the map's nodes directly,
 * without playing a battle.
 */
#include "support/route_test.h"

#include "engine/scene/node.h"
#include "map/map_facade.h"

namespace {

// The values 1 to 3 serve both as EnemyGroupID and as the references in the stage rows.
enum EnemyGroup { Fixed = 1, Random, RandomWithBosses };

DO_Excel_Enemy enemyTable() {
    DO_Excel_Enemy table;
    // The position in this list becomes the enemy's number, so the third entry makes enemy2 with
    // level 21. Append new levels at the end, since the enemy groups refer to enemy0 and enemy7 by
    // name.
    for (const int level : {1, 1, 21, 2, 3, 4, 4, 5, 5}) {
        // Taken before the row is added, so the numbers start at 0 and enemy7 gets 17 HP.
        const int id = static_cast<int>(table.param.size());
        table.param.push_back({.Name = "enemy" + std::to_string(id),
                               .HP = 10 + id,
                               .ATK = 3,
                               .MT = id == 1 ? 583333 : 153300,
                               .SPEED = 100,
                               .NK = 0.3f,
                               .ER_MAP = {"forest"},
                               .ER_LV = level});
    }
    return table;
}

DO_Excel_MapEnemyGroup enemyGroupTable() {
    using Counts = GRound_Air_RangeTimes;
    DO_Excel_MapEnemyGroup::Param fixed{.EnemyGroupID = Fixed,
                                        .EnemyPos = 1,
                                        .ATKLV = 100,
                                        .HPLV = 100,
                                        .SPEEDLV = 100,
                                        .NKLV = 100,
                                        .MapBaseEneTimes = 24,
                                        .InitEneTimes = 25};
    // Copied before the named enemies are set below, so the random groups share the strengths and
    // times but list no fixed enemies.
    auto random = fixed;
    fixed.NEneA = {{.name = "enemy0", .Pos = 4}};
    fixed.LEneA = {{.name = "enemy7", .hp = 500, .Times = 2, .BlockNK_s = 1}};

    random.EnemyGroupID = Random;
    random.isER = true;
    random.ERMAP = {"forest"};
    random.ERAddRangeTimesList_Normal = {std::nullopt, Counts{.cga = 1, .cgar = 2}, Counts{.cga = 1}};
    random.Wave = {0.7f};
    // Copied after the random settings, so this group keeps the same map, normal counts and wave,
    // and adds bosses to them.
    auto bosses = random;
    bosses.EnemyGroupID = RandomWithBosses;
    bosses.isBossER = true;
    bosses.ERAddRangeTimesList_Boss = {Counts{.cga = 2}};
    bosses.ERLastBossSumBaseAddTimes = {3, 0};
    return {{fixed, random, bosses}};
}

// Ids count from 1 in the order of adding: start is 1, bonus is 4, place0 is 5 and place0boss is
// 6. Eight places make 20 rows.
DO_Excel_RootMapOne stageTable(int places) {
    DO_Excel_RootMapOne table;
    const auto add = [&](const std::string& name, const std::string& type, std::vector<int> enemyGroups) {
        const int id = static_cast<int>(table.param.size()) + 1;
        table.param.push_back({.MRSOneMapIntID = id,
                               .MRSOneMapStrID = name,
                               .Type2 = type,
                               .ZukanID = id,
                               .StageMapObjID = {{1, 0}, {2, 1}, {3, 2}},
                               .EnemyGroupIDList = std::move(enemyGroups)});
    };
    add("start", "start", {Fixed});
    add("town", "town", {});
    add("warp", "warp", {});
    add("bonus", "bonus", {RandomWithBosses});
    for (int place = 0; place < places; ++place) {
        const std::string name = "place" + std::to_string(place);
        add(name, name, {Random});
        // Both stages of a place share its type and differ in name and enemy group.
        add(name + "boss", name, {RandomWithBosses});
    }
    return table;
}

// The flag belongs to the caller and is set only once GameInit has finished. If GameInit throws,
// it stays false.
engine::Task<> open(MapRootSystemMana& map, bool& ended) {
    co_await map.GameInit(MapSelectSceneStartType::タイトル画面から開始);
    ended = true;
}

} // namespace

// Each name must be one that stageTable adds. The first group holds three stages, which become
// nodes 0 to 2.
DO_Excel_RootMapGroup RouteTest::groupTable() const {
    DO_Excel_RootMapGroup table{{
        {.GroupID = 1000, .Bonasu = 9, .MRSOneMapStrID = {"start", "place0", "place0boss"}},
        {.GroupID = 1010, .Bonasu = 1, .MRSOneMapStrID = {"town"}, .isNext = false},
        {.GroupID = 1020, .Bonasu = 9, .MRSOneMapStrID = {"warp"}, .isNext = false},
        {.GroupID = 4380, .Bonasu = 4, .MRSOneMapStrID = {"bonus", "bonus"}},
    }};
    // Gives the groups 4000 to 4007, each with an ordinary stage followed by its boss stage.
    for (int place = 0; place < kPlaces; ++place) {
        const std::string name = "place" + std::to_string(place);
        table.param.push_back({.GroupID = 4000 + place,
                               .Bonasu = 3,
                               .FieldGroup = name,
                               .MRSOneMapStrID = {name, name + "boss"}});
    }
    return table;
}

void RouteTest::loadWorld() {
    enemyGroups.Init2(enemyGroupTable());
    enemies.Init2(enemyTable());
    // The stages are made for the same kPlaces that groupTable counts to, so each generated group
    // finds its two stages.
    stages.Init2(stageTable(kPlaces), groupTable());
}

void RouteTest::SetUp() {
    SaveTest::SetUp();
    loadWorld();
    // Seeded after the save is loaded and just before the map opens, so that each test's map
    // starts from the same random state.
    engine::random() = engine::Random(1);
    openMap();
}

void RouteTest::restartMap() {
    // Has to come first, because restart drops whatever has not been written.
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    // The old map goes before the state under it is reloaded, and before openMap adds another one
    // to the root.
    map().destroy();
    restart();
    openMap();
}

void RouteTest::openMap() {
    root.add<MapRootSystemMana>().InstInit();
    bool ended = false;
    engine::spawn(root, open(map(), ended));
    // Gives up after 1000 frames, so a map that never finishes opening fails the test instead of
    // hanging it.
    for (int frame = 0; !ended; ++frame) {
        ASSERT_LT(frame, 1000) << "the map never opened";
        runFrames(1);
    }
    BattleDataMana::MapSelectSceneStart();
}

void RouteTest::win(int id) {
    // Counts the play by hand, as no battle is really fought here.
    node(id).setPlayTimes(node(id).playTimes() + 1);
    MapSelectMediator::BattleStartData_NormalBattleType();
    MapSelectMediator::StageClear_NormalBattleType(id);
    BattleDataMana::MapSelectSceneStart();
}

int RouteTest::winGroup(int id) {
    // Relies on the nodes of a group having consecutive ids. From node 0 it wins 0 and 1 here, and
    // the last node, 2, just after the loop.
    for (; !node(id).IsLastInGroup(); ++id)
        win(id);
    win(id);
    for (const MapInfoOne_OPD* next : node(id).nextMap)
        if (next->groupOPD->mapBonusType == TENum::MapBonusType::Normal) return next->MapInfoUID();
    // No following node belongs to a group of the normal bonus type.
    return -1;
}
