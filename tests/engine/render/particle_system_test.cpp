/*
 * Follows particle systems over time: when they emit, how many particles are alive, when they
 * count as finished and where the particles go. Styles are chosen so that the expected counts and
 * positions can be worked out by hand. The last test reads the corners handed to a Batcher and
 * needs no rendered picture.
 */
#include "engine/core/random.h"
#include "engine/render/batcher.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "support/world_test.h"

#include <glm/common.hpp>

namespace {

using namespace engine;

using Particles = WorldTest;

TEST_F(Particles, CycleWaitsEmitsAndEndsWithItsLastParticle) {
    const Random gameRandom = engine::random();
    auto& system = root.addChild("Effect").add<ParticleSystem>(
        ParticleStyle{.startDelay = 0.5f, .duration = 1, .burst = 5, .rate = 20, .lifetime = 2});
    system.play();
    runSeconds(0.4);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_TRUE(system.isPlaying());

    runSeconds(1.6);
    // Emission runs from 0.5 to 1.5 seconds: 5 at once and 20 over the second. With a lifetime of
    // 2, none has died by 2.0 seconds; the 1 is slack for frame steps.
    EXPECT_NEAR(system.particles().size(), 25, 1);
    runSeconds(1.3);
    // At 3.3 seconds the particles born near 1.5 are still alive; they die at about 3.5, and by
    // 3.6 the system is done.
    EXPECT_TRUE(system.isPlaying());
    runSeconds(0.3);
    EXPECT_FALSE(system.isPlaying());
    // Effects must leave the game's random sequence untouched, or showing one would change what
    // the game draws next.
    EXPECT_EQ(engine::random(), gameRandom);
}

TEST_F(Particles, LoopRepeatsItsBurstUpToTheCapUntilStoppedOrSwitchedOff) {
    auto& system = root.addChild("Effect").add<ParticleSystem>(
        ParticleStyle{.duration = 1, .looping = true, .burst = 4, .maxParticles = 10, .lifetime = 99});
    system.playOnEnable = true;
    runSeconds(1.5);
    // Bursts at 0 and 1 seconds give 8. The one at 2 seconds would make 12 but is cut at the cap
    // of 10, and with a lifetime of 99 none dies meanwhile.
    EXPECT_EQ(system.particles().size(), 8U);
    runSeconds(2);
    EXPECT_EQ(system.particles().size(), 10U);

    // stop() ends the emission and clear() removes the living particles; with a lifetime of 99 the
    // system would otherwise go on playing.
    system.stop();
    system.clear();
    runSeconds(2);
    EXPECT_FALSE(system.isPlaying());

    system.emit(3);
    system.node().setActive(false);
    EXPECT_FALSE(system.isPlaying());
}

// A pooled effect must not allocate when it plays, yet a few hundred of them must not each hold room for
// the cap.
TEST_F(Particles, EachStyleKeepsItsParticlesInTheRoomMadeWhenItWasBuilt) {
    const ParticleStyle styles[] = {
        {.burst = 30, .lifetime = {0.5f, 2}},
        {.duration = 3, .rate = 40, .lifetime = {0.2f, 0.7f}},
        {.duration = 0.5f, .rate = 12, .lifetime = 4},
        {.looping = true, .rate = 7, .lifetime = 0.4f},
        {.duration = 0.3f, .looping = true, .burst = 3, .rate = 10, .lifetime = {1, 1.7f}},
        {.startDelay = 0.2f, .duration = 1, .looping = true, .burst = 6, .lifetime = 1},
    };
    for (const ParticleStyle& style : styles) {
        auto& system = root.addChild("Effect").add<ParticleSystem>(style);
        system.play();
        // The address of the particle storage; if it is the same after 360 frames, the vector has
        // not had to grow.
        const Particle* const room = system.particles().data();
        std::size_t most = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            runFrames(1);
            most = std::max(most, system.particles().size());
        }
        // Works because style refers to the array element itself and not to a copy.
        const int index = static_cast<int>(&style - styles);
        EXPECT_EQ(system.particles().data(), room) << index;
        // mostAlive() has to be an upper bound, yet not a wasteful one: if 30 particles were alive
        // at the peak, it must lie between 30 and 62.
        EXPECT_LE(most, static_cast<std::size_t>(style.mostAlive())) << index;
        EXPECT_LE(static_cast<std::size_t>(style.mostAlive()), 2 * most + 2) << index;
    }
}

