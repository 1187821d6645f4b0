/*
 * Wraps OpenAL buffers and sources, and streams a long clip through a ring of buffers. Each pump
 * takes back the buffers that have been played, refills them from the decoder and queues them
 * again. The decoder and the ring are touched only by pump(), while levels and the loop flag may
 * be set from another thread.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

// About 93 ms at 44100 Hz; the eight buffers of a stream hold 0.74 seconds.
constexpr std::size_t kFramesPerBuffer = 4096;

ALint query(ALuint voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

} // namespace

SoundBuffer::SoundBuffer() {
    alGenBuffers(1, &id_);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}

void SoundBuffer::fill(const AudioDecoder& format, std::span<const float> samples) {
    // OpenAL copies the samples, so the caller may reuse its memory at once, as queueNext does.
    alBufferData(id_, format.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), format.rate());
}

Voice::Voice() {
    alGenSources(1, &id_);
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &id_);
}

void Voice::setLevels(float volume, float pitch) {
    alSourcef(id_, AL_GAIN, volume);
    alSourcef(id_, AL_PITCH, pitch);
}

void Voice::play(const SoundBuffer& buffer) {
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    stop();
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer.id()));
    alSourcePlay(id_);
}

void Voice::stop() {
    alSourceStop(id_);
}

bool Voice::isPlaying() const {
    return query(id_, AL_SOURCE_STATE) == AL_PLAYING;
}

Stream::Stream(const AudioClip& clip, double startSeconds, bool loop)
    : clip_(clip), startSeconds_(startSeconds), loop_(loop) {}

void Stream::pump() {
    // Opened at the first pump and not in the constructor, so that the file is read on the pumping
    // thread.
    if (!decoder_) {
        decoder_ = std::make_unique<AudioDecoder>(clip_.path);
        decoder_->seek(startSeconds_);
        samples_.resize(kFramesPerBuffer * static_cast<std::size_t>(decoder_->channels()));
    }

    // Asked first: a voice that ran dry any later would be restarted on buffers that it has played.
    const bool idle = !voice_.isPlaying();
    for (ALint played = query(voice_.id(), AL_BUFFERS_PROCESSED); played > 0; --played, --queued_) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice_.id(), 1, &buffer);
    }
    while (queued_ < kBuffers && queueNext())
        ++queued_;
    // Starts a new voice, or restarts one that ran dry. With nothing queued the clip is over and
    // the voice stays silent.
    if (idle && queued_ > 0) alSourcePlay(voice_.id());
}

bool Stream::queueNext() {
    std::size_t count = decoder_->read(samples_);
    // A loop goes back to the clip's beginning, not to startSeconds_. If that read gives nothing
    // either, the stream ends rather than trying forever.
    if (count == 0 && loop_) {
        decoder_->seek(0);
        count = decoder_->read(samples_);
    }
    if (count == 0) return false;

    // Buffers come back in the order they were queued, so with fewer than kBuffers queued the next
    // in the ring is free. A next_ of 9 picks buffer 1.
    SoundBuffer& buffer = buffers_[next_++ % kBuffers];
    buffer.fill(*decoder_, std::span(samples_).first(count));
    const ALuint id = buffer.id();
    alSourceQueueBuffers(voice_.id(), 1, &id);
    return true;
}

} // namespace engine
