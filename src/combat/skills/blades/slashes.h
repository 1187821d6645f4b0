// The two skills that cut round the hero: a combo (rengeki) of six slashes, and the thousand cuts
// (senbon-giri), which hold every enemy in reach until the last cut throws them all back.
#pragma once

#include "combat/skills/skill_object.h"

class MySkill_RengekiBook_One : public SkillObject<MySkill_RengekiBook_One> {
public:
    // `angle` is in degrees.
    void ObjON(engine::Vec2 point, float angle);
    void onContact(EnemyOneMana& enemy);

    SpriteFrames spA;
};

class MySkill_RengekiBook : public SkillLauncher<MySkill_RengekiBook_One> {
public:
    void SkillON() const;
};

class MySkill_SpecialBook_One : public SkillObject<MySkill_SpecialBook_One> {
public:
    void ObjON(engine::Vec2 point, double damagePerCut);
    // Whom it has touched is cut to the end, wherever they go.
    void onContact(EnemyOneMana& enemy) { meetsFirstTime(enemy); }

    void onFrame() override;

    // More than the last cut's frame.
    SpriteFrames spA;

private:
    void cut(bool last);
    void letGo() override;

    double oneAtk = 0;
    double allFrameSumDamage = 0;
    float time = 0;
    std::size_t spnum = 0;
};

class MySkill_SpecialBook : public SkillLauncher<MySkill_SpecialBook_One> {
public:
    void SkillON_SenbonGiri(double damagePerCut) const;
};
