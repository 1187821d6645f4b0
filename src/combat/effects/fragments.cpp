/*
 * Plays bursts of fragments from a list that grows on demand up to a cap set by graphics quality.
 * An idle burst is reused before a new one is made, and StartHahen gives null when the cap is
 * reached and all are playing.
 */
#include "combat/effects/fragments.h"

#include "shell/camera/screen_fitting.h"

#include <algorithm>
#include <limits>

namespace {

// By graphics quality.
constexpr std::size_t kMostBursts[] = {std::numeric_limits<std::size_t>::max(), 5, 2};
constexpr float kScale = 25;

} // namespace

engine::ParticleSystem* ParticleSystemMana::idleOrNewBurst() {
    const auto idle = std::ranges::find_if_not(hahenPSList, &engine::ParticleSystem::isPlaying);
    if (idle != hahenPSList.end()) return *idle;
    // At quality 2, for example, a third burst is dropped while two are playing.
    if (hahenPSList.size() >= kMostBursts[std::clamp(ScreenMana::Quality, 0, 2)]) return nullptr;
    return hahenPSList.emplace_back(&hahenPS.make());
}

engine::ParticleSystem* ParticleSystemMana::StartHahen(float x, float y, float size_s) {
    engine::ParticleSystem* burst = idleOrNewBurst();
    if (!burst) return nullptr;
    burst->node().setScale(size_s * kScale);
    burst->node().setPosition({x, y});
    burst->play();
    return burst;
}
