/*
 * Plays the hero's attacks through taps and game time: the choice of attack, the swing's timing,
 * awakening, the reach of the sword and the drawn slash. A tap starts a swing, awaitStrike runs to
 * the moment of the hit and awaitAttackEnd to the end of the movement. Tests that change the stats
 * call startBattle afterwards, before they measure. Several tests depend on where the previous
 * attack left him, so the order of taps matters.
 */
#include "support/hero_test.h"

#include "combat/hero/body.h"
#include "combat/skills/awakening.h"
#include "combat/sword/blade_wake.h"
#include "combat/sword/slash_trail.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"

using engine::Vec2;

namespace {

// The cases sit on the limits. A target up to 60 above the ground gets a ground attack: a slam if
// the hero is below 30, a downward strike from 30 on. At 61 it is an air slash wherever he stands.
TEST_F(HeroTest, TheAttackFollowsTheHeightsOfHeroAndTarget) {
    const struct {
        float hero, target;
        AttackMode mode;
    } cases[] = {{0, 60, AttackMode::GroundSlam},
                 {29, 0, AttackMode::GroundSlam},
                 {30, 60, AttackMode::StrikeDown},
                 {0, 61, AttackMode::AirSlash},
                 {300, 61, AttackMode::AirSlash}};
    for (const auto& [height, target, mode] : cases) {
        hero().setPosition({0, kGround + height});
        EXPECT_EQ(movement().getAtkModeNum({0, kGround + target}), mode) << height << " to " << target;
    }
}

TEST_F(HeroTest, TapsCarryHimThroughTheThreeAttacks) {
    // The attacks run in sequence. The third is a downward strike because the second left him in
    // the air. A tap below or slightly above the ground strikes at ground level, and he arrives 5
    // above it. Facing is -1 when he moves right.
    const struct {
        Vec2 tap, strike, arrival;
        int mode, facing;
    } attacks[] = {{{150, kGround - 50}, {150, kGround}, {150, kGround + 5}, 0, -1},
                   {{-100, 0}, {-100, 0}, {-100, 0}, 1, 1},
                   {{-40, kGround + 40}, {-40, kGround}, {-40, kGround + 5}, 2, -1}};
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.mode);
        tap(attack.tap);
        awaitStrike();
        EXPECT_LT(engine::length(window().node().position() - attack.strike), 1);
        // The hit area stays on for two frames after the strike and must be off on the third.
        game->wait(2.0 / 60);
        EXPECT_TRUE(window().kougekiHaniColiderOn);
        game->frame();
        EXPECT_FALSE(window().kougekiHaniColiderOn);

        awaitAttackEnd();
        EXPECT_EQ(movement().lastAtkModeNum, attack.mode);
        EXPECT_EQ(MyMana::inst->myAnimeMana->lastMyMukiX, attack.facing);
        EXPECT_LT(engine::length(hero().position() - attack.arrival), 1);
        EXPECT_EQ(sword().mySordSR->color.a, 1);
    }
    game->wait(1);
    EXPECT_EQ(hero().position().y, kGround);
}

TEST_F(HeroTest, ASwingTakesLongerWithDistanceButNeverLessThanItsLeastTime) {
    const auto secondsOfAirSlash = [this](float distance) {
        // The distance is set by moving the sword, while the start and target given to the attack
        // are the same point.
        sword().node().setPosition({0, 200 - distance});
        const double begun = engine::gameTime();
        movement().moveStart_selectATK_atkStart({0, 200}, {0, 200}, false);
        awaitAttackEnd();
        return engine::gameTime() - begun;
    };
    stats().speed = 125;
    stats().minSpeedAtkInterval = 0.3f;
    startBattle();
    // Far away the distance decides: 0.96 x 0.8 + 0.132 = 0.9 seconds. At 10 the least time of 0.3
    // takes over, giving 0.42.
    EXPECT_NEAR(secondsOfAirSlash(500), 0.96 * 0.8 + 0.132, 0.02);
    EXPECT_NEAR(secondsOfAirSlash(10), 0.96 * 0.3 + 0.132, 0.02);

    MyMana::inst->KakuseiSTART();
    // Awakening shortens both parts, 0.8 to 0.64 and the least time 0.3 to 0.225.
    EXPECT_NEAR(secondsOfAirSlash(500), 0.96 * 0.64 + 0.132, 0.02);
    EXPECT_NEAR(secondsOfAirSlash(10), 0.96 * 0.225 + 0.132, 0.02);
}

TEST_F(HeroTest, OnlyTheNewestTapOfASwingIsKept) {
    tap({200, kGround});
    tap({-200, 100});
    tap({60, kGround});
    game->wait(3);
    EXPECT_NEAR(hero().position().x, 60, 1);
    // Mode 0 also shows that the middle tap was dropped. Had he gone up to it first, the last
    // attack would have been a strike from the air.
    EXPECT_EQ(movement().lastAtkModeNum, 0);
    EXPECT_FALSE(movement().isAttackOn());
}

