// The title screen: the demo, then the logo, and a tap that starts the game.
// It is destroyed when it is left, so hold it, and anything in it, only by a handle.
#pragma once

#include "shell/screens/screen.h"

namespace engine {
class Group;
class Image;
} // namespace engine
class ButtonW;
class GlyphTextCvsW;
class TitleDemo;
class TitleLangeMana;

// Whether a backup window of the title's own is open. Nothing in the game opens one, so taps are never
// held back for it.
struct TitleBackupMana {
    static inline bool IsOpen = false;
};

class TitleSceneMana : public ISceneMana {
public:
    void SceneInitAndReInitAndStart() override;
    // Destroys the screen.
    void SceneEnd() override;

    // Ignores taps for that many seconds.
    void SetMouseOKTimer(float t) { isMouseOKTimer = t; }
    // Shows the logo and the buttons that suit the language (lange).
    void LangeInit();
    // Whether a tap would start the game now.
    bool awaitsStart() const { return isEndMouseOK && isMouseOKTimer <= 0 && !isTitleSceneEnd; }

    void BUTTON_Start();
    void BUTTON_BackUp();
    void BUTTON_LangeChange();

    void onFrame() override;

    TitleDemo* demo = nullptr;
    TitleLangeMana* _TitleLangeMana = nullptr;
    engine::Image* frontBlackSR = nullptr;
    // The logo, and the shade (syakou) behind it.
    engine::Image* titleLogo = nullptr;
    engine::Image* titleLogo_Syakou = nullptr;
    // All that stands under the logo.
    engine::Group* mainUI2CG = nullptr;
    GlyphTextCvsW* startGTX = nullptr;
    ButtonW* langeChangeButtonW = nullptr;

private:
    void InitAnime();
    void TitleLogoON();
    void MovieEnd();
    void onTap();
    bool acceptsButton();
    void TitleEndAndMapSelectStart();
    void TitleEndAndBattleStart();
    bool isLogoOn() const;

    bool isSaveData = false;
    bool isMouseOK = false;    // taps are looked at
    bool isEndMouseOK = false; // the logo is up
    bool isTitleSceneEnd = false;
    float isMouseOKTimer = 0;
    double startGTXTimeSa = 0; // when the START label began to blink
    bool pressBeganOnBox_ = false;
};

TitleSceneMana& buildTitleScreen(engine::Node& scene);
