// Spirits (seirei) gather in a ring round the hero, fly at one target and explode on the first enemy that
// they touch. The explosion hits each enemy that it reaches once.
#pragma once

#include "combat/skills/skill_object.h"

#include <optional>

namespace engine {
class ParticleSystem;
}

// Demons gather in two rings.
enum class Spirit { Small, Great, Demon };

class MySkill_SeireiBook_One : public SkillObject<MySkill_SeireiBook_One> {
public:
    // `first` is the first of its group, which chooses the target for all.
    void ObjON(engine::Vec2 home, int index, double attack, Spirit kind, MySkill_SeireiBook_One& first);
    void UPD() override;

    // The glow and the particles of each kind.
    std::array<const engine::Sprite*, 3> sra{};
    std::array<engine::ParticleSystem*, 3> psa{};

private:
    void appear(int index);
    void launch();
    engine::Vec2 GetTarget();
    void hit();
    void explode();
    void fade(float particleDelay);

    MySkill_SeireiBook_One* baseMoveOne = nullptr;
    std::optional<engine::Vec2> currentTarget;
    engine::ParticleSystem* cps = nullptr;
    Spirit type = Spirit::Small;
    double atk = 0;
    float baseScale = 1;

    bool isHitOK = false;
    bool isMoveUPD = false;
    bool firstHit = false; // it has exploded
    engine::Vec2 velocity{};
    float dtime = 0; // the share of its speed that it has reached
};

class MySkill_SeireiBook : public SkillLauncher<MySkill_SeireiBook_One> {
public:
    void SkillON(double atk, int count, Spirit kind) const;
};
