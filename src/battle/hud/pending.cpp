/*
 * Defines the log's AddOtherLog with an empty body, so calls add no entry.
 */
#include "battle/hud/battle_log.h"

void BattlePlayerLogMana::AddOtherLog(Other, std::string_view, std::string_view) {}
