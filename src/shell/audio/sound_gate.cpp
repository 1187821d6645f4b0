/*
 * Filters requests through four tests: the volume is on, the frame has starts left, the id has
 * cooled down, and a source can take the sound. The count and the cooldown change only after all
 * four pass, so a refused effect can be tried again at once. endFrame must run once a frame to
 * renew both limits.
 */
#include "shell/audio/sound_gate.h"

#include "engine/audio/source.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace {

constexpr int kMostStartsInAFrame = 10;
constexpr std::size_t kMostSources = 16;
// More than the game has, so that the list of cooldowns never grows.
constexpr std::size_t kMostIds = 64;

} // namespace

SoundGate::SoundGate(engine::Node& home) {
    pool.reserve(kMostSources);
    nextSoundPlayTimeDict.reserve(kMostIds);
    for (std::size_t i = 0; i < kMostSources; ++i)
        pool.push_back({&home.addChild("SE").add<engine::AudioSource>()});
}

void SoundGate::play(int id, std::string_view clip, float pitch, float volume, float cooldown) {
    if (maxVolume <= 0 || thisFrameSoundTimes >= kMostStartsInAFrame) return;
    // The reference stays valid down to the assignment because GetAS touches the pool and not this
    // list.
    float& cooldownLeft = cooldownOf(id);
    if (cooldownLeft > 0) return;
    engine::AudioSource* source = GetAS(pitch, volume);
    if (!source) return;

    ++thisFrameSoundTimes;
    cooldownLeft = cooldown;
    source->playOneShot(clip);
}

void SoundGate::endFrame() {
    thisFrameSoundTimes = 0;
    // Values may sink below zero without harm, since play tests only for more than zero.
    for (Cooldown& cooldown : nextSoundPlayTimeDict)
        cooldown.left -= engine::deltaTime();
}

float& SoundGate::cooldownOf(int id) {
    const auto found = std::ranges::find(nextSoundPlayTimeDict, id, &Cooldown::id);
    // A new id starts at 0, so its first request is not held back.
    return found != nextSoundPlayTimeDict.end() ? found->left
                                                : nextSoundPlayTimeDict.emplace_back(Cooldown{id, 0}).left;
}

engine::AudioSource* SoundGate::GetAS(float pitch, float volume) {
    // A busy source serves only if it needs no change, which would bend what it is playing.
    auto slot = std::ranges::find_if(pool, [&](const AudioSourceWrapper& each) {
        return (each.pitch == pitch && each.volume == volume) || !each.AS->isPlaying();
    });
    // All sources are busy with other settings, and the effect is dropped rather than cutting one
    // off.
    if (slot == pool.end()) return nullptr;
    slot->pitch = pitch;
    slot->volume = volume;
    slot->AS->setPitch(pitch);
    // Set even on a matching source, because maxVolume may have changed since its last use. A
    // share of 0.6 at the loudest level gives 0.48.
    slot->AS->setVolume(maxVolume * volume);
    return slot->AS;
}
