/*
 * Triggers sound effects through static calls and checks which child sources of the sound node are
 * playing, and at what pitch and volume. A request can be refused by a cooldown, by a limit per
 * frame or for want of a free source, or it can share a source that is already busy. The last test
 * drives a SoundGate of its own and therefore ends its frames by hand.
 */
#include "engine/audio/source.h"
#include "shell/audio/audio_layout.h"
#include "shell/audio/sound_effects.h"
#include "shell/audio/sound_gate.h"
#include "support/world_test.h"

#include <algorithm>

namespace {

class SoundEffectsTest : public WorldTest {
protected:
    SoundEffectsTest() { sound.InstInit(); }

    // The sources are made at once, so those that a sound took are those playing.
    static std::size_t playingCount(const engine::Node& home) {
        return static_cast<std::size_t>(std::ranges::count_if(home.children(), [](const engine::Node* child) {
            return child->get<engine::AudioSource>()->isPlaying();
        }));
    }
    std::size_t playingCount() const { return playingCount(sound.node()); }
    engine::AudioSource& source(std::size_t index) const {
        return *sound.node().children().at(index)->get<engine::AudioSource>();
    }

    // This initializer builds the layout before the constructor body calls InstInit on it.
    AudioMana_Sound& sound = buildAudio(root).sound;
};

TEST_F(SoundEffectsTest, SwingsShareACooldownAndAlternateTheirPitch) {
    AudioMana_Sound::Sound_Ken_Tizyou(false);
    runFrames(3);
    AudioMana_Sound::Sound_Ken_SoraKaraZimen(false);
    EXPECT_EQ(playingCount(), 1U);
    runFrames(1);
    AudioMana_Sound::Sound_Ken_Sora(true);
    // The swing refused after three frames took no turn in the alternation: the next one gets
    // 1.01, lowered by the factor 0.7.
    EXPECT_FLOAT_EQ(source(0).pitch(), 0.99f);
    EXPECT_FLOAT_EQ(source(1).pitch(), 1.01f * 0.7f);
}

TEST_F(SoundEffectsTest, ABusySourceIsSharedOnlyAtTheSamePitchAndVolume) {
    AudioMana_Sound::Sound_System_Click(false);
    AudioMana_Sound::Sound_System_Soubi();
    AudioMana_Sound::Sound_System_NO();
    // Three requests occupy two sources, so two of them share one.
    EXPECT_EQ(playingCount(), 2U);

    runSeconds(1);
    AudioMana_Sound::SetVolume(1);
    AudioMana_Sound::Sound_System_MapWarp();
    EXPECT_FALSE(source(2).isPlaying());
    EXPECT_FLOAT_EQ(source(0).pitch(), 1.1f);
    EXPECT_FLOAT_EQ(source(0).volume(), 0.4f);
}

TEST_F(SoundEffectsTest, SwitchedOffNothingPlaysAndNoCooldownStarts) {
    AudioMana_Sound::SetVolume(3);
    AudioMana_Sound::Sound_Coin();
    EXPECT_EQ(playingCount(), 0U);
    // No frame passes between the two coins, so a cooldown started by the muted one would silence
    // this one.
    AudioMana_Sound::SetVolume(0);
    AudioMana_Sound::Sound_Coin();
    EXPECT_TRUE(source(0).isPlaying());
}

TEST_F(SoundEffectsTest, TenStartInAFrameOnAtMostSixteenSources) {
    engine::Node& home = root.addChild("Gate");
    SoundGate gate(home);
    const auto playTwenty = [&] {
        for (int id = 1; id <= 20; ++id)
            gate.play(id, "sounds/warp", 1, 1.0f / static_cast<float>(id), 60);
        gate.endFrame();
    };
    playTwenty();
    EXPECT_EQ(playingCount(home), 10U);
    playTwenty();
    EXPECT_EQ(playingCount(home), 16U);

    runSeconds(5);
    playTwenty();
    const auto sourceOfGate = [&](std::size_t index) {
        return home.children().at(index)->get<engine::AudioSource>();
    };
    // Ids 1 to 10 start in the first round and 11 to 16 fill the remaining six sources in the
    // second. In the third those sixteen are still cooling down, so 17 to 20 take sources 0 to 3
    // and source 4 stays idle. A volume of 1/id tells which id a source got.
    EXPECT_FLOAT_EQ(sourceOfGate(0)->volume(), 0.8f / 17) << "one that was dropped has no cooldown";
    EXPECT_FALSE(sourceOfGate(4)->isPlaying());
}

} // namespace
