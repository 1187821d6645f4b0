// One enemy of one battle, before it is spawned: its kind, its strength, its random quirks and what it
// carries.
#pragma once

#include "engine/core/color.h"

#include <string>

class EnemyData_DatabaseOne;
class GetBattleReward;

class EnemyData_OnPlayerData {
public:
    // The values of `srOutLine`.
    static constexpr int kNoOutline = 0;
    static constexpr int kLastBossOutline = 1;
    static constexpr int kWaveBossOutline = 2;

    // Takes away what it carries.
    void Init();

    // The factors on the kind's attack and hit points: the level's times the stage bonus's.
    void SetATK_x(float lv, float mapEach) { lvAndMapEach_atk_x = lv * mapEach; }
    void SetHPM_x(float lv, float mapEach) { lvAndMapEach_hpm_x = lv * mapEach; }
    float GetATK_x() const { return lvAndMapEach_atk_x; }
    float GetHPM_x() const { return lvAndMapEach_hpm_x; }
    float lv_speed_x() const { return ilv_speed_x; }
    // Also sets the two jump factors, for which `baseData` must be set.
    void set_lv_speed_x(float speed);
    // Splits a movement code into its pattern and its four digits.
    void setMoveType(int mt);

    // Its random strength, and its random pace, each taking effect by the share x.
    float GetRandomPower(float x) const { return 1 - x + randomPower * x; }
    float GetRandomPowerMove(float x) const { return 1 - x + randomPowerMove * x; }
    // The same, with a slow pace taking effect only by the further share `mainasuX`.
    float GetRandomPowerMove2(float x, float mainasuX) const;
    // Whether it is slow enough to halt on its way.
    bool IsMoveMidStop() const;
    // The scale that it is drawn at.
    float GetSrScaleAndRand() const;
    std::string LogData1() const;

    const EnemyData_DatabaseOne* baseData = nullptr;
    engine::Color color;
    GetBattleReward* getBattleRewardOne = nullptr;
    int getBattleCoin = 0;
    int left_right = 1;       // the side that it comes from, 1 or -1
    float addOut_addWarp = 0; // 1 when it warps in
    int blcokNKTimes = 0;     // the knock-backs that it blocks; -1 for a last boss that blocks
    float lv_jmpspe_x = 1;    // on the speed of its jumps
    float lv_jmpspe_x_m = 1;  // on the time that they take
    float lv_knockBack_x = 1;
    float randomPower = 1;
    float randomPowerMove = 1;
    float randomOtherParameterEnemyMove = 0; // 0 to 1
    float srScale = 1;
    int srOutLine = kNoOutline;
    int addTobidasiPos = 0; // spawn cell, 0 to 9
    int Ground_Air = 0;     // 1 when it flies
    int MoveType1 = 0;      // the pattern
    int MoveType2 = 0;
    int MoveType3 = 0;
    int MoveType4 = 0;
    int MoveType5 = 0;

private:
    float lvAndMapEach_hpm_x = 1;
    float lvAndMapEach_atk_x = 1;
    float ilv_speed_x = 1;
};
