/*
 * Plays music on two sources, so that one track can fade out while the next fades in on the other.
 * The static calls act on inst, which InstInit sets, and do nothing before that. Most tracks go
 * through changeTo, which stops the old track and starts a Cue; the title has its own sequence.
 * Volumes are a cue's share multiplied by maxVolume, and lastVolume keeps the share of the latest
 * cue for later volume changes and fades.
 */
#include "shell/audio/music.h"

#include "engine/audio/source.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "save/options.h"
#include "shell/audio/clips.h"
#include "shell/audio/volume_level.h"

#include <fmt/core.h>

using engine::AudioSource;

// How a track is started. Times are in seconds.
struct AudioMana_BGM::Cue {
    const char* clip;
    float fadeIn = 0.5f;
    float delay = 0;
    bool loop = true;
    // A share of maxVolume, not a final level: 0.4 under a maxVolume of 0.5 plays at 0.2.
    float volume = 1;
    float pitch = 1;
    float position = 0;
};

namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kSkipFadeSeconds = 0.1f;
constexpr float kInterruptionFadeSeconds = 0.25f;
constexpr float kTitleMainPart = 7.8f;

// Replaces any fade under way: a leftover fade-out would go on to stop the source's next track.
engine::Tween fade(AudioSource& source, float volume, float seconds) {
    engine::tween::kill(source);
    return engine::tween::value(
        source, [&source] { return source.volume(); }, [&source](float now) { source.setVolume(now); },
        volume, seconds);
}

} // namespace

AudioMana_BGM::~AudioMana_BGM() {
    // A manager that has since been replaced must not clear its successor.
    if (inst == this) inst = nullptr;
}

void AudioMana_BGM::InstInit() {
    inst = this;
    sBgm1AS = &node().addChild("BGM1").add<AudioSource>();
    sBgm2AS = &node().addChild("BGM2").add<AudioSource>();
    // Must come last: SetVolume returns early without inst, and it uses both sources.
    SetVolume(DataVI59W::GetBGM());
}

void AudioMana_BGM::SetVolume(int num) {
    if (!inst) return;
    applyVolumeLevel(num, kLoudest, inst->maxVolume);
    // Fades are ended before the new volume is set; one still running would go on writing levels
    // aimed at the old maxVolume.
    for (AudioSource* source : inst->sources())
        engine::tween::complete(*source);
    for (AudioSource* source : inst->sources())
        source->setVolume(inst->maxVolume * inst->lastVolume);
}

void AudioMana_BGM::fadeOutAndStop(AudioSource& source, float seconds, const engine::Action& then) {
    // Stays set until BGMStartFead reuses the source, so fadePlayingTo leaves this track alone.
    isLeaving(source) = true;
    fade(source, 0, seconds).onComplete([&source, then] {
        source.stop();
        then();
    });
}

void AudioMana_BGM::BGMStartFead(const Cue& cue) {
    // Takes the first source when it is idle, otherwise the second. A track that is fading out
    // still plays, so it keeps its source.
    AudioSource& source = sBgm1AS->isPlaying() ? *sBgm2AS : *sBgm1AS;
    isLeaving(source) = false;
    source.setVolume(0);
    source.setPitch(cue.pitch);
    source.setLoop(cue.loop);
    source.play(cue.clip, cue.delay);
    if (cue.position > 0) source.setPosition(cue.position);
    // Also removes a fade-out left on this source, whose end would stop the new track.
    fade(source, maxVolume * cue.volume, cue.fadeIn);
    lastVolume = cue.volume;
}

void AudioMana_BGM::BGMStopFead() {
    if (!inst) return;
    AudioSource& source = inst->sBgm1AS->isPlaying() ? *inst->sBgm1AS : *inst->sBgm2AS;
    if (source.isPlaying()) inst->fadeOutAndStop(source, kFadeOutSeconds);
}

void AudioMana_BGM::changeTo(const Cue& cue) {
    // Stopping comes first. Were the new track started first on sBgm1AS, BGMStopFead would find it
    // playing there and fade it out instead of the old one.
    BGMStopFead();
    if (inst) inst->BGMStartFead(cue);
}

void AudioMana_BGM::BGM_Title1() {
    if (!inst) return;
    // The river clip is heard alone until this one starts after 6.7 seconds. The second cue lands
    // on the other source only if a source still in its delay reports that it is playing.
    inst->BGMStartFead({.clip = clips::bgm_Title, .delay = 6.7f});
    inst->BGMStartFead({.clip = clips::bgm_Title_Kawa, .loop = false, .volume = 0.45f});
}

void AudioMana_BGM::BGM_Title2() {
    if (!inst) return;
    inst->fadeOutAndStop(*inst->sBgm1AS, kSkipFadeSeconds);
    // Only this second fade carries the follow-up, so the title starts once, after about 0.1
    // seconds, at 7.8 seconds into the track.
    inst->fadeOutAndStop(*inst->sBgm2AS, kSkipFadeSeconds,
                         [] { inst->BGMStartFead({.clip = clips::bgm_Title, .position = kTitleMainPart}); });
}

void AudioMana_BGM::BGM_MapSelect(float dlayTime) {
    changeTo({.clip = clips::bgm_MapSelect, .delay = dlayTime, .pitch = 0.95f, .position = 0.4f});
}

void AudioMana_BGM::BGM_MapSelect_Bonus(float dlayTime) {
    changeTo({.clip = clips::bgm_MapSelect_Bonus, .fadeIn = 0.8f, .delay = dlayTime});
}

void AudioMana_BGM::BGM_Battle1() {
    changeTo({.clip = clips::bgm_Battle1, .fadeIn = 2});
}

void AudioMana_BGM::BGM_Battle2(float delay) {
    // The argument sets the length of the fade-in; the cue's own delay stays 0.
    changeTo({.clip = clips::bgm_Battle2, .fadeIn = delay});
}

void AudioMana_BGM::BGM_Battle_Boss2(float delay) {
    changeTo({.clip = clips::bgm_Battle_Boss2, .fadeIn = delay});
}

void AudioMana_BGM::BGM_BattleClear() {
    changeTo({.clip = clips::bgm_BattleClear, .delay = 0.5f, .loop = false, .volume = 0.4f});
}

void AudioMana_BGM::BGM_BattleGameOver() {
    BGMStopFead();
}

void AudioMana_BGM::fadePlayingTo(float relativeVolume) {
    for (AudioSource* source : sources()) {
        // Faded back in, a leaving track would play on beside the new one.
        if (source->isPlaying() && !isLeaving(*source))
            fade(*source, relativeVolume * maxVolume, kInterruptionFadeSeconds);
    }
}

void AudioMana_BGM::BGMFeedOutFromOutClass() {
    // Fades to silence without stopping, so the track runs on and BGMFeedInFromOutClass can bring
    // it back.
    if (inst) inst->fadePlayingTo(0);
}

void AudioMana_BGM::BGMFeedInFromOutClass() {
    // Returns to the cue's own share, so a track started at 0.4 comes back at 0.4 of maxVolume,
    // not at full.
    if (inst) inst->fadePlayingTo(inst->lastVolume);
}

void AudioMana_BGM::SoundInfo() {
    if (!inst) return;
    int number = 0;
    for (const AudioSource* source : inst->sources()) {
        // Here mute means a volume of exactly 0, so a track faded out by BGMFeedOutFromOutClass
        // shows as mute and still playing.
        engine::log::info(fmt::format("sBgm{}AS mute:{} volume:{} isPlaying:{}", ++number,
                                      source->volume() == 0, source->volume(), source->isPlaying()));
    }
}
