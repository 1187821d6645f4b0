// Throwing knives. Each spins once where it appears, then flies straight and hits one enemy.
#pragma once

#include "combat/skills/blades/blade.h"

// What the knives of one throw share.
struct KnifeThrow {
    static constexpr int kQuick = 1;
    static constexpr int kGolden = 2;

    double atk;
    float distance;
    float seconds; // of flight
    float scale;
    // 0 spins slowly and the others quickly.
    int type = 0;
};

class MySkill_Knife_One : public Blade<MySkill_Knife_One> {
public:
    // `angle` is in radians.
    void ObjON(engine::Vec2 start, float angle, float dlayTime, const KnifeThrow& thrown);
    void UPD() override;

    // The streak behind it.
    engine::SpriteRenderer* shadowsr = nullptr;

private:
    void fly();
    void hit();
    void fadeStreak() const;

    double atk = 0;
    float timing0TimeM = 0; // the seconds until it flies
};

class MySkill_Knife : public SkillLauncher<MySkill_Knife_One> {
public:
    // A short fan toward some enemy.
    void SkillON_split(engine::Vec2 start, double atk, int count) const;
    // One after another, far, at some enemy.
    void SkillON_line(engine::Vec2 start, double atk, int count, int type) const;
    // A ring.
    void SkillON_all(engine::Vec2 start, double atk, int count) const;

private:
    void launch(engine::Vec2 tip, float angle, float drawBack, float delay, const KnifeThrow& thrown) const;
};
