#include "shell/audio/sound_gate.h"

#include "engine/audio/source.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace {

constexpr int kMostStartsInAFrame = 10;
constexpr std::size_t kMostSources = 16;

} // namespace

SoundGate::SoundGate(engine::Node& home) : home_(home) {
    pool.reserve(kMostSources);
}

void SoundGate::play(int id, std::string_view clip, float pitch, float volume, float cooldown) {
    if (maxVolume <= 0 || thisFrameSoundTimes >= kMostStartsInAFrame) return;
    float& cooldownLeft = nextSoundPlayTimeDict[id];
    if (cooldownLeft > 0) return;
    engine::AudioSource* source = GetAS(pitch, volume);
    if (!source) return;

    ++thisFrameSoundTimes;
    cooldownLeft = cooldown;
    source->playOneShot(clip);
}

void SoundGate::endFrame() {
    thisFrameSoundTimes = 0;
    for (auto& [id, cooldownLeft] : nextSoundPlayTimeDict)
        cooldownLeft -= engine::deltaTime();
}

engine::AudioSource* SoundGate::GetAS(float pitch, float volume) {
    // A busy source serves only if it needs no change, which would bend what it is playing.
    auto slot = std::ranges::find_if(pool, [&](const AudioSourceWrapper& each) {
        return (each.pitch == pitch && each.volume == volume) || !each.AS->isPlaying();
    });
    if (slot == pool.end()) {
        if (pool.size() == kMostSources) return nullptr;
        slot = pool.insert(slot, {&home_.addChild("SE").add<engine::AudioSource>()});
    }
    slot->pitch = pitch;
    slot->volume = volume;
    slot->AS->setPitch(pitch);
    slot->AS->setVolume(maxVolume * volume);
    return slot->AS;
}
