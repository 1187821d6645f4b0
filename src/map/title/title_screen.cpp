/*
 * Runs the title from its fade-in to the change of scene. InitAnime starts the demo, whose end
 * brings up the logo and the controls; a tap cuts the demo short for a player with a save, and a
 * later one starts the game. Three flags open and shut the input in turn: isMouseOK lets taps be
 * looked at, isEndMouseOK lets them start the game, and isTitleSceneEnd stops everything.
 * isSaveData is read once at the start and decides both the skip and the scene that follows.
 */
#include "map/title/title_screen.h"

#include "data/localize.h"
#include "debug/switches.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "map/map_facade.h"
#include "map/title/demo.h"
#include "map/title/language_menu.h"
#include "online/app_version.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/music.h"
#include "shell/camera/screen_capture.h"
#include "shell/input/touch.h"
#include "shell/screens/transitions.h"
#include "shell/util/log.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <cmath>

namespace tween = engine::tween;

namespace {

constexpr float kFirstTapSeconds = 1.1f;
constexpr float kButtonPauseSeconds = 0.2f;
constexpr float kLeastButtonAlpha = 0.25f;

constexpr std::string_view kTestVersionTitle = "テストバージョン";
constexpr std::string_view kTestVersionNotice =
    "テストバージョンです。\n正式リリースのバージョンにはデータが引き継がれないので注意してください。\n"
    "テストバージョンでは少し難しくしています。\n一部機能を省いています。";

bool hasSaveData() {
    // One sign of earlier play is enough: a game over, a record, a stored map, or a start version
    // other than -1.
    const DataVIro38& save = *DataVIro38::inst;
    return save.gameOverTiems.value() > 0 || !save.kiroku.value_ChangeNOT().empty() ||
           !save.mapInfo.value_ChangeNOT().empty() || save.game1StartVer.value() != -1;
}

// Gives a new player the starting equipment and no skills.
void DataReset() {
    DataVI38W::SetEquipItem(DataVIroSaveMana::startingEquipment(), false);
    DataVI38W::ResetSkill();
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
}

} // namespace

void TitleSceneMana::SceneInitAndReInitAndStart() {
    if (!DebugCheckBox::inst->isDebugTestVer) return InitAnime();
    // The demo waits for the answer to this notice. The handle keeps the callback from touching a
    // title that is gone by then.
    PopWindowMediator::StartCommonTitleMesageButton1(kTestVersionTitle, kTestVersionNotice, "はい",
                                                     [title = engine::Handle<TitleSceneMana>(this)] {
                                                         if (title) title->InitAnime();
                                                     });
}

void TitleSceneMana::SceneEnd() {
    node().destroy();
}

void TitleSceneMana::InitAnime() {
    node().setActive(true);
    LangeInit();
    // In the language of this showing: a change made on the title keeps the logo until the next.
    titleLogo->sprite = engine::sprite(L::EqualContry(L::E::JA) ? "title/logo_ja" : "title/logo_en");
    isSaveData = hasSaveData();
    tween::fade(*frontBlackSR, 0, 2).ease(engine::Ease::InCirc);
    tween::after(*this, kFirstTapSeconds, [this] { isMouseOK = true; });
    demo->play(!isSaveData, [this] { TitleLogoON(); });
    AudioMana_BGM::BGM_Title1();
}

void TitleSceneMana::LangeInit() {
    // Goes by the language of the device, not the one chosen in the game, so calling this again
    // after a choice gives the same result. It only hides the button and never brings it back.
    if (L::EqualDeviceContry(L::E::JA)) langeChangeButtonW->node().setActive(false);
}

bool TitleSceneMana::isLogoOn() const {
    return titleLogo->node().activeSelf();
}

void TitleSceneMana::TitleLogoON() {
    for (engine::Image* image : {titleLogo, titleLogo_Syakou}) {
        image->node().setActive(true);
        tween::fade(*image, 1, 1);
    }
    // The controls reach full alpha 1.4 seconds after the logo starts, but a tap may start the
    // game after 0.75. BUTTON_Start can thus meet fades that are still running.
    tween::fade(*mainUI2CG, 1, 1).delay(0.4f);
    tween::after(*this, 0.75f, [this] { isEndMouseOK = true; });
    startGTXTimeSa = engine::gameTime();
}

