// The one door through which the rest of the game reaches the map screen and the route map.
// Where a query takes a world, null means the whole run. Before there is a map, queries find nothing.
#pragma once

#include "engine/core/ordered_map.h"
#include "map/start_type.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Capture;
class Node;
} // namespace engine

enum class BattleEndType;
class MapInfoOne_OPD;
class WorldTypeMapIcoObjList;

namespace MapSelectMediator {

// Enters the map screen from a battle that ended this way.
void MapSelectSceneStart(BattleEndType t);
// Start the battle on a node, or in one of the arenas.
void MapStart(int MapInfoUID);
void TougizyouStart_PVP();
void TougizyouStart_Slime();

// Refreshes the header's hit points, coins and crystals. Call it after every spend or gain.
void InfoUPD_HPNum_CoinNum();
// Has the header check its new-item mark again.
void NewItemIcoCheck();
// Hands the battle's last frame to the map's backdrop.
void SetSprite(const std::shared_ptr<const engine::Capture>& still);

// Whether the map may be operated now.
bool IsMSMC_OK();
// Lock and unlock the map: type 0 is the screen's own lock, and any other the one that the rest share.
void SetAvailableMSMSC_False(int type);
void SetAvailableMSMSC_True(int type);
// From now on the map is locked whenever this node is switched on.
void SetNoOpenCheckMSMSC(engine::Node& cover);

// A normal battle began.
void BattleStartData_NormalBattleType();
// A normal battle was won: the first counts the clear and grows the map, the second updates the totals.
void StageClear_NormalBattleType(int MapInfoUID);
void StageClearData_NormalBattleType(int MapInfoUID);
// A battle was lost.
void GameOver();
// The game over was confirmed: wipes the map and starts the next run's.
void GameOverKakuteiData(MapSelectSceneStartType startType);

// Null for an arena's id and for one that the run has not reached.
MapInfoOne_OPD* GetInfo(int MapInfoUID);
// The cleared battle node of the highest level, or null; and its level, or 0.
MapInfoOne_OPD* GetMaxLVClearMap(const WorldTypeMapIcoObjList* world = nullptr);
int GetMaxLVClearMapLV();
// The cleared battle node in the deepest row, or null.
MapInfoOne_OPD* GetMaxNY(const WorldTypeMapIcoObjList* world = nullptr);
// Battles started, and battles won, in this run.
int GetAllPlayTimes();
int GetAllClearTimes();
// The towns that the player can visit, in id order.
std::vector<MapInfoOne_OPD*> GetTownList();
// The collection-book ids of all stages.
const engine::OrderedSet<int>& GetMapZukanList();
bool IsBonusWorld(const WorldTypeMapIcoObjList* world);
// The trail of cleared nodes: "level:stage," for each.
std::string GetClearMapKiseki();

} // namespace MapSelectMediator
