// Turns an enemy's attack into a volley of shots, each aimed at the guarded sword or just over it.
#pragma once

#include "battle/enemies/shots/shot.h"

class EnemyOneMana;

class EnemySkill_Attack11 : public engine::Component {
public:
    // Ono is an axe, and yurei a ghost.
    enum class AtkType { Knife, Sword, SmallBall, Bow, Ono, Yurei, Fire, Beam };

    // The kind of shot that the first two digits of an attack code stand for.
    static AtkType typeOf(int code);

    // With `isMuteki` the first few shots have hit points.
    void SkillON_Attack11(const EnemyOneMana& ene, bool isMuteki) const;
    static void AllBreak();

    Template<EnemySkill_Attack11_One> attack11_ObjCP;
};