void TitleSceneMana::MovieEnd() {
    // The demo is stopped even when the logo is up, which is all that happens here when
    // BUTTON_Start calls. The rest is for a demo cut short: it jumps to its last picture and
    // brings the logo.
    demo->stop();
    if (isLogoOn()) return;
    demo->showEnd();
    TitleLogoON();
    AudioMana_BGM::BGM_Title2();
}

void TitleSceneMana::onFrame() {
    if (isTitleSceneEnd) return;
    isMouseOKTimer -= engine::deltaTime();
    // By the time of the release, the tap that closes a box has already closed it.
    if (engine::input::pointerWentDown()) pressBeganOnBox_ = PopWindowMediator::IsCommonPopWindowOpen();
    if (isMouseOK && isMouseOKTimer <= 0 && engine::input::pointerWentUp()) onTap();

    // The label is clear at 0 seconds, full at about 2 and clear again at about 3.9. The factor
    // 1.075 with the cap at 1 holds it at full strength for a moment around each peak.
    const auto blink = static_cast<float>(std::sin((engine::gameTime() - startGTXTimeSa) * 0.8));
    startGTX->color.a = std::min(1.0f, std::abs(blink * 1.075f));
}

void TitleSceneMana::onTap() {
    if (!isLogoOn()) {
        // Without a save the tap does nothing, so a new player sees the demo to its end.
        if (isSaveData) MovieEnd();
        return;
    }
    if (!isEndMouseOK) return;
    // A tap starts the game only on free ground. One that falls on an object is left to that
    // object; the START button calls BUTTON_Start by itself.
    if (pressBeganOnBox_ || PopWindowMediator::IsCommonPopWindowOpen()) {
        QVRLog::Log("IsCommonPopWindowOpen Open");
    } else if (_TitleLangeMana->IsOpen()) {
        QVRLog::Log("TitleLangeMana Open");
    } else if (TitleBackupMana::IsOpen) {
        QVRLog::Log("TitleBackupMana Open");
    } else if (!ReycastMana::GetClickRayObjList(engine::input::pointerPosition()).empty()) {
        QVRLog::Log("Object衝突中");
    } else {
        BUTTON_Start();
    }
}

void TitleSceneMana::BUTTON_Start() {
    // Checked here as well, since the START button comes without passing onTap's checks.
    if (!awaitsStart()) return;
    QVRLog::Log("MouseUP");
    // Set before anything else, so a second tap or click cannot start the game twice.
    isTitleSceneEnd = true;
    demo->setEnabled(false);
    if (SystemDataInit::CheckVerUpd(false)) return;

    MovieEnd();
    // A fade still running would go on changing the logo and the controls while the title is being
    // left.
    tween::kill(*titleLogo);
    tween::kill(*titleLogo_Syakou);
    tween::kill(*mainUI2CG);
    isSaveData ? TitleEndAndMapSelectStart() : TitleEndAndBattleStart();
}

// The bare scenery becomes the map's backdrop.
void TitleSceneMana::TitleEndAndMapSelectStart() {
    // Everything that lies over the scenery must be off before the still is taken, or it would be
    // in the backdrop.
    for (engine::Image* image : {frontBlackSR, titleLogo, titleLogo_Syakou})
        image->node().setActive(false);
    mainUI2CG->node().setActive(false);
    // The change of scene waits for the still, so the map has its backdrop before it appears.
    CameraSS::inst->GetSS([](const CameraSS::Still& still) {
        MapSelectMediator::SetSprite(still);
        SceneTransitonMana::TitleScene_MapSelectScene(false);
    });
}

void TitleSceneMana::TitleEndAndBattleStart() {
    // The reset comes before the change of scene, so the new game begins with the starting
    // equipment.
    DataReset();
    SceneTransitonMana::TitleScene_MapSelectScene(true);
}

bool TitleSceneMana::acceptsButton() {
    if (isTitleSceneEnd) return false;
    // The pause is set even when the button is then refused, so the same tap cannot start the
    // game. With the controls at alpha 0.2 the click does nothing but still holds taps back for
    // 0.2 seconds.
    SetMouseOKTimer(kButtonPauseSeconds);
    return mainUI2CG->alpha >= kLeastButtonAlpha;
}

void TitleSceneMana::BUTTON_BackUp() {
    if (acceptsButton()) PopWindowMediator::StartCommonTitleMesageTap(L::Main("未完成"), L::Main("未完成"));
}

void TitleSceneMana::BUTTON_LangeChange() {
    if (acceptsButton()) _TitleLangeMana->Open(*this);
}
