// How skills choose, hit and remember enemies.
#pragma once

#include "battle/enemies/enemy_pool.h"

namespace engine {
class Collider;
}

namespace skill {

// One life of an enemy. Enemies are pooled, so a plain pointer would follow the object into its next.
class EnemyRef {
public:
    EnemyRef(EnemyOneMana* enemy = nullptr) : enemy_(enemy), life_(enemy ? enemy->currentHashID : 0) {}

    // Null once it has begun to die.
    EnemyOneMana* living() const {
        return enemy_ && enemy_->currentHashID == life_ && enemy_->IsLIFE() ? enemy_ : nullptr;
    }
    // The object, whatever has become of it.
    EnemyOneMana* object() const { return enemy_; }

    friend bool operator==(const EnemyRef&, const EnemyRef&) = default;

private:
    EnemyOneMana* enemy_;
    int life_;
};

enum class Walk { On, Stop };

// Visits the living in the order of their list, until `visit` answers Stop. It may kill them.
template <class Visit>
void walkLiving(Visit visit) {
    const auto& living = EnemyMana_CommonType::inst->GetEnemyLifeList();
    for (std::size_t i = 0; i < living.size(); ++i) {
        if (living[i]->IsLIFE() && visit(*living[i]) == Walk::Stop) return;
    }
}

// The first living enemy that passes `test`, or null.
template <class Test>
EnemyOneMana* firstLiving(Test test) {
    EnemyOneMana* found = nullptr;
    walkLiving([&](EnemyOneMana& enemy) {
        if (test(enemy)) found = &enemy;
        return found ? Walk::Stop : Walk::On;
    });
    return found;
}

bool touchesCircle(const EnemyOneMana& enemy, engine::Vec2 center, float radius);
// The living enemy that a collider belongs to, or null.
EnemyOneMana* livingEnemyOf(const engine::Collider& collider);

// Any enemy in play, or null.
EnemyOneMana* anyEnemy();
// The feet of `enemy`; with none, some point in the middle part of the field.
engine::Vec2 aimAt(const EnemyOneMana* enemy);
engine::Vec2 middleOf(const EnemyOneMana& enemy);

// A skill's hit with the usual knock-back and number.
void strike(EnemyOneMana& enemy, double damage);

// The unit vector at an angle in radians.
engine::Vec2 heading(float radians);

} // namespace skill
