/*
 * Steps the music, sound and quality settings through fixed levels and shows each as a partly
 * filled bar. Level 0 is the full bar and higher numbers are lower settings. The bar tables also
 * define how many levels there are, so adding a value adds a step to that setting. A press saves
 * the new level, applies it, and then redraws the bars from the saved values.
 */
#include "town/options/level_options.h"

#include "engine/scene/node.h"
#include "save/options.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/screen_capture.h"
#include "shell/camera/screen_fitting.h"

#include <span>

namespace {

// How much of its bar each level fills.
constexpr float kVolumeBars[] = {1, 0.66f, 0.33f, 0};
constexpr float kQualityBars[] = {1, 0.5f, 0.1f};

// Volume runs 0, 1, 2, 3 and back to 0, quality 0, 1, 2 and back to 0. A saved level beyond the
// table also returns to 0.
int nextLevel(int level, std::span<const float> bars) {
    return level >= std::ssize(bars) - 1 ? 0 : level + 1;
}

void showLevel(engine::Node& bar, int level, std::span<const float> bars) {
    if (level >= 0 && level < std::ssize(bars)) bar.setScale({bars[level], bar.scale().y});
}

} // namespace

void OptionWindow_BGMSound::Init() {
    showLevel(*BGMBarImage, DataVI59W::GetBGM(), kVolumeBars);
    showLevel(*SoundBarImage, DataVI59W::GetSE(), kVolumeBars);
    showLevel(*QualityBarImage, DataVI59W::GetQuality(), kQualityBars);
}

void OptionWindow_BGMSound::BUTTON_BGM() {
    DataVI59W::SetBGM(nextLevel(DataVI59W::GetBGM(), kVolumeBars));
    AudioMana_BGM::SetVolume(DataVI59W::GetBGM());
    AudioMana_Sound::Sound_System_Click();
    Init();
}

void OptionWindow_BGMSound::BUTTON_Sound() {
    DataVI59W::SetSE(nextLevel(DataVI59W::GetSE(), kVolumeBars));
    // The new volume is set before the click, so the click lets the player hear it.
    AudioMana_Sound::SetVolume(DataVI59W::GetSE());
    AudioMana_Sound::Sound_System_Click();
    Init();
}

void OptionWindow_BGMSound::BUTTON_Quality() {
    DataVI59W::SetQuality(nextLevel(DataVI59W::GetQuality(), kQualityBars));
    ScreenMana::ChangeScreenRate(DataVI59W::GetScreenScaletype(), DataVI59W::GetQuality());
    AudioMana_Sound::Sound_System_Click();
    Init();
    // The next still has to be taken at the new resolution.
    CameraSS::ResetTex2D();
}
