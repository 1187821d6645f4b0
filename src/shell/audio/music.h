// The music: one operation for each musical moment, played on two sources so that one track fades out while
// the next fades in. Before InstInit every operation does nothing.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <array>

namespace engine {
class AudioSource;
}

class AudioMana_BGM : public engine::Component {
public:
    static inline AudioMana_BGM* inst = nullptr;

    ~AudioMana_BGM() override;

    // Start-up's call, once the options are loaded.
    void InstInit();
    // The option's level, from 0 (loudest) to 3 (off). Fades under way end at once.
    static void SetVolume(int num);

    // The river's ambience at once, and the title theme in time for the logo.
    static void BGM_Title1();
    // Jumps to the title theme's main part, for a skipped demo.
    static void BGM_Title2();
    // These two start after `dlayTime` seconds.
    static void BGM_MapSelect(float dlayTime);
    static void BGM_MapSelect_Bonus(float dlayTime);
    static void BGM_Battle1();
    // These two start at once and fade in over `delay` seconds.
    static void BGM_Battle2(float delay);
    static void BGM_Battle_Boss2(float delay);
    static void BGM_BattleClear();
    // A game over is silent.
    static void BGM_BattleGameOver();
    // Fades the playing track out and stops it.
    static void BGMStopFead();

    // Silences the music for a video or for sharing, and brings it back. It plays on meanwhile, but a track
    // that was already on its way out still stops.
    static void BGMFeedOutFromOutClass();
    static void BGMFeedInFromOutClass();

    // Logs the state of both sources.
    static void SoundInfo();

private:
    struct Cue;
    static constexpr float kLoudest = 0.6f;

    static void changeTo(const Cue& cue);
    void fadeOutAndStop(engine::AudioSource& source, float seconds, const engine::Action& then = {});
    void fadePlayingTo(float relativeVolume);
    // Starts a track on the free source and fades it in.
    void BGMStartFead(const Cue& cue);
    std::array<engine::AudioSource*, 2> sources() const { return {sBgm1AS, sBgm2AS}; }
    // Whether the source's track is fading out to stop. A video or sharing leaves it to do so.
    bool& isLeaving(const engine::AudioSource& source) { return leaving_[&source == sBgm1AS ? 0 : 1]; }

    engine::AudioSource* sBgm1AS = nullptr;
    engine::AudioSource* sBgm2AS = nullptr;
    float maxVolume = kLoudest; // the loudness of the option's level
    float lastVolume = 0;       // the latest track's own volume, as a share of that
    std::array<bool, 2> leaving_{};
};
