/*
 * Keeps the OpenAL side of all sources: short clips are decoded whole and played on a fixed set of
 * voices, long ones are streamed, one for each source. The main thread adds and removes streams
 * while pump() may run on another thread, and the mutex guards the map between them.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/source.h"

#include <utility>

namespace engine {
namespace {

// Well under the 0.74 seconds that a stream holds at 44100 Hz, so it is topped up several times
// before it could run dry.
constexpr std::chrono::milliseconds kPumpInterval{100};

} // namespace

Mixer::Mixer() {
    current = this;
}

Mixer::~Mixer() {
    current = nullptr;
}

const SoundBuffer& Mixer::bufferOf(const AudioClip& clip) {
    // The address serves as key because findClip gives the same pointer for the same name. Entries
    // stay until the mixer goes, so voices can keep playing from them.
    auto [entry, added] = buffers_.try_emplace(&clip);
    if (added) {
        AudioDecoder decoder(clip.path);
        std::vector<float> samples(static_cast<std::size_t>(decoder.frames() * decoder.channels()));
        // Drops the tail if fewer samples were decoded than the header announced.
        samples.resize(decoder.read(samples));
        entry->second.fill(decoder, samples);
    }
    return entry->second;
}

void Mixer::playOneShot(const AudioSource& owner, const AudioClip& clip) {
    // With every voice busy the search comes full circle, and the one that is next in turn is cut short.
    for (std::size_t tried = 0; tried < oneShots_.size() && oneShots_[nextOneShot_].voice.isPlaying();
         ++tried)
        nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
    OneShot& shot = oneShots_[nextOneShot_];
    // Moves past the chosen voice, so that with all of them busy a run of calls cuts short a
    // different one each time.
    nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();

    // From here on, follow and stopOneShots of the previous owner pass this voice by.
    shot.owner = &owner;
    shot.voice.setLevels(owner.volume(), owner.pitch());
    shot.voice.play(bufferOf(clip));
}

void Mixer::stream(const AudioSource& owner, const AudioClip& clip, double startSeconds) {
    auto stream = std::make_shared<Stream>(clip, startSeconds, owner.loop());
    stream->voice().setLevels(owner.volume(), owner.pitch());
    const std::scoped_lock lock(mutex_);
    streams_[&owner] = std::move(stream);
    // The flag covers a notification that comes while the thread is busy pumping: the next wait
    // sees it and returns at once.
    streamAdded_ = true;
    wake_.notify_one();
}

// Reads streams_ without the lock, since only the main thread changes the map.
void Mixer::follow(const AudioSource& owner) {
    if (const auto found = streams_.find(&owner); found != streams_.end()) {
        found->second->voice().setLevels(owner.volume(), owner.pitch());
        found->second->setLoop(owner.loop());
    }
    for (OneShot& shot : oneShots_) {
        if (shot.owner == &owner) shot.voice.setLevels(owner.volume(), owner.pitch());
    }
}

void Mixer::stopStream(const AudioSource& owner) {
    const std::scoped_lock lock(mutex_);
    streams_.erase(&owner);
}

void Mixer::stopOneShots(const AudioSource& owner) {
    for (OneShot& shot : oneShots_) {
        if (shot.owner != &owner) continue;
        shot.voice.stop();
        shot.owner = nullptr;
    }
}

void Mixer::pumpInBackground() {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pump();
            std::unique_lock lock(mutex_);
            // Ends on a new stream, a stop request or the interval, whichever comes first. The
            // exchange resets the flag for the next round.
            wake_.wait_for(lock, stop, kPumpInterval, [this] { return std::exchange(streamAdded_, false); });
        }
    });
}

void Mixer::pump() {
    // Decoding happens outside the lock, so that the main thread never waits for it.
    {
        const std::scoped_lock lock(mutex_);
        // Shares ownership, so a stream that is stopped or replaced meanwhile lives until its pump
        // is done.
        for (const auto& [owner, stream] : streams_)
            pumping_.push_back(stream);
    }
    for (const auto& stream : pumping_)
        stream->pump();
    // Lets go of the streams; one that was removed in the meantime is destroyed here.
    pumping_.clear();
}

} // namespace engine
