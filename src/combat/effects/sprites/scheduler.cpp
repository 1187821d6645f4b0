/*
 * Drives pooled battle sprites from two kinds of list: buckets that gather frame time, and one
 * list for the fixed step. An effect joins a list when EffectPool::take hands it out, and step
 * drops it once it has ended itself. The lists hold plain pointers, while the pools keep the
 * effects for reuse.
 */
#include "combat/effects/sprites/scheduler.h"

#include "battle/draw_order.h"
#include "combat/effects/sprites/flip_books.h"
#include "engine/core/clock.h"

#include <algorithm>
#include <limits>

GeneralSpriteEffectOne::GeneralSpriteEffectOne(GeneralSpriteEffectMana& scheduler)
    : sr(scheduler.node().addChild("Effect").add<engine::SpriteRenderer>(nullptr, drawOrder::kSpriteEffects)),
      TF(sr.node()) {
    sr.setEnabled(false);
    TF.wake();
}

void GeneralSpriteEffectOne::END() {
    hide();
    ReturnPool();
}

GeneralSpriteEffectMana::GeneralSpriteEffectMana()
    : PoolList_Simple2_DataArray(
          std::make_unique<EffectPool<GeneralSpriteEffectOne_Simple2_DataArray>>(*this, FlipBook::kBucket)) {}

GeneralSpriteEffectMana::~GeneralSpriteEffectMana() = default;

GeneralSpriteEffectOne_Simple2_DataArray& GeneralSpriteEffectMana::GetPoolObj_Simple2_DataArray() {
    return *PoolList_Simple2_DataArray->take(std::numeric_limits<int>::max());
}

// Intervals are matched exactly. An effect that joins a bucket shares the time already gathered
// there, so its first step can come early.
void GeneralSpriteEffectMana::AddUPDList(float time, GeneralSpriteEffectOne& effect) {
    auto bucket = std::ranges::find(UPDList, time, &Bucket::interval);
    if (bucket == UPDList.end()) bucket = UPDList.insert(bucket, {time, 0, {}});
    bucket->effects.push_back(&effect);
}

void GeneralSpriteEffectMana::step(Effects& effects, float time) {
    for (GeneralSpriteEffectOne* effect : effects)
        effect->UPD(time);
    // Ended effects go only after the walk, so one can END inside its own UPD without disturbing
    // the loop.
    std::erase_if(effects, [](const GeneralSpriteEffectOne* effect) { return effect->isPoolOK; });
}

void GeneralSpriteEffectMana::onFrame() {
    for (Bucket& bucket : UPDList) {
        bucket.gathered += engine::deltaTime();
        // Passes on all the gathered time, not the interval: at 0.05 with frames of 0.02, the
        // third frame steps by 0.06.
        if (bucket.gathered >= bucket.interval) step(bucket.effects, std::exchange(bucket.gathered, 0));
    }
}

void GeneralSpriteEffectMana::onFixedStep() {
    step(FUPDList, engine::kFixedStep);
}

void GeneralSpriteEffectMana::onDisable() {
    const auto endAll = [](Effects& effects) {
        for (GeneralSpriteEffectOne* effect : effects)
            effect->END();
        effects.clear();
    };
    for (Bucket& bucket : UPDList)
        endAll(bucket.effects);
    endAll(FUPDList);
}
