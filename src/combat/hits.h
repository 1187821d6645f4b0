// Every hit that the hero's side deals: its damage, its knock-back, and the number, sparks and shake that
// show it. Enemies are always thrown away from the guarded sword.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class EnemyDamageEffectMana;
class EnemyOneMana;

class ColliderFuncMyMana : public engine::Component {
public:
    static inline ColliderFuncMyMana* inst = nullptr;

    ColliderFuncMyMana() { inst = this; }
    ~ColliderFuncMyMana() override { inst = nullptr; }

    // The hit window opens, which rolls for a critical swing, and closes.
    void EneHitColliderStart();
    void EneHitColliderEnd() { isCriticalCollider = false; }

    // A hit of the hero's sword. An enemy may take it after the window has closed, so it passes what
    // isCriticalCollider was at the contact.
    void eneHitFunc(EnemyOneMana& enemyC, bool critical) const;
    // A hit of the shadow sword 0 or 1.
    void eneHitFuncAuto(EnemyOneMana& enemyC, int num) const;

    // A skill's hit, with factors on the knock-back and on the number's size.
    static void GeneralSkillATK(EnemyOneMana& enemyC, double dame, float powerX_s, float powerY_s,
                                float damaeText_s);
    // One hit of a series, in which the enemy can neither move nor die until the `last`.
    static void LockDamage(EnemyOneMana& enemyC, double dame, bool last, float nockPower_s);
    // The meteor sword's impact on everything within an upright ellipse about its centre (tyusin).
    static void meteoSordHit(engine::Vec2 tyusin, double dameMax, float hitRange);
    // The barrier pushes every enemy away, and does no damage.
    static void baria(float skillpoewr);

    // The open window is a critical swing.
    bool isCriticalCollider = false;

    // The hit window's node, from which a sword's knock-back comes.
    const engine::Node* kougekiHaniTF = nullptr;
    EnemyDamageEffectMana* enemyDamageEffectMana = nullptr;
};
