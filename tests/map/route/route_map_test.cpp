/*
 * Grows the route in code, by winning nodes with no battle played, and checks the branches, levels
 * and save entries that result. A win adds the nodes that follow a group, and the save holds them
 * as single numbers under computed keys. After restartMap the route must come back from those
 * numbers, and picture() turns it into text that has to match the text from before. A second
 * fixture, ChosenRoute, changes the table of groups to force which ones come next.
 */
#include "map/map_facade.h"
#include "shell/util/log.h"
#include "support/log_capture.h"
#include "support/route_test.h"

using TENum::MapBonusType;

namespace {

class RouteMap : public RouteTest {
protected:
    // Everything about the map that has to survive a restart.
    static std::string picture() {
        std::string text;
        for (const MapInfoOne_OPD* each : map().tool.GetMapAllList()) {
            const MRS_GroupOne_OPD& group = *each->groupOPD;
            // Numbers alone, so that two maps can be compared as text. A group without a world,
            // such as that of a discarded bonus world, gives -1 for its column, which is then not
            // compared.
            std::vector facts{each->MapInfoUID(),
                              each->mapDO->OneMapIntID,
                              each->GetMapBaseLV(),
                              each->GetMapBattleLV(),
                              each->GetRandSeed(),
                              each->clearTimes(),
                              each->StageMapObjID1(),
                              each->mapIcoInfoData.ny,
                              int(group.mapBonusType),
                              group.warpbonus_zahyouMapInfoUID,
                              group.worldType ? each->mapIcoInfoData.nx : -1};
            for (const MapInfoOne_OPD* next : each->nextMap)
                facts.push_back(next->MapInfoUID());
            text += QVRLog::GetStr(facts) + "\n";
        }
        return text;
    }

    // Wins group after group until a branch carries a warp. The bound on the id ends the search if
    // none comes, and the exception then fails the test.
    static MapInfoOne_OPD& growUntilWarp() {
        for (int id = 0; id < 5000; id = winGroup(id))
            for (MapInfoOne_OPD* each : map().tool.GetMapAllList())
                if (each->groupOPD->mapBonusType == MapBonusType::BonusWarp) return *each;
        throw std::runtime_error("no warp came");
    }

