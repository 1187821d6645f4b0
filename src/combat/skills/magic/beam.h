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
    // The way from the origin to the target, a unit long.
    engine::Vec2 heading() const { return lastCosSin; }
    // It opens and closes in a tenth of a second.
    float width() const;
    float fullWidth() const { return beamWidthMax; }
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
    // Pictures that repeat along it: a body that covers what is behind, and a light over that. The plain
    // laser has only a body.
    const engine::Sprite* body = nullptr;
    const engine::Sprite* light = nullptr;
    // The share of the beam's width that they take.
    float width = 1;
    // Pictures a second.
    float scrollSpeed = 7;
    // Of the flares at its ends.
    engine::Color glow;
};

// The plain laser: one line, with a flare at each end.
class BeamView : public engine::Component {
public:
    void dress(const BeamLook& look, const Beam& beam);
    void show(const Beam& beam) const;

    engine::LineRenderer* line = nullptr;
    engine::SpriteRenderer* beamStart = nullptr;
    engine::SpriteRenderer* beamEnd = nullptr;
    // The length of the field that one picture spans, whatever its own size.
    float textureLengthScale = 90;

private:
    BeamLook look_;
};

// The greater lasers, all of particles. Two streams of them stand at the origin, each particle stretched as
// far as the end: a body that covers and a light that adds. Its node turns the way the beam points, and the
// streams' layer is scaled to the beam's width, so that it opens and closes with it. A glow marks the end.
class ParticleBeamView : public engine::Component {
public:
    void dress(const BeamLook& look, const Beam& beam);
    void show(const Beam& beam) const;

    engine::Node* scaleLayerTF = nullptr;
    engine::ParticleSystem* laser_alpha_ParticleSystem = nullptr;
    engine::ParticleSystem* laser_add_ParticleSystem = nullptr;
    engine::Node* endPointTF = nullptr;
    // Scaled to the beam's width like the streams.
    engine::ParticleSystem* endGlow = nullptr;

private:
    // The streams' particle size, as a share of the beam's width.
    float width = 1;
};
