// One shot of an enemy's. It waits for its turn, flies straight, and ends on the guarded sword, past it,
// on the hero's sword, or with the battle.
#pragma once

#include "battle/enemies/enemy_gauge.h"
#include "shell/loop/pools.h"

#include <span>

namespace engine {
class Collider;
}
class EnemyDamageEffectMana;
class EnemyData_OnPlayerData;

// What the launcher settles about a shot.
struct ShotOrder {
    const EnemyData_OnPlayerData* shooter = nullptr;
    std::span<const engine::Sprite* const> frames;
    engine::Color color;
    float size = 1;
    engine::Rect hitBox{};
    float slowness = 1; // the factor on its time of flight
    double damage = 0;

    float delay = 0;
    engine::Vec2 from{};
    engine::Vec2 target{};
    bool misses = false;
    // With no `hpm` it breaks at the first hit.
    double hp = 0;
    double hpm = 0;
};

class EnemySkill_Attack11_One : public PoolObjMana<EnemySkill_Attack11_One> {
public:
    // Readies it, unseen until its delay is over.
    void OjbON(const ShotOrder& order);
    void UPD() override;
    // It has touched the hero's attack area.
    void onContact();
    // Shrinks away, harmless from now on.
    void StageClearOrGameOverBreak();
    // The one way back to the pool; a second call does nothing.
    void AllReturnOne() override;

    const ShotOrder& order() const { return order_; }
    // Whether the hero broke it; that holds in the pool, until its next use.
    bool wasStruckDown() const { return endHit; }

    // On a child that is turned and scaled, so that the bar stays upright.
    engine::SpriteRenderer* sr = nullptr;
    engine::Collider* boxCollider2D = nullptr;
    HitPointBar gauge;
    EnemyDamageEffectMana* hitBursts = nullptr;

private:
    bool hasHitPoints() const { return order_.hpm > 0; }
    // Launches.
    void DlayObjON();
    void dress(float radians);
    void flicker(float deltaTime);
    // Takes a hit of the hero's. True when that breaks it.
    bool Damage();
    void shatter();

    ShotOrder order_;
    float hitEnabledTimer = 0;
    float time = 0; // since its picture changed
    float moveTime = 0;
    float moveTimeM = 0;
    bool endHit = false;
    bool isStageClearOrGameOverBreak = false;
};
