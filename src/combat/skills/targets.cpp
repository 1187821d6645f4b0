/*
 * Answers the skills' questions about enemies, such as who is touched, whom to aim at and where,
 * and passes their hits on to the general skill attack. It keeps no state of its own.
 */
#include "combat/skills/targets.h"

#include "battle/field_geometry.h"
#include "combat/hits.h"
#include "engine/physics/collider.h"
#include "shell/util/random.h"

#include <cmath>

using engine::Vec2;

namespace skill {

bool touchesCircle(const EnemyOneMana& enemy, Vec2 center, float radius) {
    return QVRMath::Hit_MaruMaru(enemy.GetXYRA(), center.x, center.y, radius);
}

EnemyOneMana* livingEnemyOf(const engine::Collider& collider) {
    // The collider may sit on a child, so the search goes up through the parents. EnemyRef accepts
    // a null result and living() then gives null.
    return EnemyRef(collider.node().getInParents<EnemyOneMana>()).living();
}

EnemyOneMana* anyEnemy() {
    const auto& inPlay = EnemyMana_CommonType::inst->enemyActiveList;
    // The random pick needs at least one element, hence the test.
    return inPlay.empty() ? nullptr : QVRRandom::GetAryRand(inPlay);
}

Vec2 aimAt(const EnemyOneMana* enemy) {
    if (enemy) return enemy->TF.worldPosition();
    const float x = Config::GetMapPosX(engine::random().range(-0.8f, 0.8f));
    return {x, Config::GetMapPosY(engine::random().range(0.2f, 0.8f))};
}

Vec2 middleOf(const EnemyOneMana& enemy) {
    // An enemy 80 high is aimed at 40 above its feet.
    return enemy.TF.worldPosition() + Vec2(0, enemy.enemySizeH / 2);
}

void strike(EnemyOneMana& enemy, double damage) {
    ColliderFuncMyMana::GeneralSkillATK(enemy, damage, 1, 1, 1);
}

Vec2 heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace skill
