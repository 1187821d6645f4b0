// Runes burst out of the ground and throw enemies up: a dark one under the enemy nearest the hero, and a
// golden one where a mine is set off.
#pragma once

#include "combat/skills/skill_object.h"

namespace engine {
class Collider;
class ParticleSystem;
} // namespace engine

class MySkill_DarkRune_One : public SkillObject<MySkill_DarkRune_One> {
public:
    // Of what it hits, at a scale of 1.
    static constexpr float kWidth = 76;
    static constexpr float kHeight = 150;

    // Dark, under the nearest enemy that it can reach, or else at `x`.
    void ObjON(float x, double attack, float scale);
    // Golden.
    void ObjON_FixPos(float x, double attack, float scale);
    void UPD() override;
    void onContact(EnemyOneMana& enemy);

    SpriteFrames spA;
    engine::Collider* boxCol2d = nullptr;
    // The light behind it and the embers that it throws.
    engine::ParticleSystem* glow = nullptr;
    engine::ParticleSystem* embers = nullptr;

private:
    void rise(float x, double attack, float scale, engine::Color color, engine::Color light);

    double atk = 0;
    float hitH = 0;
    float time = 0;        // that this frame has shown
    std::size_t spnum = 0; // the next frame
};

class MySkill_DarkRune : public SkillLauncher<MySkill_DarkRune_One> {
public:
    void SkillON(float x, double atk, float scale) const { take().ObjON(x, atk, scale); }
    void SkillON_FixPos(float x, double atk, float scale) const { take().ObjON_FixPos(x, atk, scale); }
};

// A mine waits on the ground until an enemy comes near or the battle ends.
class MySkill_GroundTrap_One : public SkillObject<MySkill_GroundTrap_One> {
public:
    // The attack and the scale are its rune's.
    void ObjON(engine::Vec2 start, double attack, float runeScale);
    void UPD() override;

    const MySkill_DarkRune* _MySkill_DarkRune = nullptr;

private:
    bool isTouched() const;
    void blast();

    bool isHitOK = false; // armed
    double atk = 0;
    float scale = 1;
    float time = 0;
    float AnimeTime1 = 0; // since it last wiggled
};

class MySkill_GroundTrap : public SkillLauncher<MySkill_GroundTrap_One> {
public:
    // Tosses a mine to either side of the hero.
    void SkillON(double atk, float scale) const;
};
