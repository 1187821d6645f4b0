// How the route map branches, where towns fall due, and what a town has to offer.
#pragma once

class MapInfoOne_OPD;

namespace GameConst_MRS {

// Draws how many groups follow that of `baseMap`. `nextTimes` comes in holding the default.
void MRSMake_NextGroupTimes(const MapInfoOne_OPD& baseMap, int& nextTimes);
// The first group of a world leads to a town and two more groups; for any other nothing is changed.
void MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD& baseMap, int& nextTimes, bool& isTown);
// Whether the node's group leads to a town, or must.
bool MRSMake_NextGroupTimesAndIsTown(const MapInfoOne_OPD& baseMap);
// Whether a town must be made after the node's group, now that the node has had its first clear.
bool MRSMake_NextGroupTimesAndIsTown_StageClear(const MapInfoOne_OPD& baseMap);
// The row at which the next town is due, after the deepest town or after row `ny`; -1 when there is none.
int NextTargetNY();
int GetNextTargetNY(int ny);

} // namespace GameConst_MRS

namespace GameConst_Town {

// Whether the town has a blacksmith, and the blacksmith's level.
bool IsKaziya(const MapInfoOne_OPD& info);
int KaziyaLV(const MapInfoOne_OPD& info);
// Whether it has a hospital, the arena, the temple.
bool IsByouin(const MapInfoOne_OPD& info);
bool IsTougizyou(const MapInfoOne_OPD& info);
bool IsSinden(const MapInfoOne_OPD& info);

} // namespace GameConst_Town