    static engine::OrderedMap<int, int>& saved() { return mainRecord().mapInfo.value_ChangeON(); }
};

TEST_F(RouteMap, TheFirstClearShowsATownANormalAndAHardBranch) {
    // Three nodes of 8 entries each, their group with 6 and one more make 31.
    EXPECT_EQ(saved().size(), 3 * 8 + 6 + 1U);
    EXPECT_EQ(MapSelectMediator::GetInfo(3), nullptr);
    EXPECT_EQ(MapSelectMediator::GetInfo(-9994), nullptr);
    win(0);

    std::vector<std::pair<MapBonusType, int>> branches;
    for (const MapInfoOne_OPD* next : node(2).nextMap)
        branches.emplace_back(next->groupOPD->mapBonusType, next->GetMapBaseLV());
    EXPECT_EQ(branches, (decltype(branches){
                            {MapBonusType::Town, 3}, {MapBonusType::Normal, 4}, {MapBonusType::Hard1, 13}}));
    EXPECT_EQ(node(4).GetRandSeed(), addToSeed(node(2).GetRandSeed(), 40));
    // Keys are counted in blocks of 30. A node's entries go up from its id times 30, so 125 is
    // entry 5 of node 4. A group's go down from -50, so -143 is entry 3 of group 3.
    EXPECT_EQ(saved()[3], 1) << "node 0's clears";
    EXPECT_EQ(saved()[4 * 30 + 5], node(4).GetRandSeed());
    EXPECT_EQ(saved()[-50 - 3 * 30 - 3], int(MapBonusType::Hard1));

    // The town has been on the map since the first win, but it is listed only once node 2 before
    // it is cleared.
    EXPECT_TRUE(MapSelectMediator::GetTownList().empty());
    winGroup(1);
    EXPECT_EQ(MapSelectMediator::GetTownList(), std::vector{&node(3)});
    EXPECT_EQ(MapSelectMediator::GetMaxNY(), &node(2)) << "the deepest cleared node, not the deepest";
    EXPECT_EQ(MapSelectMediator::GetClearMapKiseki(), "1:1,2:5,3:6,");
}

TEST_F(RouteMap, ReplaysRaiseTheBattleLevelThreeTimesAsFast) {
    winGroup(0);
    win(4);
    EXPECT_EQ(node(5).GetMapBattleLV(), 5);
    win(5);
    EXPECT_EQ(node(5).GetMapBattleLV(), 5 + 3);
    win(0);
    win(0);
    // The win of node 5 itself gave 3. Two replays of node 0 bring the rise to 6 and not to 9, so
    // the gains of different nodes are not simply added together.
    EXPECT_EQ(node(5).GetMapBattleLV(), 5 + 6);
}

TEST_F(RouteMap, ALongRunGetsItsTownsAndComesBackAfterARestart) {
    const LogCapture log;
    mainRecord().stageAddLVUP.setValue(100);
    int id = 0;
    while (node(id).mapIcoInfoData.ny < 40)
        id = winGroup(id);
    // In row 40, for instance, that is 41 and another 100 for each of the four rows, 441 together.
    EXPECT_EQ(node(id).GetMapBaseLV(), node(id).mapIcoInfoData.ny + 1 + 400) << "after rows 8, 18, 28 and 38";
    const auto towns = MapSelectMediator::GetTownList();
    ASSERT_EQ(towns.size(), 4U);
    for (const MapInfoOne_OPD* town : towns)
        EXPECT_EQ(town->parentMap->nextMap.front(), town);
    EXPECT_EQ(towns.back()->GetTownNumber(), 3);

    const std::string before = picture();
    restartMap();
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(log.errors, std::vector<std::string>());

    MapSelectMediator::GameOverKakuteiData(MapSelectSceneStartType::ゲームオーバ画面から帰還);
    EXPECT_EQ(saved().size(), 3 * 8 + 6 + 1U);
    EXPECT_EQ(MapSelectMediator::GetMaxLVClearMapLV(), 0);
    EXPECT_EQ(node(2).GetMapBattleLV(), 3);
    EXPECT_TRUE(node(2).nextMap.empty());
}

TEST_F(RouteMap, AWarpBuildsAFreshBonusWorldAndIsClearedByComingBack) {
    MapInfoOne_OPD& warp = growUntilWarp();
    const int warpId = warp.MapInfoUID();
    EXPECT_GE(warp.groupOPD->groupNum, 15);
    EXPECT_EQ(warp.GetMapBaseLV(), warp.parentMap->GetMapBaseLV() + 5);

    map().OnWarpStage(warp);
    const int discarded = map().bonusWorldMapInfoList.mapInfoList.front()->MapInfoUID();
    map().GameOverAnimeParent(MapSelectSceneStartType::ゲームオーバ画面を開始);
    // Half a second is enough for a warp, as the second try shows, so the world would be active by
    // now had the game over not stopped the first.
    runSeconds(0.5);
    EXPECT_FALSE(map().bonusWorldMapInfoList.isActive) << "the warp was overtaken";
    map().OnWarpStage(warp);
    runSeconds(0.5);
    EXPECT_TRUE(map().bonusWorldMapInfoList.isActive);

    const std::string before = picture();
    restartMap();
    EXPECT_EQ(picture(), before);
    // The world of the stopped warp was not taken up again: its first node is still known but
    // belongs to no world.
    EXPECT_EQ(node(discarded).groupOPD->worldType, nullptr);
    ASSERT_TRUE(MapSelectMediator::IsBonusWorld(MapRootSystemMana::GetCurrentWorld()));
    const auto bonus = map().bonusWorldMapInfoList.mapInfoList;
    ASSERT_EQ(bonus.size(), 3U);
    EXPECT_EQ(bonus[0]->GetMapBaseLV(), node(warpId).GetMapBaseLV());
    EXPECT_EQ(bonus[2]->GetMapBaseLV(), 0);

    const int nodes = MapRootSystemMana::GetInfoListTimes();
    map().OnWarpStage(*bonus[2]);
    // The last node of the bonus world leads back. Going through it counts as the clear of the
    // warp, adds no node and sets entry -5 to 0.
    EXPECT_EQ(node(warpId).clearTimes(), 1);
    EXPECT_EQ(MapRootSystemMana::GetInfoListTimes(), nodes);
    EXPECT_EQ(saved()[-5], 0);
}

TEST_F(RouteMap, ADamagedSaveIsMendedWherePossibleAndElseReplaced) {
    // Each key names one entry: -112 is entry 2 of group 2, and the value 2 there makes the group
    // its own parent. The key 2147483640 would be entry 0 of node 71582788.
    const struct {
        const char* damage;
        int key;
        int value;
        bool survives;
    } cases[] = {
        {"an unknown world", -5, 7, true},
        {"an empty bonus world", -5, 1, true},
        {"an unknown last node", -7, 9999, true},
        {"a huge branch slot", 4 * 30 + 7, 2000000000, true},
        {"a huge play count", 4, 2147483647, true},
        {"a wrong node id", 4 * 30 + 1, -3, true},
        {"an unknown definition", -50 - 30 - 1, 777, true},
        {"a far node", 2147483640, 1, false},
        {"a far group", -2147483630, 1, false},
        {"a node of no group", 4 * 30 + 6, 99, false},
        {"a group that is its own parent", -50 - 60 - 2, 2, false},
    };
    for (const auto& [damage, key, value, survives] : cases) {
        SCOPED_TRACE(damage);
        const LogCapture log;
        // Each case starts from the same 8 nodes, with a released fog and a town's offer beside
        // them. A save that is given up loses these too and starts over with 3 nodes.
        map().MRSReset(MapSelectSceneStartType::未設定);
        win(0);
        DataVI38W::SetKiriKaizyo(4);
        mainRecord().specialBunusDict.value_ChangeON()[1] = 3;
        saved()[key] = value;
        restartMap();
        EXPECT_EQ(MapRootSystemMana::GetInfoListTimes(), survives ? 8 : 3);
        EXPECT_EQ(node(2).nextMap.size(), survives ? 3U : 0U);
        EXPECT_EQ(DataVI38W::IsKiriKaizyo(4), survives);
        EXPECT_EQ(mainRecord().specialBunusDict.value_ChangeNOT().contains(1), survives) << "a town's offer";
        // An unknown world is told of, and the normal one shown.
        EXPECT_EQ(log.errors.empty(), survives && value != 7);
        EXPECT_TRUE(map().normalWorldMapInfoList.isActive);
    }
}

TEST_F(RouteMap, GuildQuestsKeepTwentyIdsApart) {
    mainRecord().firstAddLV.setValue(40);
    map().MRSReset(MapSelectSceneStartType::未設定);
    for (int id = 0; id < 300;)
        id = winGroup(id);
    stats.isGuildHatHave = true;
    // Starting at -20 lets node 0 pass. The check needs the list in rising order of ids, as it
    // compares each quest with the one before.
    int last = -20;
    for (MapInfoOne_OPD* each : map().tool.GetMapAllList()) {
        each->setPlayTimes(1);
        if (!each->IsGuildBonus()) continue;
        EXPECT_GE(each->MapInfoUID() - std::exchange(last, each->MapInfoUID()), 20);
    }
    ASSERT_GT(last, 0);
    node(last).setPlayTimes(2);
    EXPECT_FALSE(node(last).IsGuildBonus());
}

TEST_F(RouteMap, ABackgroundIsDrawnOnceAndItsVariantIsKnownOnlyAfterIt) {
    const MapInfoOne_OPD& first = node(0);
    EXPECT_EQ(first.StageMapObjID2(), -1);
    // StageMapObjID1 makes the draw, so it has to come before the second read of the variant,
    // which is -1 until then.
    const int place = first.StageMapObjID1();
    const int variant = first.StageMapObjID2();
    EXPECT_NE(place, -1);
    EXPECT_NE(variant, -1);
    // A restart draws the same from the node's seed.
    restartMap();
    EXPECT_EQ(node(0).StageMapObjID2(), -1);
    EXPECT_EQ(node(0).StageMapObjID1(), place);
    EXPECT_EQ(node(0).StageMapObjID2(), variant);
}

TEST(StageCatalog, AGroupThatNamesWhatIsNotThereIsReportedWithItsLine) {
    for (const std::string row : {"7\tALL\tnowhere", "7\t*nothing\tnowhere"}) {
        MapRootSystemDataMana catalog;
        try {
            // A header, a line with # and the row itself make three lines, hence the t:3 in the
            // message.
            catalog.Init2(
                {}, DO_Excel_RootMapGroup::load({"t", "GroupID\tParentTypeA\tMRSOneMapStrID\n#\n" + row}));
            ADD_FAILURE() << row << " was accepted";
        } catch (const TableError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("t:3: stage group 7")) << error.what();
        }
    }
}

