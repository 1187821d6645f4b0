// The funnel for what happens to a run. Each event changes the save records, and is passed on to the route
// map, the level bonuses and the backend.
#pragma once

#include "map/start_type.h"

#include <string>

namespace PlayDataManaAllMediator {

// The node of the current or last battle.
inline int TempMapInfoUID = 0;
// Stage clears since the app started.
inline int backupCount = 0;
// The key and value under which the backend stores the path of the last lost run; empty when there is none.
inline std::string MapKisekiID;
inline std::string MapKisekiData;

void BattleStartData_NormalBattleType(int MapInfoUID);
// The clear has been decided, with the hero's hit points at the share `HP_s`.
void StageClearData_NormalBattleType(int MapInfoUID, double HP_s);
// The clear window has closed.
void StageClearData2End_NormalBattleType(int MapInfoUID);
// The battle is lost. The run's data stays for the game-over screens.
void GameOverData(double HP_s);
// The player has confirmed the game over: a new run starts.
void GameOverKakuteiData(MapSelectSceneStartType startType);

} // namespace PlayDataManaAllMediator
