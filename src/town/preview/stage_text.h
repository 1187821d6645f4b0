// What the preview says of a stage: its level, its enemies and its bonuses, one to a line.
#pragma once

#include <string>

class BattleData_OnPlayerData;
class MapInfoOne_OPD;

std::string describeStage(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& battle);
