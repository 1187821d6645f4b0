// The OpenAL objects behind one sound that is being heard. Internal to the mixer.
#pragma once

#include "engine/audio/clip.h"

#include <array>
#include <atomic>
#include <vector>

namespace engine {

// Decoded samples in the sound library's keeping.
class SoundBuffer {
public:
    SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    void fill(const AudioDecoder& format, std::span<const float> samples);
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

// Plays straight to the speakers, with no place in space.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setLevels(float volume, float pitch);
    void play(const SoundBuffer& buffer);
    void stop();
    bool isPlaying() const;
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

// A voice that holds under a second of its clip at a time. It is silent until pumped; one thread may pump
// it while another uses the rest.
class Stream {
public:
    Stream(const AudioClip& clip, double startSeconds, bool loop);

    Voice& voice() { return voice_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Decodes as much as has been played since the last call.
    void pump();

private:
    static constexpr std::size_t kBuffers = 8;

    // False once the clip has run out.
    bool queueNext();

    const AudioClip& clip_;
    double startSeconds_;
    std::atomic<bool> loop_;
    std::unique_ptr<AudioDecoder> decoder_;
    std::vector<float> samples_;
    std::array<SoundBuffer, kBuffers> buffers_; // a ring
    std::size_t next_ = 0;
    std::size_t queued_ = 0;
    Voice voice_; // last: a buffer cannot be deleted while a voice holds it
};

} // namespace engine
