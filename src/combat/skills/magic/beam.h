// One laser's beam: where it points and what it does, and apart from that how it is drawn.
#pragma once

#include "combat/skills/targets.h"
#include "engine/core/color.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
} // namespace engine
class MySkill_RazerBeam;

struct BeamShot {
    MySkill_RazerBeam* generalMana;
    // Null sends it harmlessly toward an edge of the field.
    EnemyOneMana* target;
    // Over its whole life.
    double atk;
    float seconds;
    float scale;
};

class Beam {
public:
    struct Kind {
        float width = 0; // at a scale of 1
        float knockBack = 0;
        // How much harder its origin is thrown back when the target is close.
        float closeRecoil = 0;
    };

    void start(const BeamShot& shot, engine::Vec2 origin, const Kind& beamKind);
    // One frame. False once its time is up.
    bool step();
    // Gives its target up. It goes on pointing where that was.
    void release();

    engine::Vec2 origin() const { return startPos; }
    engine::Vec2 tip() const;
    // It opens and closes in a tenth of a second.
    float width() const;
    float age() const { return sumTime; }

private:
    void tick();
    void follow();
    void recoil();

    MySkill_RazerBeam* generalMana = nullptr;
    Kind kind;
    float beamWidthMax = 0;
    engine::Vec2 startPos{};
    float startPosAnimeTimer = 0; // since the origin last trembled

    skill::EnemyRef targetEne;
    bool isEneOn = false; // it was given a target
    float enemyMinSizeWH = 0;
    engine::Vec2 lastEnePos{};
    engine::Vec2 lastCosSin{};

    // The seconds lived and left.
    float sumTime = 0;
    float timer = 0;
    // The seconds to the next tick and between ticks, a tick's damage, and the ticks left.
    float atkTimer = 0;
    float oneATKTime = 0;
    double oneATK = 0;
    int atkTimes = 0;
};

struct BeamLook {
    // Two pictures that repeat along it: a body that covers what is behind, and a light over that.
    const engine::Sprite* body = nullptr;
    const engine::Sprite* light = nullptr;
    // The share of the beam's width that they take.
    float width = 1;
    // Pictures a second.
    float scrollSpeed = 7;
    // Of the flares at its ends and of its sparks.
    engine::Color glow;
};

class BeamView : public engine::Component {
public:
    void dress(const BeamLook& look, const Beam& beam);
    void show(const Beam& beam) const;

    engine::LineRenderer* body = nullptr;
    engine::LineRenderer* light = nullptr;
    engine::SpriteRenderer* beamStart = nullptr;
    engine::SpriteRenderer* beamEnd = nullptr;
    engine::ParticleSystem* sparks = nullptr;

private:
    BeamLook look_;
};
