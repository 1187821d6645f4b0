// Sound files. A clip is named like "music/title" and is the asset of that name with ".ogg".
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    std::string path;
    double seconds = 0;
};

// Reads only the file's header, and only once. Null, and reported as missing, when there is no such clip.
// Main thread only; the clip lives as long as the program.
const AudioClip* findClip(std::string_view name);

// Reads a mono or stereo file piece by piece. One that cannot be opened has no frames.
class AudioDecoder {
public:
    explicit AudioDecoder(const std::string& path);

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    std::int64_t frames() const { return frames_; }

    void seek(double seconds);
    // Fills `samples`, channels interleaved. Returns how many it wrote: fewer only at the file's end.
    std::size_t read(std::span<float> samples);

private:
    std::shared_ptr<void> file_;
    int channels_ = 1;
    int rate_ = 1;
    std::int64_t frames_ = 0;
};

} // namespace engine
