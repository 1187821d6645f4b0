// The sound card. Sources are heard for as long as a device lives; there is at most one.
// A headless run makes none, and then no sound is ever decoded.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Mixer;

class AudioDevice {
public:
    enum class Output {
        Speakers, // with no sound card this is silence and a warning, not an error
        Memory,   // nothing moves until render() is called
    };
    static constexpr int kMemoryRate = 44100;

    explicit AudioDevice(Output output = Output::Speakers);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Holds every sound where it is, for as long as the loop stands still.
    void setPaused(bool paused);

    // For Output::Memory: the next `seconds` of what would be heard, in mono at kMemoryRate.
    std::vector<float> render(double seconds);

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Mixer> mixer_; // null when there is no sound card
};

} // namespace engine
