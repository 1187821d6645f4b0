/*
 * Opens a normal battle and plays its game over. BattleInit clears the leftovers of an earlier
 * game over, then BattleAnimeStart picks what comes before the title: a tutorial, a bonus intro or
 * nothing. The game over is one timeline, gameOverSequence, to which darkenAroundSword and
 * breakSword add their parts by absolute time; when its last tween ends, the enemies are switched
 * off and the battle ends. The sword's crack and its two pieces are shared state:
 * GameOverAnimeInit hides them, and breakSword expects them hidden and transparent.
 */
#include "battle/staging/normal_staging.h"

#include "battle/battle_screen.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/field_geometry.h"
#include "battle/hud/header.h"
#include "battle/modes/normal_battle.h"
#include "battle/stage/cursors.h"
#include "battle/stage/guarded_sword.h"
#include "battle/staging/title_banner.h"
#include "combat/effects/banners/bonus_quest_intro.h"
#include "combat/effects/banners/boss_warning.h"
#include "data/enemies/battle_data.h"
#include "debug/switches.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "shell/camera/battle_camera.h"
#include "shell/screens/tutorials.h"
#include "shell/util/log.h"

using engine::Ease;
using engine::Sequence;
namespace tween = engine::tween;

namespace {

// Seconds from the start of the game over: the upper piece hits the ground, and both pieces begin to fade.
constexpr float kLandsAt = 5.3f;
// 6.1 seconds, so the broken piece has 0.8 seconds on the ground before it goes.
constexpr float kFadesAt = kLandsAt + 0.8f;

// The judders of the upper piece as it begins to slide off.
struct Judder {
    // Seconds from the start of the game over.
    float at;
    // Relative to the height at which the piece then stands; negative is down.
    float rise;
    float seconds;
};
// The rises add up to zero (-0.1 + 0.15 - 0.3 + 0.3 - 0.05), so the table as a whole shakes the
// piece without a net shift.
constexpr Judder kJudders[] = {{1.65f, -0.1f, 0.1f},
                               {1.75f, 0.15f, 0.05f},
                               {2, -0.3f, 0.05f},
                               {2.05f, 0.3f, 0.025f},
                               {2.05f, -0.05f, 0.05f}};

} // namespace

void BattleAnimeMana_NormalType::BattleInit() {
    BattleAnimeManaExt::BattleInit();
    warningTextAnime->Init();
    GameOverAnimeInit();
}

void BattleAnimeMana_NormalType::BattleAnimeStart(bool fast) {
    const BattleData_OnPlayerData& battle = *_MainBattleMana->GetCurrentBattleOnPlayerData();
    // While OnBattleTutorial returns true, the title waits and only the curtain goes, so that the
    // field can be seen behind the balloons. Each counted tap comes back through the callback with
    // `fast` false, which keeps the tutorial at its step instead of restarting it. Once the answer
    // is false, the bonus intro or the title follows.
    if (TutorialMana::IsBattleTutorial(&battle) && TutorialMana::OnBattleTutorial(
                                                       fast, [this] { BattleAnimeStart(false); }, battle)) {
        _BattleAnimeMana_CommonType->liftCurtain(1);
    } else if (BattleStartBonusEffect::IsGuildBonus(battle.MapInfoUID)) {
        _BattleStartBonusEffect->PlayBunus(battle.MapInfoUID, [this] { StartTitle(); });
    } else {
        StartTitle();
    }
}

void BattleAnimeMana_NormalType::StartTitle() const {
    BattleAnimeMana_CommonType& common = *_BattleAnimeMana_CommonType;
    if (DebugCheckBox::inst->isFastAnime) {
        // There is no title to wait for, so the curtain and the pause go at once, without the
        // timers of openWithTitle.
        common.start_frontBlackSR->node().setActive(false);
        return BattleAnimeMana_CommonType::SetEnemyAndPlayer_UpdPause(false);
    }
    const BattleData_OnPlayerData& battle = *_MainBattleMana->GetCurrentBattleOnPlayerData();
    const int level = MapSelectMediator::GetInfo(battle.MapInfoUID)->GetMapBaseLV(true);
    // The lambda runs a moment later, so the level and the count are copied into it now; the local
    // references to the battle are not needed by then.
    common.openWithTitle([&common, level, enemies = battle.eneTimesMax_normalAndWave] {
        common._MapStartTitleAnime->StartTitle(level, enemies);
    });
}

