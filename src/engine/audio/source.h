// Plays one long clip, streamed, and any number of short ones over it, all at the source's volume and pitch.
// Its answers come from the game clock, so they are the same with a sound card and without.
// A clip is named like "music/title"; one that is missing is reported and plays as nothing.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace engine {

struct AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Kept within 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // 2 is an octave up and twice as fast.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // Replaces the long clip with this one, from its beginning, after `delaySeconds` if that is above 0.
    void play(std::string_view clip, float delaySeconds = 0);
    // Plays a short clip once, over whatever is playing.
    void playOneShot(std::string_view clip);
    // Stops the short clips too. So does switching the source off.
    void stop();
    // True from the call that plays something, even with a delay, until all of it has ended.
    bool isPlaying() const;

    // The name of the long clip last played.
    std::string_view clip() const;
    // Seconds into the long clip; 0 when it is not playing. During a delay, where it will start.
    float position() const;
    void setPosition(float seconds);

    void onAfterFrame() override;
    void onDisable() override { stop(); }

private:
    bool isClipPlaying() const;
    double secondsPlayed() const;
    // Makes `seconds` the position as of now, or as of the end of a delay.
    void mark(double seconds);
    void startWhenDue();
    void tellMixer() const;

    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;

    const AudioClip* clip_ = nullptr;
    enum class State { Stopped, Waiting, Started } state_ = State::Stopped;
    double markTime_ = 0; // the game time at which the clip is at markPosition_
    double markPosition_ = 0;
    double oneShotsEnd_ = 0; // in game time
};

// Readies every clip of an asset folder for playOneShot, which otherwise loads a clip at its first use.
void preloadOneShots(std::string_view folder);

} // namespace engine