TEST_F(Particles, EffectPlaysItsChildrenAndIsDoneOnlyWhenTheyAre) {
    Node& effect = root.addChild("Effect");
    auto& flash = effect.add<ParticleSystem>(ParticleStyle{.burst = 1, .lifetime = 0.1f});
    auto& smoke = effect.addChild("Smoke").add<ParticleSystem>(ParticleStyle{.burst = 1, .lifetime = 1});

    flash.play();
    // Set after play() and still seen on the particle, because the burst is made when frames run.
    smoke.style.startColor = kBlack;
    runSeconds(0.5);
    EXPECT_TRUE(flash.isPlaying()) << "the smoke is still in the air";
    ASSERT_EQ(smoke.particles().size(), 1u);
    EXPECT_EQ(smoke.particles()[0].color, kBlack);
    // 1.1 seconds have passed, more than the smoke's lifetime of 1; the parent's own particle was
    // gone after 0.1.
    runSeconds(0.6);
    EXPECT_FALSE(flash.isPlaying());
}

TEST_F(Particles, FallTheSameWayInEitherSpaceUnderATurnedAndScaledNode) {
    for (const bool worldSpace : {false, true}) {
        Node& node = root.addChild("Effect");
        node.setPosition({100, 0});
        node.setRotation(90);
        node.setScale(2);
        auto& system = node.add<ParticleSystem>(ParticleStyle{
            .worldSpace = worldSpace, .lifetime = 2, .speed = 10, .direction = 90, .gravity = {0, -10}});
        system.emit(1);
        runSeconds(1);
        const Vec2 position = system.particles()[0].position;
        // World space particles already hold world positions; the others are relative to the node
        // and must be converted before comparing.
        const Vec2 inWorld = worldSpace ? position : node.toWorld().point(position);
        // Direction 90 is up in the node; turned by 90 degrees and doubled, the speed 10 becomes
        // 20 to the left, so x = 100 - 20. Gravity is doubled but not turned: half of 20 over one
        // second gives y = -10. The tolerance allows for frame steps.
        EXPECT_LT(length(inWorld - Vec2(80, -10)), 0.5f) << worldSpace;
    }
}

// A beam is one particle that stands still, stretched from its pivot along its rotation.
TEST_F(Particles, AStretchedParticleThatStandsStillLiesAlongItsRotation) {
    Sprite beam = *whiteSprite();
    beam.size = {10, 4};
    beam.pivot = {0, 0.5f};
    Node& node = root.addChild("Beam");
    node.setPosition({100, 50});
    node.setRotation(90);
    auto& system = node.add<ParticleSystem>(
        ParticleStyle{.sprite = &beam, .lifetime = 1, .size = 10, .rotation = 180, .stretch = 3});
    system.emit(1);

    Batcher batcher;
    batcher.begin({Vec2(-500), Vec2(500)});
    batcher.setSpace(node.toWorld());
    system.draw(batcher);
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{Vec2(1000), Vec2(-1000)};
    for (const Batcher::PackedVertex& corner : batcher.vertices()) {
        covered.min = glm::min(covered.min, corner.position);
        covered.max = glm::max(covered.max, corner.position);
    }
    // Node and particle turn by 90 + 180 = 270 degrees, which points down. The length is 10 times
    // the stretch of 3, so the beam runs from y 50 to 20, and its width of 4 lies evenly about x =
    // 100.
    EXPECT_LT(length(covered.min - Vec2(98, 20)), 0.01f);
    EXPECT_LT(length(covered.max - Vec2(102, 50)), 0.01f);
}

} // namespace
