/*
 * Gives nodes their icons from the template and lists them in their world, whose lines can then be
 * drawn.
 */
#include "map/icons/icon_maker.h"

#include "map/icons/node_icon.h"
#include "map/route/node.h"
#include "map/route/world.h"

void MapRootSystemIcoButtonMana::GenerateMapIcoButton_FromMRS(const std::vector<MapInfoOne_OPD*>& groupList,
                                                              WorldTypeMapIcoObjList* worldType) const {
    if (!worldType) return;
    for (MapInfoOne_OPD* info : groupList) {
        // Skipping nodes that have an icon lets a growing list be passed again: with 3 old nodes
        // and 2 new ones, 2 icons are added.
        if (info->mapIco) continue;
        info->mapIco = &MapSelectIcoButtonOne::GetObj(mapIcoP);
        info->mapIco->Init(*info);
        worldType->mapIcoButtonList.push_back(info->mapIco);
    }
}

void MapRootSystemIcoButtonMana::SetNextLine(WorldTypeMapIcoObjList& worldType) {
    for (MapSelectIcoButtonOne* icon : worldType.mapIcoButtonList)
        icon->drawLines();
}
