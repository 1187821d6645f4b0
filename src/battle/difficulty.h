// Adaptive difficulty: the more the guarded sword has suffered in this battle, the kinder the enemies are.
// It is set up for each battle and holds until the next.
#pragma once

namespace StatBattleDataMana {

inline int MapBaseLV = 0;
// The share of the air that flying enemies may use at this level, and harder and lighter forms of it.
inline float MoveTypeAirAdjustMaxH = 1;
inline float MoveTypeAirAdjustMaxH_Hard = 1;
inline float MoveTypeAirAdjustMaxH_Light = 1;
inline float MoveTypeAirAdjustMaxH_LightLight = 1;

// `hpm` is the hero's maximum hit points.
void SetLV(int baseLV, int battleLV, double hpm);
// Takes all the damage that the sword has suffered in this battle.
void SetDamageW(double DamageHP);

// Factors on a flying enemy's speed, the time between jumps, a jump's length, the time between attacks, and
// an attack's wind-up.
float EneAirSpeed_s();
float EneJumpTime_s();
float EneJumpingTime_s();
float EneAtkTime_s();
float EneStartATKAnimeTime_s();

// Added to the chance that an enemy misses (hazusu), and to the hero's chance of a critical hit.
float EneHazusu_s();
float AddCritical_s();

// How far a damage roll may exceed the enemy's attack.
double EneAtkPlusRangeLimit();
// What an attack of that strength takes off a guarded sword with that defence: 2 at least. It draws.
double rollSwordDamage(double attack, double defence);
// Which adjustment (tyosei), 0 to 3, the enemies' aim at the guarded sword gets.
int IsHitMapSordTyosei();

} // namespace StatBattleDataMana
