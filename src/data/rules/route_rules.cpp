/*
 * Shapes the route map: how many nodes follow a node, where towns fall, and what each town offers.
 * Town placement compares a group's rows with the first listed row beyond the deepest town. A
 * town's services depend on its number, with the blacksmith also depending on level and on draws
 * from seeded sections.
 */
#include "data/rules/route_rules.h"

#include "data/rules/level_curve.h"
#include "data/rules/rule_basis.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "map/route/route_map.h"

#include <algorithm>

namespace GameConst_MRS {
namespace {

using TENum::MapBonusType;

// The rows at which towns are due.
constexpr int targetNYA[] = {9, 22, 36, 59, 99, 159, 219, 339, 499};
// A row with more battles than this is too wide to branch further.
constexpr int kWidestBranchingRow = 5;
// After this many nodes with no branch there is one.
constexpr int kLongestCorridor = 3;

// Counts the unbranched nodes above this one, from its parent up to the first node with another
// number of exits or the top of the map. The node itself is not counted.
bool endsLongCorridor(const MapInfoOne_OPD& node) {
    int length = 0;
    for (const auto* above = node.parentMap; above && above->nextMap.size() == 1; above = above->parentMap)
        ++length;
    return length >= kLongestCorridor;
}

bool spansNextTownRow(const MRS_GroupOne_OPD& group) {
    const int row = NextTargetNY();
    // With no town due the row is -1, which lies in no group whose rows start at 0 or later.
    return row >= group.firstMap()->mapIcoInfoData.ny && row <= group.lastMap()->mapIcoInfoData.ny;
}

} // namespace

void MRSMake_NextGroupTimes(const MapInfoOne_OPD& baseMap, int& nextTimes) {
    const MapBonusType type = baseMap.groupOPD->mapBonusType;
    // One draw serves every kind of group, whichever branch follows.
    const float draw = engine::random().value();
    if (type == MapBonusType::Hard1 || type == MapBonusType::Bonus || type == MapBonusType::Hard2) {
        nextTimes = draw < 0.85f ? 3 : 2;
    } else if (draw < 0.8f) {
        // 65% give 2 and 15% give 3. The other 20% keep the caller's number, except that a 1 at
        // the end of a long corridor becomes 2.
        nextTimes = draw < 0.65f ? 2 : 3;
    } else if (nextTimes == 1 && endsLongCorridor(baseMap)) {
        nextTimes = 2;
    }
    // Comes last so that it overrides all of the choices above, the corridor's forced branch
    // included.
    if (baseMap.groupOPD->worldType->GetBattleMapSideTimes(baseMap, 0) > kWidestBranchingRow) nextTimes = 1;
}

void MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD& baseMap, int& nextTimes, bool& isTown) {
    // Only group 0 is forced to be a town; for others both references stay as they were.
    if (baseMap.groupOPD->groupNum != 0) return;
    nextTimes = 2;
    isTown = true;
}

bool MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD& baseMap) {
    const MRS_GroupOne_OPD& group = *baseMap.groupOPD;
    return MapRootSystemMana::IsNormalWorld(group.worldType) &&
           (group.GetNextTownTimes() > 0 || spansNextTownRow(group));
}

bool MRSMake_NextGroupTimesAndIsTown_StageClear(const MapInfoOne_OPD& baseMap) {
    // True only while the clear count is exactly 1, so neither before the first clear nor after a
    // second.
    return baseMap.clearTimes() == 1 && MapRootSystemMana::IsNormalWorld(baseMap.groupOPD->worldType) &&
           spansNextTownRow(*baseMap.groupOPD);
}

int NextTargetNY() {
    const MapInfoOne_OPD* town = MapRootSystemMana::GetMaxNYTown();
    return town ? GetNextTargetNY(town->mapIcoInfoData.ny) : -1;
}

int GetNextTargetNY(int ny) {
    // Strictly beyond `ny`: 8 gives 9, 9 gives 22, and 499 gives -1.
    const auto next = std::ranges::upper_bound(targetNYA, ny);
    return next == std::end(targetNYA) ? -1 : *next;
}

} // namespace GameConst_MRS

namespace GameConst_Town {
namespace {

constexpr int kArenaTown = 0;
constexpr int kTempleTown = 1;
constexpr int kFirstLevelWithChanceBlacksmith = 5;
constexpr curve::Step<int> kLeastBlacksmithLevel[] = {{0, 2}, {25, 3}, {40, 4}, {80, 6}};

} // namespace

bool IsKaziya(const MapInfoOne_OPD& info) {
    const int town = info.GetTownNumber();
    if (town == kArenaTown) return true;
    // These towns return before a section is opened; the remaining ones have a blacksmith in 33%
    // of cases.
    if (town == kTempleTown || info.GetMapBaseLV(false) < kFirstLevelWithChanceBlacksmith) return false;
    const auto section = info.RandInRandOKFixStart(rules::kBlacksmithSeed);
    return QVRRandom::chance(0.33f);
}

int KaziyaLV(const MapInfoOne_OPD& info) {
    const int baseLV = info.GetMapBaseLV(true);
    const auto section = info.RandInRandOKFixStart(rules::kBlacksmithLevelSeed);
    const int levelsPerRank = baseLV >= 50 ? engine::random().range(14, 19) : engine::random().range(17, 21);
    // The table sets a floor under the drawn rank. Level 60 with 15 levels per rank gives 60 / 15
    // + 1 = 5, above the floor of 4; level 45 with 20 gives 3 and is raised to 4.
    return std::max(baseLV / levelsPerRank + 1, valueAt(baseLV, kLeastBlacksmithLevel));
}

bool IsByouin(const MapInfoOne_OPD& info) {
    // Every town number but the arena's qualifies, so a town has one or the other, never both.
    return !IsTougizyou(info);
}

bool IsTougizyou(const MapInfoOne_OPD& info) {
    return info.GetTownNumber() == kArenaTown;
}

bool IsSinden(const MapInfoOne_OPD& info) {
    return info.GetTownNumber() == kTempleTown;
}

} // namespace GameConst_Town
