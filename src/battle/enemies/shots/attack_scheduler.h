// Decides when an enemy begins a ranged attack. One timer runs for the whole field and one for each kind
// that shoots, the faster the more shooters there are.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class BattleData_OnPlayerData;
class EnemyData_DatabaseOne;
class EnemyOneMana;
class EnemySkill_Attack11;

class EnemyAttackMana : public engine::Component {
public:
    static inline EnemyAttackMana* inst = nullptr;

    EnemyAttackMana() { inst = this; }
    ~EnemyAttackMana() override { inst = nullptr; }

    // For a normal battle and for the arena, once the enemy pool knows the battle's kinds.
    void BattleInit(const BattleData_OnPlayerData& battleData);
    void BattleInit();
    // Also steps the shots.
    void UPD();

    // From an enemy whose wind-up has ended. Muteki shots have hit points.
    void EnemyATK(const EnemyOneMana& ene, bool isMuteki);
    // Lets the kind wind up for such shots again.
    void MutekiOff(const EnemyData_DatabaseOne* kind);
    // The factor on a shot's time of flight; larger while the guarded sword is hurt.
    float GetMapLV_BulletSpeed_s() const;

    // The first two shrink every shot away; the last puts them away at once.
    void BattleClearON();
    void BattleGameOverON();
    void BattleSceneEnd();

    EnemySkill_Attack11* enemySkill_Attack11 = nullptr;

private:
    struct Timer {
        float time = 0;
        float rate = 1;
    };
    struct ShootingKind {
        const EnemyData_DatabaseOne* kind;
        Timer timer;
        bool mutekiOneSeigen = false; // one of them is winding up for shots with hit points
    };

    void setUp(int level);
    void recount();
    // When the timer has passed `interval`, an enemy (of that kind, if given) starts; its kind is returned.
    ShootingKind* runTimer(Timer& timer, float interval, const EnemyData_DatabaseOne* onlyKind);
    ShootingKind* find(const EnemyData_DatabaseOne* kind);

    float eneAtkMinInterval = 1;
    float EneAtkMaxInterval = 1;
    float MapLV_BulletSpeed_s = 1;
    Timer fieldTimer_;
    std::vector<ShootingKind> atkEnemyTypeList;
    float addCheckTime = 0;   // since the last recount
    float eneTypeSumTime = 0; // since the timers last ran
};