void BattleAnimeMana_NormalType::GameOverAnimeInit() const {
    // This comes first: a sequence still running would bring the pieces back into view after the
    // lines below and at its end call BattleEnd.
    gameOverSequence.kill();
    const MapSordObj& sword = *_BattleAnimeMana_CommonType->_MapSordObj;
    sword.GameOverEnsyutuYou_MapSordBunretu1Obj->setActive(false);
    sword.GameOverEnsyutuYou_MapSordBunretuSR->node().setActive(false);
    sword.GameOverEnsyutuYou_MapSordBunretuSR->color.a = 0;
    sword.GameOverEnsyutuYou_MapSordBunretu1SR->color.a = 0;
    sword.GameOverEnsyutuYou_MapSordBunretu2SR->color.a = 0;
    EnemyPosYazirusi_TargetCursor::inst->GameOverYouAnimeOFF();
}

void BattleAnimeMana_NormalType::GameOverAnimeStart() {
    QVRLog::Log("ゲームオーバーアニメーション処理");
    BattleAnimeMana_CommonType::SetEnemyAndPlayer_UpdPause(true);
    _BattleAnimeMana_CommonType->battleMainUI->GameOverAnimeStart();
    EnemyPosYazirusi_TargetCursor::inst->GameOverYouAnimeON();

    // Kept in a member so that GameOverAnimeInit can stop it. The helpers get a copy of the
    // handle, and what they insert lands on this same timeline.
    gameOverSequence = tween::sequence(*this);
    darkenAroundSword(gameOverSequence);
    breakSword(gameOverSequence);
    // The fades of the pieces end last, at 6.1 + 0.45 = 6.55 seconds, and that is when the battle
    // ends.
    gameOverSequence.onComplete([this] {
        EnemyMana_CommonType::inst->AllForceActiveOFF();
        _BattleAnimeMana_CommonType->BattleEnd(BattleEndType::NormalBattle_GameOver);
    });
}

void BattleAnimeMana_NormalType::darkenAroundSword(Sequence sequence) const {
    GameBattleCamera& camera = *GameBattleCamera::inst;
    camera.setEnabled(false);
    engine::SpriteRenderer& curtain = *_BattleAnimeMana_CommonType->gameOver_FrontBlackSR;
    curtain.color = engine::kClear;
    curtain.node().setActive(true);

    // The camera component is switched off above, which leaves the node to this tween.
    sequence.insert(0, tween::moveX(camera.node(), Config::mapSordV2.x - 10, 1).ease(Ease::OutCirc))
        .insert(0, tween::fade(curtain, 1, 1.5f).ease(Ease::OutCirc));
}

void BattleAnimeMana_NormalType::breakSword(Sequence sequence) const {
    const MapSordObj& sword = *_BattleAnimeMana_CommonType->_MapSordObj;
    engine::SpriteRenderer& crack = *sword.GameOverEnsyutuYou_MapSordBunretuSR;
    crack.node().setActive(true);
    sword.GameOverEnsyutuYou_MapSordBunretu1Obj->setActive(true);
    // The crack is taken away at 1.1 seconds, before its own tint is done, because at that moment
    // the two pieces have reached full white and can take its place.
    sequence.insert(0, tween::tint(crack, engine::kWhite, 1.5f).ease(Ease::OutCirc))
        .insertCall(1.1f, [&crack] { crack.node().setActive(false); });
    for (auto* piece :
         {sword.GameOverEnsyutuYou_MapSordBunretu1SR, sword.GameOverEnsyutuYou_MapSordBunretu2SR}) {
        sequence.insert(0, tween::tint(*piece, engine::kWhite, 1.1f).ease(Ease::InOutQuad))
            .insert(kFadesAt, tween::fade(*piece, 0, 0.45f).ease(Ease::InCubic));
    }

    engine::Node& upper = *sword.GameOverEnsyutuYou_MapSordBunretu2TF;
    for (const Judder& judder : kJudders)
        sequence.insert(judder.at,
                        tween::moveY(upper, judder.rise, judder.seconds).relative().ease(Ease::OutBounce));
    // The steps join end to end: the slide lasts until 1.6 + 1.3 = 2.9, the tilt to 14 degrees
    // until 3.6, and the fall to -46 until 5.3, which is kLandsAt. Whoever moves kLandsAt has to
    // move these as well. After landing, the piece rocks to -37, settles at -40 and skids 10
    // further.
    sequence.insert(1.6f, tween::moveX(upper, 50, 1.3f).ease(Ease::InCubic))
        .insert(2.9f, tween::rotate(upper, 14, 0.7f).ease(Ease::OutQuart))
        .insert(3.6f, tween::rotate(upper, -46, 1.7f).ease(Ease::InQuint))
        .insert(kLandsAt, tween::rotate(upper, -37, 0.3f).ease(Ease::OutBack))
        .insert(kLandsAt + 0.3f, tween::rotate(upper, -40, 0.25f).ease(Ease::OutBack))
        .insert(kLandsAt, tween::moveX(upper, 10, 0.55f).relative().ease(Ease::OutQuart));
}
