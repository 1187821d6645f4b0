// What the battle's modes share. A mode exists while its node is switched off, and runs only while it is on.
#pragma once

#include "engine/scene/component.h"

class BattleMainUI;
class EnemyOneMana;
class MapSordObj;

class BattleMode : public engine::Component {
public:
    // Starts the opening and the music, once the screen has faded in.
    virtual void BattleAnimeManaStart() = 0;
    // Puts the actors away.
    static void BattleManaEnd();
    // The developers' way to the battle's end.
    virtual void Debug_Clear() = 0;

protected:
    static void readyHeroAndCamera();
    static void readySkills();
};

// A mode in which enemies attack the guarded sword, whose hit points and defence are the hero's.
class DefenceMode : public BattleMode {
public:
    void DamageMapSord_CommonChild(double damege);
    virtual void DeadEnemy_CommonChild(EnemyOneMana& enemy) = 0;
    float GetCurrentBattleHP_s_CommonChild() const { return static_cast<float>(HP / HPM); }
    bool IsHP0_CommonChild() const { return HP <= 0; }

    double HP = 1;
    double HPM = 1;
    // Enemies spawned, which the spawner counts, and enemies killed.
    int addEnemyTimes = 0;
    int enemyDeadTimes = 0;

    MapSordObj* mapSordObj = nullptr;
    BattleMainUI* battleMainUI = nullptr;

protected:
    // Zeroes the counts and gives the sword that share of the hero's hit points.
    void readySword(double share);
    // Adds this frame to `playTime` and to the time toward the next crystal.
    static void countPlayTime(float& playTime);
    // Decides the battle as won and takes the enemies and their shots off the field.
    static void stopAsCleared();

    virtual void onSwordHurt() {}
    virtual void onSwordBroken() = 0;

private:
    double Def = 0;
};
