// Two thin controls over particle effects.
#pragma once

#include "engine/render/effects/particle_system.h"

// An effect that Play starts only between SuperPlay and SuperStop.
class ParticleW : public engine::Component {
public:
    engine::ParticleSystem* ps = nullptr;

    void SuperPlay();
    void SuperStop();
    void Play();
    void Stop() { ps->stop(); }

private:
    bool isSuper_ = false;
};

// The portal from which swords rain: three systems that are timed together.
class QVR_SoftPortalGold : public engine::Component {
public:
    using System = engine::ParticleSystem;

    System* m1 = nullptr;
    System* m2 = nullptr;
    System* m3 = nullptr;

    void SetDuration(float duration);
    void SetStartDelay(float startDelay);

    static void SetDuration(System& p, float duration) { p.style.duration = duration; }
    static void SetStartDelay(System& p, float startDelay) { p.style.startDelay = startDelay; }
    // The one colour that every particle starts with.
    static void SetColor(System& p, engine::Color c);
    static void SetColor(System& p, const engine::ColorOverLife& c) { p.style.colorOverLife = c; }
};
