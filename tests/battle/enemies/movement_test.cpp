/*
 * Measures how enemies move by spawning them from numeric codes and stepping them by hand. Ground
 * patterns are checked jump by jump through `nextJump`, fliers by the length of their path through
 * `flown` or by where they end up. Enemies of one code differ from each other, so many
 * expectations compare a mean from `average` with a tolerance. Place changes pace and jump width,
 * so tests that compare two jumps or speeds of one enemy put it back on the same spot first.
 */
#include "support/enemy_test.h"

#include <cmath>

using engine::kFixedStep;
using engine::Vec2;

namespace {

// Turns seconds into a number of steps and has to agree with kFixedStep, or a flight of one second
// would cover another span of time.
constexpr int kStepsPerSecond = 50;

class EnemyMovement : public EnemyTest {
protected:
    // Lengths count from the place where the wait began, and `forward` grows toward lower x: an
    // enemy right of the sword that jumps at it gives a positive value.
    struct Jump {
        float wait = 0; // seconds before it
        float forward = 0;
        float height = 0;
        float seconds = 0;
        float shareAtHalfTime = 0;
    };

    // Drives the pause through UPD alone and the jump through FUPD alone, so the two spans are
    // counted apart. An enemy that does not jump within 60 seconds comes back with `wait` near 60
    // and the other values 0.
    static Jump nextJump(EnemyOneMana& enemy) {
        Jump jump;
        const Vec2 start = enemy.TF.position();
        for (; !enemy.enemyMove->IsJump() && jump.wait < 60; jump.wait += kFixedStep)
            enemy.UPD(kFixedStep);
        std::vector<float> way;
        // The check comes before the step, so the last entry is written by the step that ends the
        // jump and holds the landing place.
        while (enemy.enemyMove->IsJump()) {
            enemy.FUPD(kFixedStep);
            way.push_back(start.x - enemy.TF.position().x);
            jump.height = std::max(jump.height, enemy.TF.position().y - start.y);
        }
        if (way.empty()) return jump;
        EXPECT_EQ(enemy.TF.position().y, start.y);
        jump.forward = way.back();
        // The first entry counts as time 0: 51 entries give 50 steps, and the entry at index 25 is
        // taken as half time.
        jump.seconds = static_cast<float>(way.size() - 1) * kFixedStep;
        jump.shareAtHalfTime = way[(way.size() - 1) / 2] / way.back();
        return jump;
    }

    // The average of what `measure` finds for many enemies of one code, since each has its own quirks.
    template <class Measure>
    auto average(int code, Vec2 feet, Measure measure) {
        constexpr int kEnemies = 1000;
        EnemyData_OnPlayerData& record = recordOf(code);
        // The type is whatever `measure` returns, a std::array of floats in these tests, and the
        // braces start the sums at 0. declval is not evaluated, so no enemy is made here.
        decltype(measure(std::declval<EnemyOneMana&>())) mean{};
        for (int i = 0; i < kEnemies; ++i) {
            const auto values = measure(spawn(record, feet));
            for (std::size_t k = 0; k < mean.size(); ++k)
                mean[k] += values[k] / kEnemies;
            // Puts the enemy away before the next one is taken, so a thousand spawns do not pile
            // up on the field.
            pool().AllForceActiveOFF();
        }
        return mean;
    }

