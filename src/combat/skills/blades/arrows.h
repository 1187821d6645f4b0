// Magic arrows, shot straight at the enemy nearest the hero or lobbed (yamanari) onto the ground about it.
#pragma once

#include "combat/skills/blades/blade.h"

namespace engine {
class ParticleSystem;
}

enum class ArrowColor { Blue, Ice, Rose, Dark, Gold };

// What the arrows of one volley share.
struct ArrowKind {
    double atk = 0;
    // How many enemies each may hit.
    int hits = 1;
    ArrowColor color = ArrowColor::Blue;
    float scale = 1;
    // How strongly it steers on its way down; below 0 it does not.
    float homing = -1;
};

class MySkill_MagicBow_One : public Blade<MySkill_MagicBow_One> {
public:
    // `index` is its place in the volley, which sets its delay.
    void ObjON(engine::Vec2 start, engine::Vec2 target, int index, const ArrowKind& arrow, bool lobbed);
    void UPD() override;

    SpriteFrames spA;
    // The flash in which it appears (syutugen).
    SpriteFrames syutugenEffectSpA;
    engine::ParticleSystem* sparks = nullptr;
    // Behind a dark arrow, which would be lost in a cave without it.
    engine::SpriteRenderer* glow = nullptr;

private:
    enum class Phase { Waiting, Appearing, Leaving, Armed };

    void advancePhase();
    void flash() const;
    void fly();
    void HominguUPD();
    void hit();
    void SetColor() const;

    ArrowKind kind;
    bool isYamanari = false;
    int makeNum = 0;
    int hitTimes = 0;
    Phase timingMode = Phase::Waiting;
    float maxPlusH = 0; // the height of its arc above the straight line
    float colorOffSetTime = 0;

    skill::EnemyRef hominguEneOne;
    float hormingOffSetX = 0;
    float hormingTime = 0;
};

class MySkill_MagicBow : public SkillLauncher<MySkill_MagicBow_One> {
public:
    void SkillON(engine::Vec2 start, int count, const ArrowKind& kind) const;
    void SkillON_Yamanari(engine::Vec2 start, int count, const ArrowKind& kind) const;
};
