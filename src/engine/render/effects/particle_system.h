// Emits, moves and draws short-lived sprites. It draws only from cosmeticRandom(), needs no renderer to run,
// and is emptied and stopped by being switched off.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_style.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleStyle emitted = {}, int drawOrder = 0);

    // May be changed at any time.
    ParticleStyle style;
    bool playOnEnable = false;

    // These four take in the systems on the active nodes below, so that several make one effect.

    // Starts the cycle anew. Its first particles come at the end of this frame's callbacks, so the node and
    // the style may still be set after this call.
    void play();
    // Stops emitting; the particles live on.
    void stop();
    // Removes the particles.
    void clear();
    // Emitting, waiting to, or with particles alive.
    bool isPlaying() const;

    // At once, whether or not it is playing.
    void emit(int count);
    // They may be changed.
    std::span<Particle> particles() { return particles_; }

    void onEnable() override;
    void onAfterFrame() override;
    void onDisable() override;
    void draw(Batcher& batcher) override;

private:
    Particle newParticle() const;
    void moveParticles(float seconds);
    void runCycle(float seconds);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float sincePlay_ = 0;
    float owed_ = 0; // the part of a particle that the rate has not yet paid out
};

} // namespace engine
