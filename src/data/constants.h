// Fixed ids and tags that several screens share.
#pragma once

#include <string_view>

// The node ids that start an arena battle. No node of the route map has a negative id.
namespace TConst {
inline constexpr int Tougizyou_Slime_MapInfoUID = -9994;
inline constexpr int Tougizyou_PVP_MapInfoUID = -9992;
} // namespace TConst

namespace TagMana {
// Carried by every enemy's node; skills hit nothing else.
inline constexpr std::string_view Enemy = "Battle/Enemy";
} // namespace TagMana
