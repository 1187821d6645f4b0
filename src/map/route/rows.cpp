/*
 * Puts a group's nodes into their world's rows one by one, then has icons made for them.
 */
#include "map/route/rows.h"

#include "map/icons/icon_maker.h"
#include "map/route/route_map.h"

namespace {

void SettingNX(WorldTypeMapIcoObjList& world, MapInfoOne_MapIcoButton& newcomer) {
    auto& row = world.mapSideNxDict[newcomer.ny];
    if (const auto* rowBefore = world.mapSideNxDict.find(newcomer.ny - 1)) {
        // Rebuilt in full, since a newcomer may belong in the middle. If the row before holds A
        // with two successors and B with one, they get columns 0, 1 and 2, and later nodes shift.
        row.clear();
        for (const MapInfoOne_MapIcoButton* before : *rowBefore)
            for (MapInfoOne_OPD* next : before->main->nextMap)
                if (next->groupOPD->worldType == &world) row.push_back(&next->mapIcoInfoData);
    } else {
        row.push_back(&newcomer);
    }
    int column = 0;
    for (MapInfoOne_MapIcoButton* place : row) {
        place->nx = column++;
        place->SetNX(row);
    }
}

} // namespace

void MRS_GenerateMapOne::GenerateMapInfoOne_SettingGroup_FromGroup(MRS_GroupOne_OPD& newGroup) {
    // A group without a world has no rows to enter.
    if (!newGroup.worldType) return;
    for (MapInfoOne_OPD* node : newGroup.mapList)
        SettingNX(*newGroup.worldType, node->mapIcoInfoData);
    if (auto* maker = MapRootSystemMana::inst->mrsIcoButtonMana)
        maker->GenerateMapIcoButton_FromMRS(newGroup.mapList, newGroup.worldType);
}
