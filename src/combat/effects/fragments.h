// The bursts of fragments (hahen) into which enemy shots break.
#pragma once

#include "engine/render/effects/particle_system.h"
#include "shell/loop/pools.h"

class ParticleSystemMana : public engine::Component {
public:
    static inline ParticleSystemMana* inst = nullptr;

    ParticleSystemMana() { inst = this; }
    ~ParticleSystemMana() override { inst = nullptr; }

    // Plays a burst, whose style.startColor the caller may still set. Null when the quality allows no more.
    engine::ParticleSystem* StartHahen(float x, float y, float size_s);

    Template<engine::ParticleSystem> hahenPS;

private:
    engine::ParticleSystem* idleOrNewBurst();

    std::vector<engine::ParticleSystem*> hahenPSList;
};
