// Hand-placed route-map nodes for the tests of the balance rules, for a player well into the game.
#pragma once

#include "map/route/route_map.h"
#include "map/route/stage_catalog.h"
#include "support/item_fixture.h"

class RulesFixture : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        map.InstInit();
        definitions.Init2({}, {});
        mainRecord().gameOverTiems.setValue(11);
        mainRecord().game1StartVer.setValue(141);
    }

    // The only node of a new group. Each has a seed of its own.
    MapInfoOne_OPD& node(int level, TENum::MapBonusType type = TENum::MapBonusType::Normal,
                         MapInfoOne_OPD* parent = nullptr) {
        const int id = MapRootSystemMana::GetInfoListTimes();
        const SavedNode saved[] = {{.baseMapLV = level, .MapInfoUID = id, .Hozon_randSeed = id * 10007}};
        const auto& group = type == TENum::MapBonusType::Town ? townGroup : battleGroup;
        return *map.tool.New_MRS_GroupOne_OPD(group, parent, &map.normalWorldMapInfoList, type, saved)
                    .firstMap();
    }
    MapInfoOne_OPD& town(int level) { return node(level, TENum::MapBonusType::Town); }

    MRS_Map_DatabaseOne stage{DO_Excel_RootMapOne::Param()};
    MRS_Group_DatabaseOne battleGroup{.mapDataBaseList = {&stage}};
    MRS_Group_DatabaseOne townGroup{.isTown = true, .mapDataBaseList = {&stage}};
    MapRootSystemDataMana definitions;
    MapRootSystemMana& map = root.add<MapRootSystemMana>();
};
