// Decides whether an effect may sound, and on which source. An effect that is turned away leaves no trace.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Node;
} // namespace engine

class SoundGate {
public:
    static constexpr float kLoudest = 0.8f;

    // Its sources are made at once, as children of `home`.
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
    float& cooldownOf(int id);

    std::vector<AudioSourceWrapper> pool;
    struct Cooldown {
        int id;
        float left;
    };
    // What is left of the cooldown of each id that has sounded. There are few, so a list is quickest.
    std::vector<Cooldown> nextSoundPlayTimeDict;
    int thisFrameSoundTimes = 0;
};
