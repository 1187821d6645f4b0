/*
 * Turns an enemy's movement code into the jump that it keeps for its life. drawShape picks the
 * proportions of the pattern from the digits, and Gait::of fills in what the pattern left open,
 * scales the result by the enemy's speed and returns it. Both draw random numbers, so the order of
 * the steps decides which draw goes where.
 */
#include "battle/enemies/movement/gait.h"

#include "battle/enemies/movement/movement.h"
#include "data/enemies/enemy_instance.h"
#include "data/rules/battle_rules.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <optional>

using namespace GameConst_Battle;
using enum EnemyMove::MoveType;

namespace {

// A jump in the patterns' own measure. What a pattern leaves open follows from the rest.
struct Shape {
    float width = 0;
    // Empty means that Gait::of derives the value, which a plain 0 could not tell apart from a
    // real 0.
    std::optional<float> height{};
    std::optional<float> pause{};
    float heightUnit = 8;
    float airTime = 1;
    float halt = 0;
    int smallJumps = 0;
};

// The braces make the draws in the order in which they stand.
Shape drawShape(const EnemyData_OnPlayerData& data) {
    const auto a = static_cast<float>(data.MoveType2);
    const auto b = static_cast<float>(data.MoveType3);
    const float steepness = static_cast<float>(data.MoveType4) / 6;
    const float stride = 6 * a + 3;
    const auto restless = [&](float width, float heightUnit, float airTime) {
        // The digit C slides the height between a low and a high end: with A at 2 and C at 3 it
        // lies halfway from 0.6 to 15, at 7.8.
        return Shape{width * GetRandamBase1_A(),
                     engine::lerp(0.2f * a + 0.2f, stride, steepness) * GetRandamBase1_B(),
                     (0.2f * b + 0.1f) * GetRandamBase1_A(), heightUnit, airTime};
    };

    switch (static_cast<EnemyMove::MoveType>(data.MoveType1)) {
    case M11前向き優先にランダムジャンプ: return {(6 * a + 4) * GetRandamBase1_B()};
    case M15通常ジャンプ:
    case M35落下早いジャンプ: return {stride * GetRandamBase1_B()};
    case M45通常ジャンプ途中:
        return {.width = stride * GetRandamBase1_B(), .halt = EnemyMove::haltPlace(data.MoveType4)};
    case M16長時間通常ジャンプ:
        return {.width = stride * GetRandamBase1_B(), .heightUnit = 7, .airTime = 1.3f};
    case M18小ジャンプと大きくジャンプの組み合わせ:
        return {.width = 5.5f * GetRandamBase1_B(),
                .smallJumps = engine::random().range(data.MoveType2 - 3, data.MoveType2)};
    case M23小ジャンプと横移動強めのジャンプの組み合わせ:
        return {.width = 3.75f * GetRandamBase1_B(),
                .smallJumps = engine::random().range(data.MoveType2 - 3, data.MoveType2)};
    case M27後ろに少しシャンプして前に横移動強めのジャンプ:
        return {(5 * a + 6) * GetRandamBase1_B(), (a + 1.5f) * GetRandamBase1_B()};
    case M31横強め低ジャンプ:
        return {(4.8f * a + 6) * GetRandamBase1_A(),
                engine::lerp(0.9f * a + 0.9f, 2.7f * a + 2.7f, steepness) * GetRandamBase1_A()};
    case M32横強間隔短滞空: return restless(2.8f * a + 4, 8, 1.3f);
    case M33横強間隔短滞空長: return restless(2.8f * a + 2.5f, 0.92f, 1.55f);
    default: return {};
    }
}

// A line past which a factor is drawn back toward it, by a share.
struct SoftLimit {
    float line;
    float pull;
};

// The three below keep a fast enemy's jumps from growing huge or hurried.
float sizeFactor(float speed) {
    // The limits run from the lowest line up, each on the factor that the one before has left, so
    // a very fast enemy is held back several times.
    for (const SoftLimit limit : {SoftLimit{1.4f, 0.3f}, {1.7f, 0.5f}, {1.8f, 0.5f}, {2, 0.7f}, {2.2f, 0.8f}})
        QVRMath::XOver(speed, limit.line, limit.pull);
    // Softens what remains around 1: 1.2 becomes 1.16, and 1 stays 1.
    return 0.8f * speed + 0.2f;
}

float airTimeFactor(float time) {
    // Here the lines run downward, since a fast enemy's time factor is small. 0.9 passes them
    // untouched and ends as 0.975.
    for (const SoftLimit limit : {SoftLimit{0.85f, 0.2f}, {0.8f, 0.3f}, {0.75f, 0.6f}, {0.65f, 0.6f}})
        QVRMath::XUnder(time, limit.line, limit.pull);
    return 0.25f * time + 0.75f;
}

float pauseFactor(float time) {
    QVRMath::XUnder(time, 0.7f, 0.2f);
    QVRMath::XUnder(time, 0.4f, 0.2f);
    return 0.5f * time + 0.5f;
}

} // namespace

Gait Gait::of(const EnemyData_OnPlayerData& data) {
    Shape shape = drawShape(data);
    // Height comes first, because the time is worked out from it. A width of 10 gives a height of
    // 8.2, a size of 8.56 and about 0.85 seconds, before the random factors.
    if (!shape.height)
        shape.height = (0.8f * shape.width + 0.2f) * QVRRandom::plusMinus_range_base1(0.05f, 0.05f);
    const float size = 0.8f * *shape.height + 0.2f * shape.width;
    const float seconds =
        shape.airTime * (size * 0.21f + 0.79f) * 0.33f * QVRRandom::plusMinus_range_base1(0.08f, 0.08f);
    if (!shape.pause) shape.pause = (0.2f * static_cast<float>(data.MoveType3) + 0.4f) * GetRandamBase1_A();

    constexpr float kWidthUnit = 8;
    // Growth enters after the time is settled, so a larger jump does not last longer by itself.
    const float growth = sizeFactor(data.lv_jmpspe_x);
    return {.width = kWidthUnit * GroundJump_powerX_s * shape.width * growth,
            .height = shape.heightUnit * GroundJump_powerY_s * *shape.height * growth,
            .seconds = seconds * airTimeFactor(data.lv_jmpspe_x_m),
            .pause = *shape.pause * GroundJump_間隔_s * pauseFactor(data.lv_jmpspe_x_m),
            .halt = shape.halt,
            .smallJumps = shape.smallJumps};
}
