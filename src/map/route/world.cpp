/*
 * Keeps what is derived from a world's nodes in step with them: positions, lines, progress and
 * which nodes can be chosen. The first node in the list serves as the root of the layout. Drawing
 * goes through the icon maker and the icon manager, and is skipped for whichever of them is
 * absent.
 */
#include "map/route/world.h"

#include "map/icons/icon_maker.h"
#include "map/icons/icon_manager.h"
#include "map/icons/node_icon.h"
#include "map/route/route_map.h"

#include <algorithm>

namespace {

void drawLines(WorldTypeMapIcoObjList& world) {
    if (auto* maker = MapRootSystemMana::inst->mrsIcoButtonMana) maker->SetNextLine(world);
}

void keepDeeper(MapInfoOne_OPD*& deepest, MapInfoOne_OPD* node) {
    if (!deepest || node->mapIcoInfoData.ny >= deepest->mapIcoInfoData.ny) deepest = node;
}

} // namespace

// Towns count only for deepestTown, cleared or not, and other nodes only once cleared. Highest
// goes by level and deepest by row, so they can differ: of a level 40 node in row 3 and a level 35
// node in row 5, the first is highest and the second deepest.
RouteProgress RouteProgress::of(std::span<MapInfoOne_OPD* const> nodes) {
    RouteProgress progress;
    for (MapInfoOne_OPD* node : nodes) {
        if (node->isTown) {
            keepDeeper(progress.deepestTown, node);
        } else if (node->clearTimes() > 0) {
            keepDeeper(progress.deepestClear, node);
            if (!progress.highestClear ||
                node->GetMapBaseLV(true) >= progress.highestClear->GetMapBaseLV(true))
                progress.highestClear = node;
        }
    }
    return progress;
}

void WorldTypeMapIcoObjList::SetLastSetting() {
    if (mapInfoList.empty()) return;
    MapInfoOne_MapIcoButton& first = mapInfoList.front()->mapIcoInfoData;
    first.SetIcoXYSaiki(0, 0);
    first.SetIcoXYSaiki2();
    // A hidden world gets its positions only; OnField draws its lines when it is shown.
    if (!isActive) return;
    drawLines(*this);
    if (auto* icons = MapSelectIcoButtonMana::inst) icons->SetLastScrollHani();
}

void WorldTypeMapIcoObjList::OnField(MapSelectSceneStartType startType, bool maskAnime,
                                     int zahyouMapInfoUID) {
    isActive = true;
    drawLines(*this);
    if (auto* icons = MapSelectIcoButtonMana::inst)
        icons->SetFieldType(*this, startType, maskAnime, zahyouMapInfoUID);
}

void WorldTypeMapIcoObjList::OffField() {
    isActive = false;
    for (MapSelectIcoButtonOne* icon : mapIcoButtonList)
        icon->OffVisible();
}

void WorldTypeMapIcoObjList::AllDeleteFromWorld() {
    // The progress is reset along with the lists because it points at the same nodes.
    for (MapInfoOne_OPD* node : mapInfoList)
        node->DeleteFromWorld();
    mapInfoList.clear();
    mapSideNxDict.clear();
    mapIcoButtonList.clear();
    progress = {};
}

void WorldTypeMapIcoObjList::SettingParentClearTimes(int stage0) {
    // The mark is 1 however often the parent was cleared. The first node's value is then replaced
    // by `stage0`.
    for (MapInfoOne_OPD* node : mapInfoList)
        node->parentClearTimes = node->parentMap && node->parentMap->clearTimes() > 0 ? 1 : 0;
    if (!mapInfoList.empty()) mapInfoList.front()->parentClearTimes = stage0;
}

int WorldTypeMapIcoObjList::GetBattleMapSideTimes(const MapInfoOne_OPD& info, int offset) const {
    // For a node in row 4, offset 1 reads row 5; two battles and a town there give 2. A row that
    // does not exist gives 0.
    const auto* row = mapSideNxDict.find(info.mapIcoInfoData.ny + offset);
    if (!row) return 0;
    return static_cast<int>(
        std::ranges::count_if(*row, [](const auto* place) { return !place->main->isTown; }));
}

int WorldTypeMapIcoObjList::GetBattleMapSideTimes_FromGroup(const MRS_GroupOne_OPD& group, int offset) {
    return group.worldType ? group.worldType->GetBattleMapSideTimes(*group.lastMap(), offset) : 0;
}
