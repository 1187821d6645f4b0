/*
 * Plays background music through static calls on a freshly built audio layout, lets simulated time
 * pass and reads the outcome from two sources. A new track goes to the other source while the old
 * one fades, so the source to check follows from how many tracks were started before. Later tests
 * disturb that exchange with quick restarts, volume levels and interruptions.
 */
#include "engine/audio/source.h"
#include "shell/audio/audio_layout.h"
#include "shell/audio/music.h"
#include "support/world_test.h"

namespace {

class MusicTest : public WorldTest {
protected:
    MusicTest() {
        buildAudio(root).music.InstInit();
        first = root.find("BGM1")->get<engine::AudioSource>();
        second = root.find("BGM2")->get<engine::AudioSource>();
    }

    engine::AudioSource* first;
    engine::AudioSource* second;
};

TEST_F(MusicTest, TracksCrossFadeOnAlternateSources) {
    AudioMana_BGM::BGM_MapSelect(-1);
    runSeconds(1);
    EXPECT_NEAR(first->position(), 0.4 + 0.95, 0.001);
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);

    AudioMana_BGM::BGM_Battle1();
    runSeconds(0.25);
    // After 0.25 seconds the old track has lost half of its 0.6, while the new one has reached
    // just an eighth of 0.6: the rise starts more slowly than the fall.
    EXPECT_NEAR(first->volume(), 0.3, 0.001);
    EXPECT_NEAR(second->volume(), 0.075, 0.001);
    runSeconds(2);
    EXPECT_FALSE(first->isPlaying());

    AudioMana_BGM::BGM_BattleClear();
    runSeconds(1);
    EXPECT_EQ(first->clip(), "music/battle_clear");
    EXPECT_NEAR(first->position(), 0.5, 0.001);
    EXPECT_FLOAT_EQ(first->volume(), 0.24f);
    runSeconds(30);
    EXPECT_FALSE(first->isPlaying() || second->isPlaying());
}

TEST_F(MusicTest, ATrackStartedOnAFadingSourceIsNotStoppedWithIt) {
    AudioMana_BGM::BGM_Battle1();
    AudioMana_BGM::BGM_Battle2(1);
    runSeconds(1);
    AudioMana_BGM::BGM_Battle_Boss2(1);
    runSeconds(0.2);
    // The starts land on first, second, first, second. The second source is still fading out the
    // track from BGM_Battle2 here, and the end of that fade must not stop the new one.
    AudioMana_BGM::BGM_MapSelect_Bonus(-1);
    runSeconds(2);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->clip(), "music/map_bonus");
    EXPECT_FLOAT_EQ(second->volume(), 0.6f);
}

TEST_F(MusicTest, SkippingTheTitleDemoJumpsToTheMainPart) {
    AudioMana_BGM::BGM_Title1();
    runSeconds(2);
    EXPECT_EQ(first->position(), 0);
    EXPECT_NEAR(second->position(), 2, 0.001);

    // Until now the first source has waited at position 0 while the second played.
    AudioMana_BGM::BGM_Title2();
    runSeconds(1.1);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_NEAR(first->position(), 8.8, 0.02);
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);
}

TEST_F(MusicTest, ANewLevelEndsFadesAndSurvivesAnInterruption) {
    AudioMana_BGM::BGM_MapSelect(-1);
    AudioMana_BGM::BGM_Battle2(3.4f);
    runFrames(2);
    AudioMana_BGM::SetVolume(2);
    AudioMana_BGM::SetVolume(7);
    // No frame runs after the level calls, so they must end the fade themselves.
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FLOAT_EQ(second->volume(), 0.15f);

    AudioMana_BGM::BGMFeedOutFromOutClass();
    runSeconds(1);
    EXPECT_EQ(second->volume(), 0);
    AudioMana_BGM::BGMFeedInFromOutClass();
    runSeconds(1);
    EXPECT_FLOAT_EQ(second->volume(), 0.15f);

    // Level 3 mutes the track but keeps it playing.
    AudioMana_BGM::SetVolume(3);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(second->volume(), 0);
}

TEST_F(MusicTest, AnInterruptionDuringACrossFadeLetsTheOldTrackGo) {
    AudioMana_BGM::BGM_MapSelect(-1);
    runSeconds(1);
    AudioMana_BGM::BGM_Battle1();
    runSeconds(0.1);

    AudioMana_BGM::BGMFeedOutFromOutClass();
    runSeconds(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(second->volume(), 0);

    AudioMana_BGM::BGMFeedInFromOutClass();
    runSeconds(1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FLOAT_EQ(second->volume(), 0.6f);
}

} // namespace
