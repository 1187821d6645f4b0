// The enemies of every battle mode: their pool, who is in play, their steps, and the searches by which
// attacks find them. Searches see only the living, measure to the feet, and prefer the earlier of equals.
#pragma once

#include "battle/enemies/enemy.h"
#include "battle/enemies/movement/air_movement.h"
#include "battle/enemies/movement/ground_movement.h"
#include "engine/core/ordered_map.h"

class EnemyData_DatabaseOne;

class EnemyMana_CommonType : public engine::Component {
public:
    using Enemies = std::vector<EnemyOneMana*>;
    using Kinds = engine::OrderedSet<const EnemyData_DatabaseOne*>;

    static inline EnemyMana_CommonType* inst = nullptr;
    static constexpr int MAXENEMY = 250;

    EnemyMana_CommonType() { inst = this; }
    ~EnemyMana_CommonType() override { inst = nullptr; }

    // Takes the kinds of the battle that begins.
    void BattleInit(const Kinds& kinds);
    // Both put every enemy away at once.
    void AllForceActiveOFF();
    void BattleSceneEnd() { AllForceActiveOFF(); }

    // A free enemy, or null when all are in play.
    EnemyOneMana* GetEneFromPool();
    // Puts a free enemy in play as that record, with the movement that it calls for.
    void SetEnemyActiveAndLifeList(EnemyOneMana& enemy, EnemyData_OnPlayerData& enemyData);
    // From an enemy, when it dies and when it has gone.
    void EnemyDead(EnemyOneMana& enemy);
    void EnemyActiveFalse(EnemyOneMana& enemy);

    // Steps the enemies in two halves, each about every fourth frame, and steers the camera.
    void UPD_CommonParent(float TimedeltaTime);
    // Moves them all, and points the arrows at those out of view.
    void FUPD_CommonParent(float TimefixedDeltaTime);

    // The killed leave this list only when it is next asked for, so a loop over it may kill.
    const Enemies& GetEnemyLifeList();
    // A copy of it, valid until the next call.
    Enemies& GetEnemyOneList_LifeOn();
    // The nearest to a point; the second only among those below that y. Null when there is none.
    EnemyOneMana* GetEnemyOne_LifeOn_NearXY(float px, float py) const;
    EnemyOneMana* GetEnemyOne_LifeOn_NearXY_LimitH(float px, float py, float limitH) const;
    // The nearest to the hero, sideways or in all, leaving out `zyogai`.
    EnemyOneMana* GetEnemyOne_LifeOn_NearPlayerX() const;
    EnemyOneMana* GetEnemyOne_LifeOn_NearPlayerX_ZyogaiFunc(std::span<EnemyOneMana* const> zyogai) const;
    EnemyOneMana* GetEnemyOne_LifeOn_NearPlayerXY_ZyogaiFunc(std::span<EnemyOneMana* const> zyogai) const;
    // The nearest sideways among those at most that high above the ground.
    EnemyOneMana* GetEnemyOne_LifeOn_LimitH_NearPlayerX(float limitH) const;
    // The box round them all; with none alive, the last such box.
    const XYWH& GetEnemyLifeAllXYWH();
    // Whether one is at a squared distance below n.
    bool IsTargetPosInEne(engine::Vec2 pos, float n) const;

    Template<EnemyOneMana> PEne;

    Kinds enemyTypeList;
    // In play, the dying too, in the order of their coming; and how many there are, in all and by kind.
    Enemies enemyActiveList;
    int enemyActiveTimes = 0;
    engine::OrderedMap<const EnemyData_DatabaseOne*, int> enemyTypeActiveTimes;

private:
    void stepHalf(std::size_t first, float& gathered);
    void steerCamera() const;

    Enemies poolEnemy;
    PoolParentClassMana<EnemyMoveGround> enemyMoveGroundPool;
    PoolParentClassMana<EnemyMoveAir> enemyMoveAirPool;

    Enemies enemyLifeList;
    Enemies enemyLifeList_DeleteFlag;
    Enemies tempEnemyOneList;
    XYWH tEnemyLifeAllXYWH;
    bool updEnemyLifeAllXYWH = true;

    // The even half starts ahead, so that the two never fall on one frame.
    float updDeltaTime1 = 0;
    float updDeltaTime2 = 0.03f;
    float updDeltaTime_EneX = 0;
};
