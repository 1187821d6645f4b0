/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and owns the
 * mixer that plays through it. The mixer is made only once a context is current, since its voices
 * and buffers are OpenAL objects. For the speakers a background thread keeps the streams fed; for
 * memory, render() does so itself.
 */
#include "engine/audio/device.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

// The sounds are mixed for stereo already: headphone processing would only colour them.
constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// render() depends on this format: its buffer holds interleaved stereo floats at kMemoryRate. The
// closing 0 ends the list.
constexpr ALCint kMemorySettings[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::kMemoryRate,
                                      0};

// The sound library reaches the card through ALSA, which would tell standard error of every card that it
// looks for and does not find. That belongs in the log with the other ordinary lines; a device that cannot be
// opened at all is warned of below.
void logAlsa(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    // Cuts a message after 511 characters and still ends it with a null.
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    log::info(fmt::format("ALSA {}:{} ({}): {}{}{}", file, line, function, text.data(), error ? ": " : "",
                          error ? snd_strerror(error) : ""));
}

} // namespace

// Owns the device and its context. Either may be null after a failed open, and the destructor
// allows for that.
struct AudioDevice::Connection {
    Connection(ALCdevice* opened, const ALCint* settings)
        : device(opened), context(opened ? alcCreateContext(opened, settings) : nullptr) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // The order matters: a context should not be current when it is destroyed, and a device
        // can be closed only once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

AudioDevice::AudioDevice(Output output) {
    const bool speakers = output == Output::Speakers;
    if (speakers) snd_lib_error_set_handler(logAlsa);
    connection_ = speakers
                      ? std::make_unique<Connection>(alcOpenDevice(nullptr), kSpeakerSettings)
                      : std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), kMemorySettings);
    // A device that failed to open has a null context as well, so this covers both. mixer_ then
    // stays null, which the other methods check.
    if (!connection_->context || !alcMakeContextCurrent(connection_->context)) {
        log::warning("No sound device could be opened; playing without sound");
        return;
    }
    mixer_ = std::make_unique<Mixer>();
    if (speakers) mixer_->pumpInBackground();
}

// Defined here, where Connection and Mixer are complete types. Members go in reverse order, so the
// mixer ends its thread and deletes its voices while the context still exists.
AudioDevice::~AudioDevice() = default;

void AudioDevice::setPaused(bool paused) {
    if (!mixer_) return;
    if (paused) {
        alcDevicePauseSOFT(connection_->device);
    } else {
        alcDeviceResumeSOFT(connection_->device);
    }
}

// Pumps before each block, so that streams are refilled as they are used up. One second is 44100
// frames: 21 blocks of 2048 and a last one of 1092. Without a mixer the loop is skipped and the
// result is silence of the full length.
std::vector<float> AudioDevice::render(double seconds) {
    constexpr std::size_t kFramesPerPump = 2048;
    std::vector<float> mono(static_cast<std::size_t>(seconds * kMemoryRate));
    std::array<float, 2 * kFramesPerPump> stereo{};
    for (std::size_t done = 0; mixer_ && done < mono.size();) {
        const std::size_t frames = std::min(kFramesPerPump, mono.size() - done);
        mixer_->pump();
        alcRenderSamplesSOFT(connection_->device, stereo.data(), static_cast<ALCsizei>(frames));
        for (std::size_t i = 0; i < frames; ++i)
            mono[done++] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    }
    return mono;
}

} // namespace engine