    // The length of its way through so many seconds.
    static float flown(EnemyOneMana& enemy, float seconds) {
        float length = 0;
        // Half a second is 25 steps; rounding keeps a product just under a whole number from
        // losing one. Adding up step by step means that bobbing counts too.
        for (int i = 0; i < engine::roundToInt(seconds * kStepsPerSecond); ++i) {
            const Vec2 before = enemy.TF.position();
            step(enemy);
            length += engine::length(enemy.TF.position() - before);
        }
        return length;
    }
};

TEST_F(EnemyMovement, EachGroundPatternHasItsOwnJump) {
    struct Case {
        int code;
        std::array<float, 5> expected; // pause, forward, height, seconds, share of the way at half time
    };
    const Case cases[] = {
        {113330, {0.9f, 203.3f, 135.3f, 1.552f, 0.55f}},  {153330, {0.9f, 184.8f, 129.2f, 1.494f, 0.55f}},
        {151700, {1.62f, 79.2f, 56.2f, 0.796f, 0.55f}},   {163330, {0.9f, 184.8f, 113.1f, 1.942f, 0.55f}},
        {183330, {0.9f, 50.8f, 34.1f, 0.58f, 0.55f}},     {233330, {0.9f, 34.65f, 23.7f, 0.48f, 0.55f}},
        {273330, {0.9f, -46.2f, 92.4f, 0.681f, 0.55f}},   {313330, {0.9f, 179.5f, 54.7f, 0.943f, 0.525f}},
        {323330, {0.63f, 109.1f, 82.8f, 1.348f, 0.525f}}, {333330, {0.63f, 95.9f, 9.53f, 1.575f, 0.525f}},
        {353330, {0.9f, 184.8f, 129.2f, 1.494f, 0.8f}},   {453330, {0.9f, 184.8f, 129.2f, 1.494f, 0.55f}},
    };
    for (const Case& c : cases) {
        // From here it hurries by 1.22, and on average 0.475 of its first pause is already over.
        const auto mean = average(c.code, {520, kGround}, [](EnemyOneMana& enemy) {
            const Jump jump = nextJump(enemy);
            // A pause counted in whole steps comes out half a step too long on average, which is
            // taken off first. A listed pause of 0.9 is met by a measured 0.9 * 0.525 / 1.22,
            // about 0.387 seconds.
            return std::array{(jump.wait - kFixedStep / 2) * 1.22f / 0.525f, jump.forward, jump.height,
                              jump.seconds - kFixedStep / 2, jump.shareAtHalfTime};
        });
        // The division makes 0.06 a relative tolerance and keeps the sign in play: for 273330 a
        // mean of 46.2 instead of -46.2 would give -1 and fail.
        for (std::size_t i = 0; i < mean.size(); ++i)
            EXPECT_NEAR(mean[i] / c.expected[i], 1, 0.06) << c.code << ", value " << i;
    }
}

TEST_F(EnemyMovement, MixedPatternsKeepTheirRhythm) {
    const auto jumpInPlace = [](EnemyOneMana& enemy) {
        enemy.TF.setPosition({280, kGround});
        return nextJump(enemy);
    };
    for (const auto& [code, bigOverSmall] : {std::pair{183300, 4.5f / 1.05f}, {233300, 5 / 1.05f}}) {
        EnemyOneMana& enemy = spawn(recordOf(code), {280, kGround});
        const float small = jumpInPlace(enemy).forward;
        // Runs on to the wide jump that closes a round, so the four jumps below start a new one:
        // two narrow, a narrow one after a double pause, then the wide one. Three tries are enough
        // if the first jump opened a round of four.
        for (int i = 0; i < 3 && jumpInPlace(enemy).forward < 2 * small; ++i) {
        }
        const Jump jumps[] = {jumpInPlace(enemy), jumpInPlace(enemy), jumpInPlace(enemy), jumpInPlace(enemy)};
        EXPECT_NEAR(jumps[2].forward, small, 0.01f);
        EXPECT_NEAR(jumps[2].wait, 2 * jumps[1].wait, 0.05f);
        EXPECT_NEAR(jumps[3].forward / small, bigOverSmall, 0.01f);
    }

    EnemyOneMana& feinter = spawn(recordOf(273300), {280, kGround});
    const Jump back = jumpInPlace(feinter);
    const Jump forth = jumpInPlace(feinter);
    // A hop back comes first, then one four times as wide the other way: -10 would be followed by
    // 40.
    EXPECT_NEAR(forth.forward, -4 * back.forward, 0.01f);
    EXPECT_NEAR(jumpInPlace(feinter).wait, 2 * forth.wait, 0.05f);

    // Yields 1 for a hop away from the sword, so the mean is the share of enemies that do it: 0.35
    // with a slack of 0.07 means 280 to 420 of 1000.
    const auto hopsBack = [](EnemyOneMana& enemy) {
        return std::array{nextJump(enemy).forward < 0 ? 1.0f : 0};
    };
    EXPECT_NEAR(average(111100, {100, kGround}, hopsBack)[0], 0.35f, 0.07f);
    EXPECT_EQ(average(111150, {100, kGround}, hopsBack)[0], 0);
}

TEST_F(EnemyMovement, PlaceChangesThePaceAndTheJump) {
    const auto waitAndWidth = [](EnemyOneMana& enemy) {
        const Jump jump = nextJump(enemy);
        return std::array{jump.wait, jump.forward};
    };
    // The yardstick for the rest of this test, also for the other codes.
    const auto usual = average(150900, {260, kGround}, waitAndWidth);
    const auto atTheEdge = average(150900, {700, kGround}, waitAndWidth);
    EXPECT_NEAR(usual[0] / atTheEdge[0], 2.6f, 0.25f);
    EXPECT_GT(atTheEdge[1], usual[1] + 1);
    // Left of the sword the way leads toward higher x, so the same width comes out negative.
    EXPECT_NEAR(average(150900, {-260, kGround}, waitAndWidth)[1], -usual[1], 1.5f);
    // Past its halt it is ten times as slow; near the sword its jumps shrink.
    EXPECT_NEAR(average(450990, {260, kGround}, waitAndWidth)[0] / usual[0], 10, 1);
    EXPECT_NEAR(average(450000, {65, kGround}, waitAndWidth)[1] / usual[1], 0.7f, 0.04f);
}

TEST_F(EnemyMovement, WithNoPatternAGroundEnemyOnlyFallsAndHops) {
    EnemyOneMana& still = spawn(recordOf(kStands), {300, kGround + 100});
    step(still, 10 * kStepsPerSecond);
    EXPECT_EQ(still.TF.position(), Vec2(300, kGround));

    const Jump hop = nextJump(spawn(recordOf(kStands + 5), {300, kGround}));
    EXPECT_FLOAT_EQ(hop.forward, 7);
    EXPECT_NEAR(hop.height, 1.8f, 0.05f);
}

TEST_F(EnemyMovement, EachAirPatternHasItsOwnSpeed) {
    struct Case {
        int code;
        float speed;
        bool alongItsWay; // else toward the sword, leaving the bobbing out
    };
    const Case cases[] = {
        {580000, 30, false}, {590000, 30, false}, {980090, 3, false}, {703000, 30, true}, {723000, 30, true},
        {743000, 30, true},  {803330, 69, true},  {813330, 69, true}, {kHovers, 0, true},
    };
    for (const Case& c : cases) {
        // From x 300, the progress toward the sword is 300 minus the x reached after one second,
        // and changes in height drop out.
        const auto mean = average(c.code, {300, -240}, [&](EnemyOneMana& enemy) {
            const float length = flown(enemy, 1);
            return std::array{c.alongItsWay ? length : 300 - enemy.TF.position().x};
        });
        // The slack scales with the speed: 27.9 to 32.1 for a speed of 30, and none for `kHovers`,
        // which must not move at all.
        EXPECT_NEAR(mean[0], c.speed, 0.07f * c.speed) << c.code;
    }
}

TEST_F(EnemyMovement, EveryAirPatternStaysInTheFieldAndFindsTheSword) {
    for (const int pattern : {58, 59, 70, 72, 74, 80, 81, 84, 98}) {
        for (const float side : {-1.0f, 1.0f}) {
            EnemyOneMana& enemy = spawn(recordOf(pattern * 10000 + 3533), {side * 900, 100});
            bool arrived = false;
            for (int i = 0; i < 900 * kStepsPerSecond && !arrived; ++i) {
                step(enemy);
                const Vec2 feet = enemy.TF.position();
                ASSERT_LE(feet.y + enemy.enemySizeH, Config::gameGamenU) << pattern;
                ASSERT_GT(feet.y, kGround) << pattern;
                // The first 500 steps are left out because the enemy starts far out at 900 and
                // needs time to fly in.
                ASSERT_TRUE(i < 10 * kStepsPerSecond || std::abs(feet.x) < Config::kyoukaisen) << pattern;
                // Past its halt, the last pattern bobs up faster than it flies down.
                arrived = std::abs(feet.x) < 40 && (feet.y < Config::mapSordAirV2.y || pattern == 98);
            }
            EXPECT_TRUE(arrived) << pattern;
        }
    }
}

TEST_F(EnemyMovement, AirPatternsDifferInHeightSpreadAndSurge) {
    const auto heightLater = [](EnemyOneMana& enemy) {
        step(enemy, 8 * kStepsPerSecond);
        return std::array{enemy.TF.position().y};
    };
    const float high = average(580900, {600, 0}, heightLater)[0];
    EXPECT_GT(high, average(580100, {600, 0}, heightLater)[0] + 250);
    EXPECT_LT(average(590900, {600, 0}, heightLater)[0], high - 30);
    EXPECT_GT(average(749000, {400, -200}, heightLater)[0],
              average(729000, {400, -200}, heightLater)[0] + 80);

    const auto offTheMark = [](EnemyOneMana& enemy) {
        flown(enemy, 0.5f);
        const Vec2 way = enemy.TF.position() - Vec2(400, 0);
        // Both signs are flipped so that a flight to the left gives an angle near 0, away from the
        // place where atan2 leaps from pi to -pi. The reference way, 392.5 left and 252.5 down, is
        // about 0.57 radians, so a flight straight left is 0.57 off.
        return std::array{std::abs(std::atan2(-way.y, -way.x) - std::atan2(252.5f, 392.5f))};
    };
    EXPECT_NEAR(average(803330, {400, 0}, offTheMark)[0], 0.75f, 0.05f);
    EXPECT_NEAR(average(813330, {400, 0}, offTheMark)[0], 0.55f, 0.05f);

    // From x 500 the sword lies toward lower x, so a single step of rising x within 300 steps
    // counts as a drift back.
    const auto driftsBack = [](EnemyOneMana& enemy) {
        bool drifted = false;
        for (int i = 0; i < 6 * kStepsPerSecond; ++i) {
            const float before = enemy.TF.position().x;
            step(enemy);
            drifted = drifted || enemy.TF.position().x > before;
        }
        return std::array{drifted ? 1.0f : 0};
    };
    EXPECT_NEAR(average(840090, {500, 0}, driftsBack)[0], 1, 0.001f);
    EXPECT_EQ(average(580090, {500, 0}, driftsBack)[0], 0);
}

TEST_F(EnemyMovement, SpeedUpsWearOffAndAnAttackHoldsAFlierStill) {
    const auto speedOf = [](EnemyOneMana& enemy) {
        enemy.TF.setPosition({300, 0});
        return flown(enemy, kFixedStep);
    };
    EnemyOneMana& flier = spawn(recordOf(709000, kindOf(40000001)), {300, 0});
    const float first = speedOf(flier);
    flier.UpSpeed(0.5f);
    flier.UpSpeed(0.1f);
    // The second gain of 0.1 is worth just 0.09, which gives 1.5 * 1.09 = 1.635. The gain of 5
    // that follows lifts the total to 2.25, not sixfold.
    EXPECT_NEAR(speedOf(flier) / first, 1.5f * 1.09f, 0.002f);
    flier.UpSpeed(5);
    EXPECT_NEAR(speedOf(flier) / first, 2.25f, 0.002f);

    flier.StartATK(false);
    EXPECT_EQ(speedOf(flier), 0);
}

TEST_F(EnemyMovement, TheLastDigitMakesAFlierSpeedUpByItself) {
    for (const auto& [code, gain] : {std::pair{709000, 1.0f}, {709002, 1.6f}}) {
        EnemyOneMana& flier = spawn(recordOf(code), {300, 0});
        const float first = flown(flier, kFixedStep);
        flown(flier, 10);
        // Back to the first spot, so the ratio shows what 10 seconds of flight did to the speed
        // and not where they led.
        flier.TF.setPosition({300, 0});
        EXPECT_NEAR(flown(flier, kFixedStep) / first, gain, 0.002f) << code;
    }
}

} // namespace
