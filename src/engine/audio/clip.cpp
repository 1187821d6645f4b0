/*
 * Finds sound files by name and decodes them through libsndfile. findClip opens a file once to
 * learn its length and hands out pointers into its map; the mixer and its streams later open
 * decoders of their own from the clip's path.
 */
#include "engine/audio/clip.h"

#include "engine/core/assets.h"

#include <sndfile.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

SNDFILE* handle(const std::shared_ptr<void>& file) {
    return static_cast<SNDFILE*>(file.get());
}

AudioClip describe(std::string_view name) {
    const std::string path = assets::path(name) + ".ogg";
    const AudioDecoder decoder(path);
    // 88200 frames at 44100 a second give 2.0. A failed open leaves 0 frames at rate 1, so 0
    // seconds, which findClip takes for missing.
    return {std::string(name), path, static_cast<double>(decoder.frames()) / decoder.rate()};
}

} // namespace

const AudioClip* findClip(std::string_view name) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto found = clips.find(name);
    // Failures are kept too, so they are not opened again. Map entries never move, which keeps
    // returned pointers valid.
    if (found == clips.end()) found = clips.emplace(name, describe(name)).first;
    if (found->second.seconds > 0) return &found->second;
    assets::reportMissing(name);
    return nullptr;
}

AudioDecoder::AudioDecoder(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return;
    file_ = std::shared_ptr<SNDFILE>(file, sf_close);
    // Leaves frames_ at 0, so seek and read do nothing.
    if (info.channels > 2) return;
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = info.frames;
}

void AudioDecoder::seek(double seconds) {
    if (frames_ == 0) return;
    const double frame = std::clamp(seconds * rate_, 0.0, static_cast<double>(frames_));
    sf_seek(handle(file_), static_cast<sf_count_t>(frame), SEEK_SET);
}

std::size_t AudioDecoder::read(std::span<float> samples) {
    if (frames_ == 0) return 0;
    return static_cast<std::size_t>(sf_read_float(handle(file_), samples.data(), std::ssize(samples)));
}

} // namespace engine
