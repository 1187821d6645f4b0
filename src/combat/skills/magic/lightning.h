// Lightning strikes the ground about the hero. Each bolt hurts all in its column five times over.
#pragma once

#include "combat/skills/skill_object.h"

class MySkill_Lightning_One : public SkillObject<MySkill_Lightning_One> {
public:
    // `atk` is the damage of all its ticks together.
    void ObjON(float x, double totalAtk, float size, int type, SpriteFrames frames);
    void UPD() override;

private:
    void tick();

    SpriteFrames spA;
    float w = 0; // of its column
    double atk = 0;
    float animeTime = 0;
    // The seconds since the last tick and between ticks, and the ticks done.
    float atkTime = 0;
    float atkTimeMax = 0;
    int atkTimes = 0;
};

class MySkill_Lightning : public SkillLauncher<MySkill_Lightning_One> {
public:
    // Types 0 and 1 strike left and right of `x` by turns; any other spreads outward in pairs.
    void SkillON(float x, double atk, int count, float size, int type);
    // Lets the bolts fall that are due.
    void UPD();
    void BattleSceneEnd() { waitList.clear(); }

    // The frames of each type.
    std::array<SpriteFrames, 3> spA;

private:
    struct WaitOne {
        float x;
        int type;
        int atk;
        float size;
        double nextGeneTime;
    };

    void Generation(const WaitOne& bolt) const;

    std::vector<WaitOne> waitList;
};
