/*
 * Works out what is playing from the game clock alone and has the mixer, if there is one, make the
 * matching sound. A mark pairs a game time with a position in the clip; the present position is
 * the mark plus the time since, multiplied by the pitch. A clip waits until its mark time is
 * reached, and is then handed to the mixer as a stream.
 */
#include "engine/audio/source.h"

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Above zero, because setPitch and playOneShot divide by the pitch.
constexpr float kLowestPitch = 0.01f;

} // namespace

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    tellMixer();
}

void AudioSource::setPitch(float pitch) {
    pitch = std::max(pitch, kLowestPitch);
    // Marks before pitch_ changes, or the new pitch would also be applied to the time already
    // played.
    mark(secondsPlayed());
    // Rescales what is left: 4 seconds at pitch 1 become 4 * 1 / 2 = 2 seconds at pitch 2.
    oneShotsEnd_ = gameTime() + (oneShotsEnd_ - gameTime()) * pitch_ / pitch;
    pitch_ = pitch;
    tellMixer();
}

void AudioSource::setLoop(bool loop) {
    // A clip that has run out is still in state Started. Without this, turning the loop on would
    // make it count as playing again.
    if (!isClipPlaying()) state_ = State::Stopped;
    // position() drops the finished rounds. After 23 seconds of a looping 10-second clip the mark
    // is 3, so with the loop off 7 seconds remain; a mark of 23 would end it at once.
    mark(position());
    loop_ = loop;
    if (state_ != State::Stopped) tellMixer();
}

void AudioSource::play(std::string_view clip, float delaySeconds) {
    if (Mixer::current) Mixer::current->stopStream(*this);
    clip_ = findClip(clip);
    state_ = clip_ ? State::Waiting : State::Stopped;
    markTime_ = gameTime() + std::max(delaySeconds, 0.0f);
    markPosition_ = 0;
    startWhenDue();
}

void AudioSource::playOneShot(std::string_view clip) {
    const AudioClip* found = findClip(clip);
    if (!found) return;
    // A 3-second clip at pitch 2 lasts 1.5 seconds. The later end wins, so a short clip does not
    // hide a longer one still playing.
    oneShotsEnd_ = std::max(oneShotsEnd_, gameTime() + found->seconds / pitch_);
    if (Mixer::current) Mixer::current->playOneShot(*this, *found);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    oneShotsEnd_ = 0;
    if (!Mixer::current) return;
    Mixer::current->stopStream(*this);
    Mixer::current->stopOneShots(*this);
}

bool AudioSource::isPlaying() const {
    return isClipPlaying() || gameTime() < oneShotsEnd_;
}

std::string_view AudioSource::clip() const {
    return clip_ ? std::string_view(clip_->name) : std::string_view();
}

float AudioSource::position() const {
    return isClipPlaying() ? static_cast<float>(std::fmod(secondsPlayed(), clip_->seconds)) : 0;
}

void AudioSource::setPosition(float seconds) {
    if (!isClipPlaying()) return;
    mark(std::max(seconds, 0.0f));
    // Waiting again makes startWhenDue replace the stream with one from the new position. During a
    // delay the clip goes on waiting, since mark() keeps the later time.
    state_ = State::Waiting;
    startWhenDue();
}

void AudioSource::onAfterFrame() {
    startWhenDue();
}

bool AudioSource::isClipPlaying() const {
    return state_ != State::Stopped && (loop_ || secondsPlayed() < clip_->seconds);
}

double AudioSource::secondsPlayed() const {
    // While a delay runs, the time since the mark is negative; the max holds the position at
    // markPosition_.
    return markPosition_ + std::max(gameTime() - markTime_, 0.0) * pitch_;
}

void AudioSource::mark(double seconds) {
    markPosition_ = seconds;
    markTime_ = std::max(markTime_, gameTime());
}

void AudioSource::startWhenDue() {
    if (state_ != State::Waiting || gameTime() < markTime_) return;
    state_ = State::Started;
    // From the mark rather than from position(): a frame late is better than a clipped first note.
    if (Mixer::current)
        Mixer::current->stream(*this, *clip_,
                               loop_ ? std::fmod(markPosition_, clip_->seconds) : markPosition_);
}

void AudioSource::tellMixer() const {
    if (Mixer::current) Mixer::current->follow(*this);
}

void preloadOneShots(std::string_view folder) {
    for (const std::string& file : assets::list(folder)) {
        // The extension is cut off because findClip adds ".ogg" itself.
        const AudioClip* clip = findClip(file.substr(0, file.rfind('.')));
        if (clip && Mixer::current) Mixer::current->preload(*clip);
    }
}

} // namespace engine
