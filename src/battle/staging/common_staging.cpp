/*
 * Holds the field still behind a black curtain while a battle is set up, shows its title and then
 * lets play begin; it also draws the white veil of a win and takes the still with which a battle
 * ends. BattleInit_BattleAnimeMana_Common has to run before openWithTitle, because it drops the
 * timers of the last battle and draws the curtain that openWithTitle lifts. Timers and fades are
 * tied to the component or the curtain they serve, which is what tween::kill goes by.
 */
#include "battle/staging/common_staging.h"

#include "battle/battle_screen.h"
#include "battle/field_geometry.h"
#include "battle/hud/header.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/guarded_sword.h"
#include "battle/staging/title_banner.h"
#include "debug/switches.h"
#include "engine/tween/tween.h"
#include "map/map_facade.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/screen_capture.h"
#include "shell/util/log.h"

using engine::Ease;
namespace tween = engine::tween;

namespace {

// Seconds from the start of the opening.
constexpr float kTitleAt = 0.1f;
constexpr float kFightAt = 2.3f;

constexpr float kVeilAlpha = 0.2f;
constexpr float kBackdropVeilAlpha = 0.1f;

void draw(engine::SpriteRenderer& curtain, engine::Color color) {
    // A fade still running here would go on changing the alpha that is set next.
    tween::kill(curtain);
    curtain.color = color;
    curtain.node().setActive(true);
}

} // namespace

void BattleAnimeMana_CommonType::BattleInit_BattleAnimeMana_Common() {
    isEnemyAndPlayer_UpdPause = true;
    // The last battle may have ended in the middle of its opening or of a banner.
    tween::kill(*this);
    _MapStartTitleAnime->hide();
    battleMainUI->reveal();

    gameOver_FrontBlackSR->node().setActive(false);
    clear_FrontBlackSR->node().setActive(false);
    draw(*start_frontBlackSR, engine::kBlack);
    GameBattleCamera::inst->setEnabled(true);

    _MapSordObj->node().setPosition(Config::mapSrod_baseMapSord + engine::Vec2{Config::mapSordV2.x, 0});
    _MapSordObj->node().setActive(true);
}

void BattleAnimeMana_CommonType::openWithTitle(const engine::Action& showTitle) {
    tween::after(*this, kTitleAt, showTitle);
    // Both times count from this call: the title starts at 0.1 seconds and the field is released
    // at 2.3, whether or not the banner has finished leaving.
    tween::after(*this, kFightAt, [this] {
        // A battle begun with no hit points is lost by now: its game over holds the field still while the
        // sword breaks, and no new enemies may come meanwhile.
        isEnemyAndPlayer_UpdPause = MainBattleMana_CommonType::isDecided();
        liftCurtain(0.8f);
    });
}

void BattleAnimeMana_CommonType::liftCurtain(float seconds) const {
    engine::SpriteRenderer& curtain = *start_frontBlackSR;
    // When a tutorial has lifted the curtain before the title, the call from openWithTitle finds
    // it hidden and does nothing. A fade under way keeps its own pace.
    if (!curtain.node().activeSelf() || curtain.color.a <= 0 || tween::isRunning(curtain)) return;
    tween::fade(curtain, 0, seconds).ease(Ease::OutSine).onComplete([&curtain] {
        curtain.node().setActive(false);
    });
}

void BattleAnimeMana_CommonType::BattleEnd(BattleEndType t) {
    showInstruments(false);
    // The header and the gauge come back inside the callback, once the still exists; shown any
    // earlier, they could end up in the picture.
    CameraSS::inst->GetSS([this, t](const CameraSS::Still& still) {
        showInstruments(true);
        MapSelectMediator::SetSprite(still);
        BattleSceneMana::inst->BattleEnd(t);
    });
}

void BattleAnimeMana_CommonType::showInstruments(bool shown) const {
    battleMainUI->node().setActive(shown);
    _MapSordObj->mapSordGauge->node().setActive(shown);
}

void BattleAnimeManaExt::StartClaerAnimeStart(const engine::Action& ClearAnimeEndFunc) const {
    QVRLog::Log("バトルシーン - クリアーアニメーション処理");
    GameBattleCamera::inst->setEnabled(false);

    engine::SpriteRenderer& veil = *_BattleAnimeMana_CommonType->clear_FrontBlackSR;
    if (DebugCheckBox::inst->isFastAnime) {
        draw(veil, engine::kWhite.withAlpha(kVeilAlpha));
        return ClearAnimeEndFunc();
    }
    draw(veil, engine::kWhite.withAlpha(0));
    tween::fade(veil, kVeilAlpha, 1.5f).ease(Ease::OutCirc);
    // The result may show after 1 second, while the veil is still thickening until 1.5.
    tween::after(veil, 1, ClearAnimeEndFunc);
}

void BattleAnimeManaExt::ClearWindowCloseAnimeSet() const {
    draw(*_BattleAnimeMana_CommonType->clear_FrontBlackSR, engine::kWhite.withAlpha(kBackdropVeilAlpha));
}
