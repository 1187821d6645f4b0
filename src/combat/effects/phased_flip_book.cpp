/*
 * Steps a sprite through its phases by counting time in onFrame(). Each start resets all the
 * counters; when a phase's frames run out, nextPhase() picks the next one, and reaching Idle
 * switches the node off and returns the object to its pool.
 */
#include "combat/effects/phased_flip_book.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace {

constexpr int kAutoStartPasses = 100;

} // namespace

void SpriteEffect::onCreate() {
    if (autoStart) startAnime(node().position().x, node().position().y, kAutoStartPasses);
}

void SpriteEffect::startAnime(float x, float y, int passes) {
    // First, since the first switching on may start it by itself.
    node().setActive(true);
    node().setPosition({x, y});
    loopType = passes;
    loopTimes = 0;
    sptype = Phase::Start;
    eff = 0;
    // Begins with a full interval, so the next onFrame() is already due.
    time = frameUpdTime;
    sumtime = 0;
    startOnly_EndDeleteON = false;
    sr->sprite = startSpA.front();
}

void SpriteEffect::startAnime(float x, float y, float seconds) {
    // Leaves room for the end frames: 2 seconds with six end frames of 0.05 s stop the loop at
    // 1.7.
    endTime = seconds - frameUpdTime * static_cast<float>(endSpA.size());
    startAnime(x, y, kByTheClock);
}

void SpriteEffect::startAnime_startOnly_endDelete(float x, float y) {
    startAnime(x, y, 0);
    // Set afterwards, because startAnime() clears it.
    startOnly_EndDeleteON = true;
}

SpriteEffect::Frames SpriteEffect::frames() const {
    return sptype == Phase::Start ? startSpA : sptype == Phase::Loop ? loopSpA : endSpA;
}

// What follows when the frames of this phase are used up.
SpriteEffect::Phase SpriteEffect::nextPhase() {
    if (sptype == Phase::End || startOnly_EndDeleteON) return Phase::Idle;
    if (sptype == Phase::Start) return loopType == 0 || loopSpA.empty() ? Phase::End : Phase::Loop;
    // Judged only when a pass is complete, so the clock may overrun by up to one pass. Three
    // passes end when the count reaches 3.
    const bool over = loopType == kByTheClock ? sumtime >= endTime : ++loopTimes >= loopType;
    return over ? Phase::End : Phase::Loop;
}

void SpriteEffect::onFrame() {
    if (sptype == Phase::Idle) return;
    time += engine::deltaTime();
    if (time < frameUpdTime) return;
    sumtime += std::exchange(time, 0);

    // A loop, since an empty end phase must be passed over at once.
    while (eff >= frames().size()) {
        sptype = nextPhase();
        eff = 0;
        if (sptype == Phase::Idle) {
            node().setActive(false);
            return ReturnPool();
        }
    }
    sr->sprite = frames()[eff++];
    if (autoRotaUPD && sptype != Phase::End)
        node().setRotation(static_cast<float>(engine::cosmeticRandom().range(-180, 180)));
}
