// Everything that is being heard, filed under the source that started it. Internal: it only makes the noise,
// and no answer that the game gets depends on it. Called from the main thread.
#pragma once

#include "engine/audio/voice.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

class AudioSource;

class Mixer {
public:
    // Null in a run without sound.
    static inline Mixer* current = nullptr;

    // Needs a current OpenAL context for all its life.
    Mixer();
    ~Mixer();

    void preload(const AudioClip& clip) { bufferOf(clip); }
    void playOneShot(const AudioSource& owner, const AudioClip& clip);
    // Replaces the owner's stream.
    void stream(const AudioSource& owner, const AudioClip& clip, double startSeconds);
    // Takes over the owner's volume, pitch and loop flag.
    void follow(const AudioSource& owner);
    void stopStream(const AudioSource& owner);
    void stopOneShots(const AudioSource& owner);

    // Keeps the streams fed from a thread of their own, so that a long frame leaves no gap in the music.
    void pumpInBackground();
    void pump();

private:
    struct OneShot {
        const AudioSource* owner = nullptr;
        Voice voice;
    };

    const SoundBuffer& bufferOf(const AudioClip& clip);

    std::map<const AudioClip*, SoundBuffer> buffers_;
    std::array<OneShot, 48> oneShots_;
    std::size_t nextOneShot_ = 0;

    std::mutex mutex_; // for changing streams_, and for reading it off the main thread
    std::map<const AudioSource*, std::shared_ptr<Stream>> streams_;
    std::vector<std::shared_ptr<Stream>> pumping_;
    bool streamAdded_ = false;
    std::condition_variable_any wake_;
    std::jthread thread_; // last, so that it ends first
};

} // namespace engine
