// Ranges as the tables write them. Blanks round a number are allowed; anything else malformed gives nothing.
#pragma once

#include "data/tables/enemy_group_table.h"

#include <string_view>

// "3" or "2-4".
std::optional<RandRangeInt> parseRange(std::string_view text);
// "2-4" for enemies of either kind, or "1,2-3" for ground and air.
std::optional<DO_Excel_MapEnemyGroup::Param::GroundAirTiems> parseCountRange(std::string_view text);
