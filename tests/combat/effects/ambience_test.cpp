/*
 * Covers the drifting motes, the fragment bursts and the ground shadows of actors. The mote tests
 * copy the particles first and compare them with the later state by index, so they rely on the
 * particle order staying the same. Quality is set through the shared ScreenMana::Quality before
 * the call that depends on it.
 */
#include "combat/effects/fragments.h"
#include "combat/effects/motes.h"
#include "combat/effects/shadows.h"
#include "support/field_test.h"

#include <cmath>

using engine::Vec2;

namespace {

using Ambience = FieldTest;

TEST_F(Ambience, ASwingBlowsAwayTheMotesInItsReachOnceAndOnlyAtTheFullestQuality) {
    EffectMapQVRParticleMana& motes = *effects.motes;
    // With the component disabled, the blow is the movement left to measure.
    motes.setEnabled(false);
    for (const int quality : {0, 1}) {
        ScreenMana::Quality = quality;
        motes.StartMap(0, 0);
        const auto before = motes.field().particles;
        motes.startEffectSordBakuhuu(0, 0, 200);
        // This second swing follows at once and must move nothing.
        motes.startEffectSordBakuhuu(400, 0, 200);
        runFrames(2);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const float was = engine::length(before[i].position());
            // A mote 120 from the centre of a reach of 200 is pushed by sqrt(40000 - 14400) / 2 =
            // 80, and one outside stays put.
            const float jump = quality == 0 && was < 200 ? std::sqrt(200 * 200 - was * was) / 2 : 0;
            EXPECT_NEAR(engine::length(motes.field().particles[i].position()), was + jump, 0.05);
        }
    }
}

TEST_F(Ambience, MotesAllDriftYetStayAboutTheFieldAndAreDimInTheDeepestCave) {
    effects.motes->StartMap(3, 3);
    const auto before = effects.motes->field().particles;
    runSeconds(120);
    const auto shown = shownUnder(effects.motes->node());
    ASSERT_EQ(shown.size(), before.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Vec2 place = shown[i]->node().position();
        EXPECT_NE(place, before[i].position());
        EXPECT_LT(std::abs(place.y), 900);
        EXPECT_LE(shown[i]->color.a, 0.37f * 0.68f);
    }
}

TEST_F(Ambience, FragmentBurstsAreCappedByQualityAndReused) {
    const auto burst = [] { return ParticleSystemMana::inst->StartHahen(0, 0, 1); };
    ScreenMana::Quality = 2;
    const engine::ParticleSystem* first = burst();
    EXPECT_NE(burst(), first);
    EXPECT_EQ(burst(), nullptr);
    ScreenMana::Quality = 0;
    EXPECT_NE(burst(), nullptr);
    runSeconds(1);
    // After a second the first system is free and is handed out again instead of a new one.
    EXPECT_EQ(burst(), first);
}

TEST_F(Ambience, AShadowStaysOnTheGroundFadesWithHeightAndSurvivesAnActorOfNoSize) {
    engine::Node& enemy = field.addChild("Enemy");
    ShadowOne& shadow = buildShadow(enemy);
    shadow.shadowScale = 2;
    enemy.setPosition({70, Config::gameGamenZimenY + Config::zyoubuY / 2});
    // Size zero goes first, so a non-finite value kept from it would still show in the pass at
    // normal size.
    for (const float scale : {0.0f, 1.0f}) {
        enemy.setScale({-scale, scale});
        shadow.lastupd_enemy(0.1f);
        EXPECT_TRUE(std::isfinite(shadow.node().scale().x + shadow.shadowSR->color.a));
    }
    EXPECT_NEAR(engine::length(shadow.node().worldPosition() - Vec2(70, -330)), 0, 1e-3);
    EXPECT_NEAR(shadow.shadowSR->color.a, 0.1, 1e-4);
    EXPECT_NEAR(shadow.node().scale().x, 1.225, 1e-4);
}

} // namespace