// Group 1000 forces its two successors: 5000 takes only groups that name it, and 5002 is a single node.
class ChosenRoute : public RouteTest {
    DO_Excel_RootMapGroup groupTable() const override {
        DO_Excel_RootMapGroup table = RouteTest::groupTable();
        table.param[0].isNotALL = 2;
        table.param[0].NGID1 = {5000};
        table.param[0].NGID2 = {5002};
        table.param.push_back(
            {.GroupID = 5000, .Bonasu = 9, .MRSOneMapStrID = {"start", "start"}, .isNotALL = 1});
        table.param.push_back({.GroupID = 5001,
                               .Bonasu = 3,
                               .MinLV = 500,
                               .ParentTypeA = {"start"},
                               .MRSOneMapStrID = {"start", "start"}});
        table.param.push_back({.GroupID = 5002, .Bonasu = 9, .MRSOneMapStrID = {"place1"}});
        return table;
    }
};

TEST_F(ChosenRoute, ForcedAndNamedSuccessorsOverrideTheUsualRules) {
    win(0);
    // Group 5000 has two nodes, 3 and 4, and the single node of 5002 comes after them as 5.
    ASSERT_EQ(node(2).nextMap.size(), 2U);
    EXPECT_EQ(node(3).groupOPD->groupData->ID, 5000);
    EXPECT_FALSE(node(3).groupOPD->IsNextGroup());
    EXPECT_TRUE(node(5).groupOPD->IsNextGroup()) << "a single node grows with its parent";

    EXPECT_EQ(stages.SearchMRSDataGroupOne(node(4), MapBonusType::Hard1, {}), nullptr);
    // Group 5001 asks for level 500, far beyond this short route, yet it is found.
    EXPECT_EQ(stages.SearchMRSDataGroupOne(node(4), MapBonusType::Normal, {}), &stages.GetGroupList(5001))
        << "only a normal branch waives the level, as a last resort";
    EXPECT_EQ(stages.SearchMRSDataGroupOne(node(5), MapBonusType::Bonus, {}), nullptr) << "no grandparent";

    std::vector<int> found;
    // Repeated searches run through the candidates instead of giving the same one again. In the
    // list below, 4001 is the one left out.
    for (int i = 1; i < kPlaces; ++i)
        found.push_back(stages.SearchMRSDataGroupOne(node(5), MapBonusType::Hard2, {})->ID);
    std::ranges::sort(found);
    EXPECT_EQ(found, (std::vector{4000, 4002, 4003, 4004, 4005, 4006, 4007}))
        << "each in turn, but the node's own type";
    EXPECT_EQ(stages.GetGroupList(0).ID, 4380);
}

} // namespace
