/*
 * Checks the pure formulas for damage and knock-back against values worked out by hand. They take
 * positions and stats as arguments but also read two globals, the guarded sword's place and the
 * share of the air that is open, which the fixture sets before each test. Most pushes are judged
 * from the sword at x = 50 and not from the attacker.
 */
#include "battle/difficulty.h"
#include "battle/field_geometry.h"
#include "combat/hit_formulas.h"
#include "save/battle_stats.h"

#include <gtest/gtest.h>

using engine::Vec2;
using namespace hitFormula;

namespace {

class HitFormulas : public testing::Test {
protected:
    HitFormulas() {
        Config::mapSordV2 = {50, -330};
        StatBattleDataMana::MoveTypeAirAdjustMaxH = 1;
    }
    ~HitFormulas() override { Config::mapSordV2 = swordBefore_; }

private:
    // Member initializers run before the constructor's body, so this holds the place from before
    // the fixture changed it.
    Vec2 swordBefore_ = Config::mapSordV2;
};

testing::AssertionResult isNear(Vec2 actual, Vec2 expected) {
    if (engine::length(actual - expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

TEST_F(HitFormulas, SwordDamageIsAtLeastOneBeforeItsFactors) {
    BattleStats stats;
    stats.atk = 200;
    stats.criticalATK_s = 2.5f;
    stats.kakusei_atk_s = 1.5f;
    EXPECT_NEAR(swordDamage(stats, 0.9f, false, false), 180, 1e-4);
    EXPECT_NEAR(swordDamage(stats, 1.1f, true, false), 550, 1e-4);
    EXPECT_NEAR(swordDamage(stats, 1, false, true), 300, 1e-4);
    // An attack of 0.2 is raised to 1 first and multiplied afterwards: 1 x 2.5 x 1.5 = 3.75.
    stats.atk = 0.2;
    EXPECT_DOUBLE_EQ(swordDamage(stats, 1, true, true), 3.75);
}

TEST_F(HitFormulas, TheSwordThrowsEnemiesAwayFromTheGuardedSword) {
    // The side is chosen by the enemy's x against the sword's 50: 49 goes left, while 50 itself
    // goes right. The sideways share is 0.3 plus 0.4 times the direction's x, so the wobbled 0.64
    // gives 0.556. A kill multiplies x by 1.05 and y by 1.2.
    const struct {
        const char* what;
        SwordBlow blow;
        Vec2 thrown;
    } cases[] = {
        // (0.3 + 0.4) x 310, and 0.8 x 0.9 x 310.
        {"level", {{100, -330}, {150, -330}, {0, 0}, 100, 1, false}, {217, 223.2f}},
        {"struck toward it", {{200, -330}, {150, -330}, {0, 0}, 100, 1, false}, {217, 223.2f}},
        {"at its very x", {{100, -330}, {50, -330}, {0, 0}, 100, 1, false}, {217, 223.2f}},
        {"on its left", {{100, -330}, {49, -330}, {0, 0}, 100, 1, false}, {-217, 223.2f}},
        {"killed", {{100, -330}, {150, -330}, {0, 0}, 100, 1, true}, {227.85f, 267.84f}},
        // The direction is (0.6, 0.8) + wobble: 0.556 x 620, and (0.152 + 0.72) x 620 x 0.8.
        {"from below", {{120, -370}, {150, -330}, {0.04f, -0.04f}, 200, 0.8f, false}, {344.72f, 432.512f}},
        // At the top of the air: 0.8 x (0.9 - 1.76 x 0.625) x 310.
        {"high, from above", {{150, 500}, {150, 420}, {0, 0}, 100, 1, false}, {93, -49.6f}},
    };
    for (const auto& [what, blow, thrown] : cases)
        EXPECT_TRUE(isNear(swordKnockBack(blow), thrown)) << what;

    // With half of the air open, the ground counts as 0.125 over the line: 0.8 x 0.68 x 310.
    StatBattleDataMana::MoveTypeAirAdjustMaxH = 0.5f;
    EXPECT_TRUE(isNear(swordKnockBack(cases[0].blow), {217, 168.64f}));
}

TEST_F(HitFormulas, SkillsPushOutwardAndALittleUp) {
    // The upward part is a fifth of the sideways push for a skill and half of it for the finisher.
    EXPECT_TRUE(isNear(skillKnockBack({0, 0}), {-56.364f, 11.273f}));
    EXPECT_TRUE(isNear(finisherKnockBack({50, 0}), {56.364f, 28.182f}));
}

TEST_F(HitFormulas, AMeteorHitsAnUprightEllipseAndLessTowardItsRim) {
    EXPECT_EQ(meteorShare({0, 0}, {70, 0}, 100), 1);
    EXPECT_EQ(meteorShare({0, 0}, {0, 100}, 100), 0.75f);
    EXPECT_EQ(meteorShare({0, 0}, {-100, 0}, 100), 0.5f);
    EXPECT_EQ(meteorShare({0, 0}, {101, 0}, 100), std::nullopt);
    // 115 upward is still a hit while 101 sideways is not.
    EXPECT_TRUE(meteorShare({0, 0}, {0, 115}, 100));
    // A size of zero hits nothing, not even at the centre.
    EXPECT_FALSE(meteorShare({0, 0}, {0, 0}, 0));

    // Half a share costs a tenth of the damage, not half of it.
    EXPECT_NEAR(meteorDamage(1000, 0.5f), 900, 1e-3);
    EXPECT_NEAR(meteorDamage(1000, 1), 1000, 1e-3);
    // The enemy at 30 is left of the sword, so it flies left although the meteor fell on its other
    // side.
    EXPECT_TRUE(isNear(meteorKnockBack({0, 0}, {30, 40}, 1), {-54, 52}));
    EXPECT_TRUE(isNear(meteorKnockBack({100, 0}, {100, -80}, 0.5f), {22.5f, 15}));
}

TEST_F(HitFormulas, TheBarrierPushesNearEnemiesHardest) {
    EXPECT_TRUE(isNear(barrierKnockBack({150, -340}), {80, 76.8f}));
    // Straight above the sword there is no sideways push at all.
    EXPECT_TRUE(isNear(barrierKnockBack({50, -70}), {0, 128.8f}));
    EXPECT_TRUE(isNear(barrierKnockBack({-550, -340}), {-50, 30}));
}

} // namespace
