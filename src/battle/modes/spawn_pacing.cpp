#include "battle/modes/spawn_pacing.h"

#include <algorithm>

namespace {

// Beyond `above` the level factor rises only by `slope`; `offset` keeps the curve joined.
struct Bend {
    float above;
    float slope;
    float offset;
};
constexpr Bend kBends[] = {{1.6f, 0.7f, 0.48f}, {2.4f, 0.7f, 0.72f}, {3, 0.3f, 2.1f}, {3.4f, 0.3f, 2.38f}};
constexpr float kHighestFactor = 3.6f;

// With no more enemies than these on the field the clocks race, and one more comes in every frame.
constexpr int kRoomyField = 25;
constexpr int kEmptyField = 5;
// The share of a battle's enemies that is held back, with the wave bosses, for the waves to come.
constexpr float kReserveShare = 0.07f;
constexpr float kSlowestCrawl = 0.2f;

// A batch at least this large comes in pairs, this long apart.
constexpr int kPairedBatch = 4;
constexpr float kPairGap = 0.05f;
constexpr float kWaveLead = 0.25f;

bool isWaveStillComing(const SpawnPacing::Field& field) {
    return field.spawned < field.total - field.leftAtNextWave;
}

float clockSpeed(const SpawnPacing::Field& field) {
    if (field.bossPhase) return 1;
    if (isWaveStillComing(field)) {
        if (field.active > kRoomyField) return 1;
        return (1 - static_cast<float>(field.active) / kRoomyField) * 30 + 1.5f;
    }
    const float reserve = static_cast<float>(field.total) * kReserveShare;
    const auto toCome = static_cast<float>(field.total - field.spawned);
    if (reserve + static_cast<float>(field.waveBossesQueued) >= toCome) return 0;
    return std::max(1 - static_cast<float>(field.leftAtNextWave - field.spawned) / reserve, kSlowestCrawl);
}

} // namespace

float SpawnPacing::levelFactor(int battleLV) {
    float factor = static_cast<float>(battleLV) / 30 * 0.28f + 1;
    for (const Bend& bend : kBends)
        if (factor > bend.above) factor = factor * bend.slope + bend.offset;
    return std::clamp(factor, 1.0f, kHighestFactor);
}

void SpawnPacing::start(Rate first, Rate second, int battleLV) {
    first_ = {first, first_.time, first.batch};
    second_ = {second, second_.time, second.batch};
    enemyAddTimeLvBairitu_s = levelFactor(battleLV);
}

int SpawnPacing::step(float dt, const Field& field) {
    const int atOnce = !field.bossPhase && isWaveStillComing(field) && field.active <= kEmptyField ? 1 : 0;
    const float clockTime = dt * clockSpeed(field) * enemyAddTimeLvBairitu_s;
    if (first_.strikes(clockTime)) return atOnce + first_.release();
    if (second_.rate.batch != 0 && second_.strikes(clockTime)) return atOnce + second_.release();
    return atOnce;
}

void SpawnPacing::hurry() {
    for (Clock* clock : {&first_, &second_})
        clock->time = clock->rate.period - kWaveLead;
}

bool SpawnPacing::Clock::strikes(float dt) {
    time += dt;
    return time > rate.period;
}

int SpawnPacing::Clock::release() {
    const int count = leftInBatch < kPairedBatch ? leftInBatch : 2;
    leftInBatch -= count;
    if (leftInBatch > 0) {
        time = rate.period - kPairGap;
    } else {
        leftInBatch = rate.batch;
        time = 0;
    }
    return count;
}
