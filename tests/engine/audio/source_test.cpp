/*
 * Tests an AudioSource in two ways: by the game clock alone, where position and isPlaying() follow
 * the frames that are run, and by the sound itself, where a memory device renders samples that are
 * measured or compared with the decoded clip. Rendering does not move the game clock and running
 * frames does not render, so tests that need both advance them separately. The last test uses a
 * default device and looks for errors while play and seek are repeated.
 */
#include "engine/audio/clip.h"
#include "engine/audio/device.h"
#include "engine/audio/source.h"
#include "engine/core/assets.h"
#include "support/log_capture.h"
#include "support/world_test.h"

#include <cmath>
#include <cstdlib>

namespace {

using engine::AudioDevice;
using engine::AudioSource;

constexpr const char* kTune = "music/map";
constexpr const char* kEffect = "sounds/coin";

float lengthOf(const char* clip) {
    return static_cast<float>(engine::findClip(clip)->seconds);
}

// Loudest absolute sample, 0 for an empty vector; the tests use it to tell silence from sound.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Appends to `mono` up to `seconds` of the clip, from `start`.
void decode(const char* clip, double start, double seconds, std::vector<float>& mono) {
    engine::AudioDecoder decoder(engine::findClip(clip)->path);
    decoder.seek(start);
    // Two floats per frame, left and right interleaved. read() returns how many floats it
    // delivered, so the resize drops the unused end when the clip runs out early.
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * decoder.rate()));
    stereo.resize(decoder.read(stereo));
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        mono.push_back((stereo[i] + stereo[i + 1]) / 2);
}

class AudioSourceTest : public WorldTest {
protected:
    AudioSource& source = root.addChild("Source").add<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsTheGameClockThroughDelayPitchAndEnd) {
    source.play(kTune, 1);
    source.setPosition(lengthOf(kTune) - 3);
    runSeconds(0.5);
    EXPECT_TRUE(source.isPlaying());
    // Half of the one second delay is still to come: the source already counts as playing, but its
    // position has not moved.
    EXPECT_FLOAT_EQ(source.position(), lengthOf(kTune) - 3);

    runSeconds(1.5);
    source.setPitch(2);
    runSeconds(0.9);
    // Of the 1.5 seconds, 0.5 finish the delay and 1 plays, which leaves 2 seconds of the clip. At
    // pitch 2, 0.9 seconds use up 1.8 of them, so 0.2 remain, and the next 0.2 seconds run past
    // the end.
    EXPECT_NEAR(source.position(), lengthOf(kTune) - 0.2, 0.001);
    runSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying()) << "what has ended stays ended";
    source.play(kTune);
    source.setPosition(lengthOf(kTune) - 1);
    runSeconds(1);
    // The pitch is still 2, so one second covers two: one up to the end of the clip and one after
    // the wrap.
    EXPECT_NEAR(source.position(), 1, 0.001);
    source.node().setActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaysUntilItsLastOneShotEnds) {
    source.setPitch(0.5f);
    source.playOneShot(kEffect);
    runSeconds(0.2);
    source.playOneShot(kEffect);
    // At half pitch an effect lasts twice its length. The second one began 0.2 seconds after the
    // first, so here the first is over and the second has about 0.05 seconds left.
    runSeconds(2 * lengthOf(kEffect) - 0.05);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipIsReportedOnceAndPlaysAsNothing) {
    const LogCapture log;
    source.play("music/absent");
    source.playOneShot("music/absent");
    source.setPosition(1);
    EXPECT_FALSE(source.isPlaying());
    // Both calls name the same absent clip, and together they may log one error.
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(AudioSourceTest, StreamsAcrossTheLoopPointSampleForSample) {
    AudioDevice device(AudioDevice::Output::Memory);
    const float start = lengthOf(kTune) - 1;
    source.setLoop(true);
    source.setVolume(0.5f);
    source.play(kTune);
    source.setPosition(start);
    const std::vector<float> heard = device.render(2.5);

    std::vector<float> difference;
    // The clip has one second left from here, so this call yields that second although 2 are asked
    // for; the next call adds the first second after the loop point. The reference is thus about 2
    // seconds long, and the 2.5 rendered leave room for the delay.
    decode(kTune, start, 2, difference);
    decode(kTune, 0, 1, difference);
    // The mixer may have a short delay of its own.
    float best = 1;
    // Tries delays of 0 to 99 samples and keeps the smallest worst-case error. The first 2000
    // samples are not compared, and a delay is given up as soon as its error reaches the best so
    // far. The 0.5 is the volume set above.
    for (std::size_t delay = 0; delay < 100 && best > 0.001f; ++delay) {
        float worst = 0;
        for (std::size_t i = 2000; i < difference.size() && worst < best; ++i)
            worst = std::max(worst, std::abs(heard[i + delay] - 0.5f * difference[i]));
        best = std::min(best, worst);
    }
    EXPECT_LE(best, 0.001f);
}

TEST_F(AudioSourceTest, IsHeardOnlyBetweenItsDelayAndItsStop) {
    AudioDevice device(AudioDevice::Output::Memory);
    source.play(kTune, 0.5f);
    runSeconds(0.4);
    // The delay follows the game clock: at 0.4 of 0.5 seconds the device is still silent, however
    // much is rendered.
    EXPECT_LT(peakOf(device.render(0.2)), 0.001f);
    runSeconds(0.2);
    EXPECT_GT(peakOf(device.render(0.2)), 0.05f);

    source.playOneShot(kEffect);
    source.node().destroy();
    runFrames(1);
    // This first piece after the stop is thrown away, so a tail of up to 0.05 seconds is
    // tolerated.
    device.render(0.05);
    EXPECT_LT(peakOf(device.render(0.2)), 0.001f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndOutlastTheVoices) {
    AudioDevice device(AudioDevice::Output::Memory);
    engine::preloadOneShots("sounds");
    source.setVolume(0.2f);
    source.playOneShot(kEffect);
    const float single = peakOf(device.render(3));
    EXPECT_GT(single, 0.02f);
    source.playOneShot(kEffect);
    source.playOneShot(kEffect);
    // Two equal effects started together add up sample by sample, so the peak doubles. The low
    // volume set above leaves headroom for that sum.
    EXPECT_NEAR(peakOf(device.render(3)), 2 * single, 0.01f);

    for (int i = 0; i < 200; ++i)
        source.playOneShot(kEffect);
    EXPECT_GT(peakOf(device.render(3)), 2 * single);
}

TEST_F(AudioSourceTest, SurvivesRestartsWhileTheStreamingThreadRuns) {
    const LogCapture log;
    AudioDevice device;
    for (int i = 0; i < 200; ++i) {
        source.play(kTune);
        source.setPosition(static_cast<float>(i % 40));
        // Pauses at 0, 50, 100 and 150 and resumes on the following pass, so the loop ends with
        // the device running.
        device.setPaused(i % 50 == 0);
        runFrames(1);
    }
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
