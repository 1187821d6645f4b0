// Decides whether an effect may sound, and on which source. An effect that is turned away leaves no trace.
#pragma once

#include "engine/core/ordered_map.h"

#include <string_view>

namespace engine {
class AudioSource;
class Node;
} // namespace engine

class SoundGate {
public:
    static constexpr float kLoudest = 0.8f;

    // Sources are made as children of `home` when they are first needed.
    explicit SoundGate(engine::Node& home);

    void play(int id, std::string_view clip, float pitch, float volume, float cooldown);
    void endFrame();

    // The loudness of the option's level. A source takes it up at its next use.
    float maxVolume = kLoudest;

private:
    struct AudioSourceWrapper {
        engine::AudioSource* AS;
        float pitch = 1;
        float volume = 1; // as a share of maxVolume
    };

    // A source set to this pitch and volume, or null when all are busy with others.
    engine::AudioSource* GetAS(float pitch, float volume);

    engine::Node& home_;
    std::vector<AudioSourceWrapper> pool;
    engine::OrderedMap<int, float> nextSoundPlayTimeDict; // by id, the cooldown that is left
    int thisFrameSoundTimes = 0;
};
