/*
 * Drives the game over from the lost battle to the next run. GameOverInit clears what an earlier
 * showing left, GameOverWindowStart brings up the logo behind a fade, and the first tap hands over
 * to the pages. These call confirm when they are done, which fades out and spawns the task that
 * settles the run and starts the map again. awaitsFirstTap_ decides whether a tap starts the pages
 * or is passed on to them.
 */
#include "map/game_over/game_over.h"

#include "data/localize.h"
#include "data/skills/carry_over.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "map/game_over/pages.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "save/main_record.h"
#include "save/play_events.h"
#include "shell/screens/fader.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"

namespace tween = engine::tween;
using Fader = SceneTransitonAnimeMana;

namespace {

constexpr float kSecondsAtBlack = 1.6f;

// Ends the running tween first, so that two do not pull at the same alpha. That happens when the
// player taps while the logo is still fading in.
template <class Thing>
engine::Tween fadeInstead(Thing& thing, float alpha, float seconds) {
    tween::kill(thing);
    return tween::fade(thing, alpha, seconds);
}

} // namespace

void MapSelectGameOverMana::GameOverInit() {
    awaitsFirstTap_ = false;
    tool_TapAfter->GameOverReInit();

    const MapSelectUIMana& menus = *screen_.mapSelectUIMana;
    for (engine::Group* group : {menus.utigawaMenuCG, menus.battleBackMaskCG, menus.sotogawaMenuCG}) {
        // A tween still running would raise the alpha again after it is set to 0.
        tween::kill(*group);
        group->alpha = 0;
    }
    logoImage->sprite =
        engine::sprite(L::EqualContry(L::E::JA) ? "title/game_over_ja" : "title/game_over_en");
    for (engine::Graphic* graphic : std::initializer_list<engine::Graphic*>{logoImage, restartText}) {
        tween::kill(*graphic);
        graphic->color.a = 0;
    }
    writeRestartText();
}

// The unseen mark in front balances the dots behind.
void MapSelectGameOverMana::writeRestartText() const {
    restartText->setText("<alpha=#00>_</color>" + StrC::RT_Size(L::Main("タップしてください"), 90) +
                         std::string(tentenS.text()));
}

void MapSelectGameOverMana::GameOverWindowStart() {
    Fader::Feed({
        .startFeedTime = 0.4f,
        .matiTime = kSecondsAtBlack,
        .f2 = [this] { gameovertitleObj->setActive(true); },
        .endFeedTime = 0.8f,
        .f3 = [this] { showLogo(); },
        .onLoadingText = true,
    });
}

void MapSelectGameOverMana::showLogo() {
    tween::fade(*logoImage, 1, 2);
    tween::fade(*restartText, 1, 2).delay(1.5f);
    // Set at once and not after the fades, so an impatient player can tap before the text is full,
    // which takes 1.5 + 2 = 3.5 seconds.
    awaitsFirstTap_ = true;
}

void MapSelectGameOverMana::onFrame() {
    // The text is built again only when the dots have changed.
    if (awaitsFirstTap_ && tentenS.advance(engine::deltaTime())) writeRestartText();
}

void MapSelectGameOverMana::onPointerClick() {
    if (awaitsFirstTap_)
        startPages();
    else
        tool_TapAfter->Tap();
}

void MapSelectGameOverMana::startPages() {
    awaitsFirstTap_ = false;
    fadeInstead(*logoImage, 0.45f, 0.25f);
    fadeInstead(*restartText, 0, 0.25f);
    // The pages get the way out as a callback, along with the number of game overs so far.
    tool_TapAfter->TextStart([this] { confirm(); }, DataVIro38::inst->gameOverTiems.value());
}

void MapSelectGameOverMana::confirm() {
    Fader::Feed({
        .f1 = [this] { gameovertitleObj->setActive(false); },
        .matiTime = kSecondsAtBlack,
        .endFeedTime = 0.4f,
        .f3 = [this] { engine::spawn(*this, MapSelectReStartFromGameOver()); },
        .onLoadingText = true,
        .locksMap = true,
    });
}

engine::Task<> MapSelectGameOverMana::MapSelectReStartFromGameOver() {
    const MapSelectUIMana& menus = *screen_.mapSelectUIMana;
    // Brings back the three menu groups that GameOverInit made invisible.
    fadeInstead(*menus.utigawaMenuCG, 1, 2);
    fadeInstead(*menus.battleBackMaskCG, 1, 2);
    fadeInstead(*menus.sotogawaMenuCG, 1, 0.8f);
    // Settles the run before the scene starts, so that the map does not start from the state of
    // the lost run.
    PlayDataManaAllMediator::GameOverKakuteiData(MapSelectSceneStartType::ゲームオーバ画面から帰還);
    co_await screen_.mapSelectSceneStart(MapSelectSceneStartType::ゲームオーバ画面から帰還);
}

void MapSelectGameOverMana::MapSelectStartFromGameOver() {
    GameStartSkillBunusMana::BunusHanteiAndOpen();
}
