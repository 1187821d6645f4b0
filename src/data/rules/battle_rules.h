// The balance of battles: how strong, fast and many the enemies become as the levels rise.
// BaseLV is a node's own level, BattleLV (or LV) the level that it is fought at, a level ending in _s that
// level times 0.01, and NY the node's row plus one. NK is knock-back. Only the rules that say so draw.
#pragma once

#include "data/tables/enemy_group_table.h"

#include <span>

class MapInfoOne_OPD;
struct EnemyBattleData_DatabaseOne;

namespace GameConst_Battle {

inline constexpr float MyScale = 1.25f;
inline constexpr float AllEnemyScale = 1.125f;

inline constexpr float WaveBoss_NK_s = 0.95f;
inline constexpr float WaveBoss_BlockNKTimes_s = 1.2f;
inline constexpr float WaveBossEnemyScale = 1.3f;

// For last bosses that are drawn from a roster.
inline constexpr float LastBoss_ATK_s = 1.5f;
inline constexpr float LastBoss_HP_s = 10;
inline constexpr float LastBoss_Speed_s = 0.875f;
inline constexpr float LastBoss_NK_s = 0.75f;
inline constexpr float LastBoss_BlockNK_s = 0.85f;
inline constexpr float LastBossEnemyScale = 1.6f;

// How high air enemies fly at level 1, and the level from which they use all of the air.
inline constexpr float AirMaxH_LV1_s = 0.2f;
inline constexpr float AirMaxH_EndLV_s = 85;

// A shot's damage, and its extra speed when the hit points are gone.
inline constexpr float 弾丸攻撃倍率 = 0.72f;
inline constexpr float HP0の時追加弾丸速度 = 0.15f;

// The knock-back of a sword hit, of thrown knives and the like, and of meteor swords and the like.
inline constexpr float NK_通常攻撃 = 310;
inline constexpr float NK_投げナイフなど = NK_通常攻撃 / 5.5f;
inline constexpr float NK_メテオソードなど = 100;
// How a knock-back dies away.
inline constexpr float NK_X減衰 = 0.95f;
inline constexpr float NK_Y減衰_Air = 0.82f;
inline constexpr float NK_Y減衰_Ground = 0.6f;
// Repeated hits weaken it: the count at which it is gone, the count's cap, and after how many seconds and by
// how much the count recovers.
inline constexpr float NK連続防止_NK防止数値 = 8;
inline constexpr float NK連続防止_最大 = 12;
inline constexpr float NK連続防止_回復時間 = 0.3f;
inline constexpr float NK連続防止_回復量 = 0.5f;

// The width and height of a ground enemy's jump, and the pause between jumps.
inline constexpr float GroundJump_powerX_s = 1.1f;
inline constexpr float GroundJump_powerY_s = 0.95f;
inline constexpr float GroundJump_間隔_s = 0.9f;

// The factors on every enemy, from the group's own factor.
float MapLV_ATK_s(float MapStage_ATK_s, int BaseLV, int BattleLV, float BattleLV_s, int NY);
float MapLV_HP_s(float MapStage_HP_s, int BaseLV, int BattleLV, float BattleLV_s, int NY);
float MapLV_Speed_s(float MapStage_Speed_s, int BattleLV, float BattleLV_s, int NY);
float MapLV_NK_s(float MapStage_NK_s, int LV, float LV1_s);

// The further factors on wave bosses, and the share of them that block.
float WaveBoss_ATK_s(int LV);
float WaveBoss_HP_s(int LV, int NY);
float WaveBoss_Speed_s(int LV);
float WaveBoss_BlockNK_s(int LV);

// The further factors on last bosses, and the soft cap on their attack.
float MapLV_LastBoss_ATK_s(int LV, float LV_s);
float MapLV_LastBoss_HP_s(int LV, float LV_s, int NY);
float MapLV_LastBoss_Speed_s(int BaseLV, int LV, float LV_s);
float MapLV_LastBoss_NK_s(float LV_s);
double LastATKAdjust(double lastATK);

// The share of a kind's copies that block knock-backs, from its resistance; and what the level adds (a draw).
float NK_BlockNK_s(float NK_s);
float MapLV_AdjustAddBlockNK_s(int BattleLV);
// How many of `makeTimes` copies block.
int MapLV_AdjustEnemyTimesBlockNK(float MapLV, float BlockNK_s, int makeTimes);
// The most knock-backs that one copy blocks; what an easy copy blocks; and what another does (a draw).
int MapLV_AdjustBlockNKMaxTimes(int MapLV, float NK_s, bool isWaveBoss);
int GetBlockNKEasyTimes();
int GetBlockNKTimes(int BlockNKMaxTimes);

// The normal enemies and the wave bosses that a level adds.
int MapLV_AddNormalEnemyTimes(int MapBattleTimesLV);
int MapLV_AddWaveBossTimes(const DO_Excel_MapEnemyGroup::Param& mapData, int MapBattleTimesLV);
// The last bosses that it adds: each one's in `addBoss`, and their sum.
int MapLV_AddLastBossTimes(int MapLV, std::span<int> addBoss,
                           std::span<const EnemyBattleData_DatabaseOne> bossEnemyOneA);
// Swaps two counts where needed, so that the frailest boss is at least as many as the toughest.
void favourFrailestBoss(std::span<int> counts, std::span<const EnemyBattleData_DatabaseOne> bosses);
// The bosses of each wave: two on a run's first stages, else `baseTimes`.
int AddWaveBaseTimes_LowLVSpecial(int baseTimes, const MapInfoOne_OPD& info);
// How many kinds the wave bosses are of, with an optional cap. It draws.
int AddWaveTypeTimes(int WaveBossTimes, int WaveTimes, bool Lv4Ene_WaveBossTimes = false,
                     int lv4EneTimes = 0);

// The shortest and longest seconds between shots, and the factor on a shot's time of flight.
float MapLV_EneAtkMinInterval(float MapLV);
float MapLV_EneAtkMaxInterval(float MapLV);
float MapLV_EneAtkBulletSpeed(float MapLV);

// Factors a little, more and still more away from 1. Two draws each.
float GetRandamBase1_A();
float GetRandamBase1_B();
float GetRandamBase1_C();

} // namespace GameConst_Battle
