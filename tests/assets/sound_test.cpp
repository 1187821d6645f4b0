// Measures the built music and effects, as a listener would judge them.
#include "engine/audio/clip.h"
#include "engine/core/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Holds one decoded asset as interleaved samples, along with running energy sums, so the level
// between two times needs two lookups and a subtraction instead of a pass over the samples.
class Recording {
public:
    explicit Recording(const std::string& asset) {
        engine::AudioDecoder decoder(engine::assets::path(asset));
        channels_ = static_cast<std::size_t>(decoder.channels());
        rate_ = decoder.rate();
        samples_.resize(static_cast<std::size_t>(decoder.frames()) * channels_);
        // The first resize makes room for the frames that the decoder announces. This one cuts the
        // buffer to what was really read, so that no padding counts as silence at the end.
        samples_.resize(decoder.read(samples_));
        sumEnergy();
    }

    double seconds() const { return static_cast<double>(frames()) / rate_; }
    float peak() const { return peak_; }

    // In dB, with deep bass counting for little.
    double level(double from, double to) const {
        const double energy = energyBefore_[frameAt(to)] - energyBefore_[frameAt(from)];
        // The added 1e-12 keeps the logarithm finite, so pure silence reads as -120 dB. `to` must
        // be later than `from`. A `to` past the end is clamped for the energy but not for the
        // divisor, so the missing time counts as silence.
        return 10 * std::log10(energy / ((to - from) * rate_) + 1e-12);
    }
    std::vector<double> levelsOfEvery(double window) const {
        std::vector<double> levels;
        // Windows overlap by three quarters, so a short dip or burst can't hide across a boundary.
        // The test for zero gives one window even to a clip shorter than the window.
        for (double from = 0; from == 0 || from + window <= seconds(); from += window / 4)
            levels.push_back(level(from, from + window));
        return levels;
    }

    // The largest jump from a frame to the next within `reach` frames of the join between end and start.
    float largestStep(std::size_t nearest, std::size_t reach) const {
        float largest = 0;
        // Both bounds are inclusive frame distances. Distance 0 is the join itself, from the last
        // frame to the first, and distances 1 to 200 are the steps on either side of it.
        for (std::size_t i = nearest * channels_; i < (reach + 1) * channels_; ++i) {
            const std::size_t channel = i % channels_;
            const std::size_t distance = i / channels_;
            for (const std::size_t frame : {frames() + distance, frames() - distance})
                largest = std::max(largest, std::abs(at(frame, channel) - at(frame - 1, channel)));
        }
        return largest;
    }

private:
    std::size_t frames() const { return samples_.size() / channels_; }
    std::size_t frameAt(double time) const {
        // Clamping to frames() still gives a valid index, because energyBefore_ has one entry more
        // than there are frames.
        return std::min(static_cast<std::size_t>(time * rate_), frames());
    }
    float at(std::size_t frame, std::size_t channel) const {
        // The remainder is taken before the multiplication, so the frame after the last is frame 0
        // again, as in a loop.
        return samples_[frame % frames() * channels_ + channel];
    }

    void sumEnergy() {
        constexpr double kBassHertz = 150;
        // A one-pole low-pass follows the bass, and only the rest of the signal is summed. At
        // 48000 Hz it moves about 0.0194 of the way to each new sample.
        const double follow = 1 - std::exp(-2 * std::numbers::pi * kBassHertz / rate_);
        energyBefore_.resize(frames() + 1);
        double* sum = energyBefore_.data();
        // One filter state per channel, so a clip may have at most two channels.
        double bass[2] = {};
        for (const float *sample = samples_.data(), *end = sample + samples_.size(); sample < end; ++sum) {
            sum[1] = sum[0];
            for (std::size_t channel = 0; channel < channels_; ++channel, ++sample) {
                bass[channel] += follow * (*sample - bass[channel]);
                sum[1] +=
                    (*sample - bass[channel]) * (*sample - bass[channel]) / static_cast<double>(channels_);
                peak_ = std::max(peak_, std::abs(*sample));
            }
        }
    }

    std::vector<float> samples_;
    std::vector<double> energyBefore_; // by frame
    std::size_t channels_;
    double rate_;
    float peak_ = 0;
};

constexpr double kSilence = -50;

void expectSeamlessLoop(const Recording& music) {
    EXPECT_GE(music.seconds(), 45);
    EXPECT_GT(std::ranges::min(music.levelsOfEvery(1)), -32) << "a hole in the music";
    EXPECT_GT(music.level(music.seconds() - 0.02, music.seconds()), -40) << "a gap before the join";
    EXPECT_GT(music.level(0, 0.003), -40) << "a gap after the join";
    // The limit is relative, because loud or bright music makes large steps of its own.
    EXPECT_LE(music.largestStep(0, 0), 1.5f * music.largestStep(1, 200)) << "a click at the join";
}

TEST(SoundAssets, MusicIsLevelledAndLoopsOrEndsCleanly) {
    const auto files = engine::assets::list("music");
    // With no files the loop below would check nothing and pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Recording music(file);
        ASSERT_GT(music.seconds(), 8);
        EXPECT_NEAR(music.level(0, music.seconds()), -20, 1);
        EXPECT_LT(music.peak(), 1);
        // These two tracks play out and must fade to silence, while the others must join end to
        // start.
        if (file == "music/title_river.ogg" || file == "music/battle_clear.ogg") {
            EXPECT_LT(music.level(music.seconds() - 0.02, music.seconds()), kSilence) << "cut off";
        } else {
            expectSeamlessLoop(music);
        }
    }
}

TEST(SoundAssets, EffectsAreLevelledPromptAndShort) {
    const auto files = engine::assets::list("sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Recording effect(file);
        ASSERT_GT(effect.seconds(), 0.05);
        EXPECT_LT(effect.seconds(), 3);
        // The loudest tenth of a second is compared, since a long quiet tail would pull down an
        // average over the whole effect.
        EXPECT_NEAR(std::ranges::max(effect.levelsOfEvery(0.1)), -17, 2);
        EXPECT_LT(effect.peak(), 1);
        EXPECT_GT(effect.level(0, 0.1), kSilence) << "late";
        EXPECT_LT(effect.level(effect.seconds() - 0.005, effect.seconds()), kSilence) << "cut off";
    }
}

} // namespace
