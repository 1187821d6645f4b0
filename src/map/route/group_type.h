// What a group of nodes is for. Saves hold these numbers.
#pragma once

namespace TENum {

enum class MapBonusType {
    Normal = 0,
    Town = 1,
    Hard1 = 2,     // a branch that jumps several levels
    Bonus = 3,     // the stages of a bonus world
    BonusWarp = 4, // a warp into a bonus world, or back
    Hard2 = 5,     // the hardest branch
};

} // namespace TENum
