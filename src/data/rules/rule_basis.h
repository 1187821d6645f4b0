// What the balance rules have in common: the save's counters that they depend on, and the seed offsets of a
// node's sections.
#pragma once

namespace rules {

// The app version at which this run started, which selects older rules; -1 in a save's first run.
int runVersion();
int gameOvers();

// Each purpose draws from the node's seed plus its own offset.
inline constexpr int kBonusSeed = 0;
inline constexpr int kGuildRollSeed = 419;
inline constexpr int kGuildRewardSeed = 432;
inline constexpr int kGuildDamageSeed = 441;
inline constexpr int kBlacksmithLevelSeed = 664;
inline constexpr int kBlacksmithSeed = 897;
inline constexpr int kRewardSlotsSeed = 957;
inline constexpr int kRewardWinSeed = 3812;   // plus the node's clears
inline constexpr int kItemOrSkillSeed = 4132; // plus the slot's number
inline constexpr int kBoxContentSeed = 8333;  // plus the slot's number

} // namespace rules
