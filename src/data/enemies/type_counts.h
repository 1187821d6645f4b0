// How many kinds of enemy a random group asks of each level of its roster.
#pragma once

#include "data/tables/enemy_group_table.h"

#include <array>
#include <optional>

// On the ground, in the air, and of either kind: each a base count and a random extra.
using GRound_Air_RangeTimes = DO_Excel_MapEnemyGroup::Param::GroundAirTiems;

// The levels of a roster.
namespace RosterLevel {
inline constexpr int kAnyNormal = 0; // the three normal ranks together
inline constexpr int kFirstNormal = 1;
inline constexpr int kLastNormal = 3;
inline constexpr int kWaveBoss = 4;
inline constexpr int kLastBoss = 5;
inline constexpr int kGreatBoss = 6;
inline constexpr int kCount = 7;
} // namespace RosterLevel

// By roster level. The wave bosses' is always empty.
using RosterRanges = std::array<std::optional<GRound_Air_RangeTimes>, RosterLevel::kCount>;
