/*
 * Collects the places of hits and plays them back as sparks in small batches. EffectStart fills
 * the list, and the next UPD sorts it by height and sends out the first batch at once, because the
 * timer starts at zero. Later batches wait about 0.03 seconds each, until endBurst empties the
 * lists. While a burst plays new hits are turned away, so the list doesn't change as playBatch
 * walks it.
 */
#include "battle/stage/hit_bursts.h"

#include "battle/enemies/enemy_pool.h"
#include "combat/effects/sprites/hit_spark.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

#include <algorithm>
#include <numeric>

using engine::Vec2;

namespace {

constexpr float kCellWidth = 30;
constexpr float kCellHeight = 15;
constexpr float kBatchSeconds = 0.03f;
// The attack mode whose sparks run from the top down.
constexpr int kDownwardSwing = 2;

// Packs column and row into one number: the point (65, 35) is in column 2 and row 2, which gives
// 20002.
int cellOf(Vec2 point) {
    return engine::toInt(point.x / kCellWidth) + engine::toInt(point.y / kCellHeight) * 10000;
}

// The largest width counts three times as much as the mean. A mean of 100 and a largest of 150
// give 137.5, and so a scale of about 2.34. The clamp keeps the result between 1.7 and about 3.17.
float sparkScale(float meanWidth, float largestWidth) {
    const float width = std::clamp(0.25f * meanWidth + 0.75f * largestWidth, 50.0f, 250.0f);
    return (width - 50) / 190 * 1.4f + 1.7f;
}

} // namespace

void EnemyDamageEffectMana::EffectStart(const EnemyOneMana& ene, bool critical) {
    if (isEffectFuncON) return;
    const Vec2 foot = ene.node().position();
    EffectStart(foot.x, foot.y + ene.enemySizeH / 2, ene.enemySizeW);
    isCritical = critical;
}

void EnemyDamageEffectMana::EffectStart(float tx, float ty, float w) {
    if (isEffectFuncON) return;
    isEffectStartON = true;
    listY.reserve(EnemyMana_CommonType::MAXENEMY);
    usedCells_.reserve(EnemyMana_CommonType::MAXENEMY);
    const int cell = cellOf({tx, ty});
    // A hit in a cell already taken adds neither a spark nor its width.
    if (std::ranges::count(usedCells_, cell) > 0) return;
    // Later hits weigh more than in a plain mean: widths of 100, 100 and 200 give 150.
    enemySizeAve = listY.empty() ? w : (w + enemySizeAve) / 2;
    enemySizeMax = std::max(enemySizeMax, w);
    usedCells_.push_back(cell);
    listY.emplace_back(tx, ty);
}

void EnemyDamageEffectMana::UPD() {
    if (isEffectStartON) startBurst();
    if (!isEffectFuncON) return;
    timaer2 -= engine::deltaTime();
    if (timaer2 <= 0) playBatch();
}

void EnemyDamageEffectMana::startBurst() {
    std::ranges::sort(listY, {}, &Vec2::y);
    if (lastAtkModeNum && *lastAtkModeNum == kDownwardSwing) std::ranges::reverse(listY);
    isEffectStartON = false;
    isEffectFuncON = true;
    timaer2 = 0;
    effectStartI1 = 0;
    // Nine hits go out in batches of two, the last holding one; fewer than eight go one at a time.
    batchSize_ = std::max<std::size_t>(listY.size() / 4, 1);
    effectScale = sparkScale(enemySizeAve, enemySizeMax);

    if (!std::exchange(isCritical, false)) return;
    // The list can't be empty here, since the first hit always finds its cell free, so the
    // division has a count of at least one.
    const Vec2 middle =
        std::accumulate(listY.begin(), listY.end(), Vec2{0, 0}) / static_cast<float>(listY.size());
    if (auto* spark = generalEneDamageEffect->GetEffect())
        spark->SetCritical(0, middle, effectScale * 1.25f + engine::cosmeticRandom().value() * 0.5f + 4);
}

void EnemyDamageEffectMana::playBatch() {
    timaer2 = kBatchSeconds;
    // The first sparks skip their wind-up, so that they land with the blow.
    const std::size_t firstFrame = effectStartI1 == 0 ? 1 : 0;
    const std::size_t end = std::min(effectStartI1 + batchSize_, listY.size());
    for (; effectStartI1 < end; ++effectStartI1) {
        if (auto* spark = generalEneDamageEffect->GetEffect())
            spark->Set(firstFrame, listY[effectStartI1],
                       effectScale + engine::cosmeticRandom().value() * 0.2f);
    }
    if (end == listY.size()) endBurst();
}

void EnemyDamageEffectMana::endBurst() {
    listY.clear();
    usedCells_.clear();
    enemySizeAve = enemySizeMax = 0;
    isEffectFuncON = false;
}