TEST_F(HeroTest, ATapOnHimAwakensHimInPlaceOfAnAttackOnceTheGaugeIsFull) {
    constexpr int kTapFrames = 6;
    SkillGaugeOne& gauge = *MySkill_KakuseiMana::inst->KakuseiGauge;
    gauge.set(0);
    tap(MyMana::GetPos(0.5f));
    EXPECT_TRUE(movement().isAttackOn());
    EXPECT_FALSE(MySkill_KakuseiMana::IsKakusei());
    game->wait(1);

    gauge.set(1);
    tap(MyMana::GetPos(0.5f), kTapFrames);
    EXPECT_FALSE(movement().isAttackOn());
    EXPECT_TRUE(MySkill_KakuseiMana::IsKakusei());

    // Once he is awakened, a tap on him is an ordinary attack again.
    tap(MyMana::GetPos(0.5f));
    EXPECT_TRUE(movement().isAttackOn());
}

TEST_F(HeroTest, AnAttackCutOffByTheBattlesEndNeverStrikes) {
    tap({200, 200});
    MyMana::inst->BattleSceneEnd();
    const auto expectNoStrike = [this](int frames) {
        // Two seconds of frames, longer than the swing needs to strike. The assertion leaves the
        // lambda at the first frame with the hit area on.
        for (int i = 0; i < frames; ++i) {
            game->frame();
            ASSERT_FALSE(window().kougekiHaniColiderOn);
        }
    };
    expectNoStrike(120);

    MyMana::inst->battleInit();
    tap({200, 200});
    // Without a swing under way, the check after battleInit would pass without proving anything.
    ASSERT_TRUE(movement().isAttackOn());
    MyMana::inst->battleInit();
    expectNoStrike(120);
    EXPECT_FALSE(movement().isAttackOn());
    EXPECT_EQ(hero().position().y, kGround);
}

TEST_F(HeroTest, TheReachFollowsAwakeningOnlyOnceTheSwordHasGrown) {
    stats().ken_ookisa = 100;
    stats().ken_ookisa_kakusei = 150;
    startBattle();
    const float small = 1.2128f * 102.5f + 2;
    EXPECT_NEAR(window().getAtkLen(), small, 0.01);

    MyMana::inst->KakuseiSTART();
    game->wait(0.45);
    EXPECT_GT(sword().node().scale().y, 2.5f);
    // The sword is already more than halfway grown, but the reach must keep its old value until
    // the growth is complete.
    EXPECT_NEAR(window().getAtkLen(), small, 0.01);
    game->wait(0.2);
    EXPECT_FLOAT_EQ(sword().node().scale().y, 4.5f);
    EXPECT_NEAR(window().getAtkLen(), 2.957f * 102.5f + 2, 0.01);
}

// The rim of the slash runs along the edge of the circle that is hit.
TEST_F(HeroTest, ASlashHitsWhatItIsDrawnOver) {
    const BladeWake_NoTF& slash = *sword().slashTrailPlus->traicSclipt_NoTF;
    for (const float size : {100.0f, 250.0f}) {
        stats().ken_ookisa = size;
        startBattle();
        MyMana::inst->KakuseiEND();
        game->wait(1);
        for (const Vec2& target : {Vec2(150, kGround), Vec2(-150, kGround), Vec2(150, 0), Vec2(-150, 0)}) {
            SCOPED_TRACE(testing::Message() << size << " at " << target.x << ", " << target.y);
            tap(target);
            awaitStrike();
            // Targets above the ground are hit with one collider and those on it with the other,
            // so the circle has to be chosen by height.
            const engine::Collider& shape =
                target.y > kGround ? *window().atkmode1Collider : *window().atkmode0Collider;
            // Taken at the strike, before the wait below lets the window move on.
            const Vec2 center = window().node().toWorld().point(shape.offset);
            const float radius = shape.radius() * window().node().scale().y;

            game->wait(6.0 / 60);
            const auto& vertices = slash.mesh().vertices;
            ASSERT_FALSE(vertices.empty());
            // The mesh has three vertices to a row, and the first lies on the rim. Each may be off
            // the circle by a quarter of its radius.
            for (std::size_t rim = 0; rim < vertices.size(); rim += 3)
                ASSERT_NEAR(engine::length(vertices[rim].position - center) / radius, 1, 0.25);
            awaitAttackEnd();
        }
    }
}

// Once played out, the slash stays on the last place of its sweep, with no length, until the next one.
TEST_F(HeroTest, ASlashStaysOnItsLastPlaceUntilTheNext) {
    const BladeWake_NoTF& slash = *sword().slashTrailPlus->traicSclipt_NoTF;
    tap({150, kGround});
    awaitStrike();
    game->wait(1);
    ASSERT_TRUE(slash.isActive());
    const auto& vertices = slash.mesh().vertices;
    ASSERT_GE(vertices.size(), 6U);
    // Every later row is compared with the first, column by column, so the sweep has shrunk to a
    // single row.
    for (std::size_t row = 3; row < vertices.size(); ++row)
        EXPECT_LT(engine::length(vertices[row].position - vertices[row % 3].position), 0.01f) << row;
    // The row itself keeps its width, from its first vertex to its third.
    EXPECT_GT(engine::length(vertices[0].position - vertices[2].position), 50);
}

} // namespace
