// The curves that turn saved progress into levels and bonuses.
#pragma once

// The two swords that fight on their own; levels 0 to 370.
namespace GameConst_ShadowSword {

int GetLV_Gold(double exp);
// The experience at which the level after `lv` begins: 0 below level 0, and 1e25 past the last.
double GetNextExpLine(int lv);
// The attack at `plusLV` levels above that of `exp`.
float GetParame_Gold(double exp, int plusLV);

} // namespace GameConst_ShadowSword

// The gold crystal; levels 0 to 70. The forms with no argument read the saved experience.
namespace GameConst_Crystal {

int GetLV_Gold();
int GetLV_Gold(double exp);
inline int GetLV() {
    return GetLV_Gold();
}
inline int GetLV(double exp) {
    return GetLV_Gold(exp);
}
bool IsMaxLV();
// The experience at which the level after `lv` begins: 0 below level 0, and 1e25 past the last.
double GetNextExpLine_Gold(int lv);
inline double GetNextExpLine(int lv) {
    return GetNextExpLine_Gold(lv);
}
// The bonus, as a share.
float GetParame_Gold();
float GetParame_Gold(double exp);

} // namespace GameConst_Crystal

// The arena.
namespace GameConst_Tougizyou {

// The upgrade-stone bonus in percent from the saved slime-arena rank; 0 with no rank.
float GetAddKyoukasekiBairitu();
// The same for a rank as a share of all ranks, 0 being the best.
float GetAddKyoukasekiBairitu(float w);

} // namespace GameConst_Tougizyou
