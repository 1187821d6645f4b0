/*
 * Plays the game in a loop of short steps: pause, look at the screen, and do the one thing that
 * what is in front calls for. No plan is kept between steps beyond a few counters, so an errand
 * that fails midway is noted and the next look starts from wherever the game then stands.
 * `runErrands` records the run and health before a battle, and `report` joins them with the result
 * once the count of ended battles has grown. `watchProgress` ends the play when that count, the
 * damage and the enemies left all stand still too long.
 */
#include "drive/bot/bot.h"

#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "battle/staging/common_staging.h"
#include "data/enemies/battle_data.h"
#include "drive/bot/errands.h"
#include "drive/fighter.h"
#include "drive/game_state.h"
#include "engine/core/clock.h"
#include "map/game_over/pages.h"
#include "map/route/route_map.h"

#include <fmt/core.h>

using Common = MainBattleMana_CommonType;

namespace drive {
namespace {

constexpr double kPatienceSeconds = 300;
// In world units; the starting sword reaches 88.
constexpr float kAimError = 18;
// Looking at the whole screen is dear, so he keeps his eyes on the field for this many blows.
constexpr int kBlowsPerLook = 20;

const engine::Vec2 kPageCentre{0.5f, 0.5f};

// `runErrands` does these in this order, one a call, before it sets out.
constexpr std::array kErrands{equip, visitTown, spendStones, absorb};

int battlesEnded() {
    const GameState state = GameState::read();
    return state.battlesWon + state.battlesLost;
}

bool isFightOn() {
    return !BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause() && !Common::isDecided();
}

} // namespace

// Only the lists, the count and the patience start afresh. The errands done, the run and the
// health carry over from an earlier call.
void Bot::play(int count) {
    battles.clear();
    surprises.clear();
    battlesEnded_ = battlesEnded();
    progressTime_ = engine::gameTime();
    // Relative to what the game has already counted: with 12 battles ended and a count of 3, it
    // plays until 15.
    const int goal = battlesEnded_ + count;
    for (;;) {
        // This and `watchProgress` stand outside the `try`, so their failures leave `play`, while
        // one from `step` is only noted.
        if (session_.hasQuit()) throw Failure("the game has quit");
        hand_.pause();
        // Must come before the goal is tested, as `report` is what moves `battlesEnded_` on.
        if (battlesEnded() > battlesEnded_) report();
        const View view = View::take();
        // Reaching the goal is not enough: he goes on through result windows or a game over until
        // the map is ready.
        if (battlesEnded_ >= goal && view.isReady("map")) return;
        watchProgress(view);
        try {
            step(view);
        } catch (const Failure& failure) {
            // Looks again, since the screen may have changed after the step began.
            surprises.push_back(
                fmt::format("{}, with {} in front", failure.what(), View::take().frontName()));
        }
    }
}

void Bot::step(const View& view) {
    const std::string front = view.frontName();
    // Tested before the general case for windows, which would try to close these two instead of
    // playing through them.
    if (front == "GameOver" || front == "StartLevel") return passGameOver(view);
    if (!view.windows.empty()) return hand_.dismiss(view);
    if (front == "title") return session_.tap({0.5f, 0.5f});
    if (front == "battle") return fight(view);
    if (view.isReady("map")) runErrands();
}

void Bot::fight(const View& view) {
    // Only the developers' buttons lead into the duel, and only they lead out.
    if (Common::activeBattleType == Common::ActiveBattleType::PvP && view.button("DebugClear"))
        return session_.click("DebugClear");
    // Goes by the game's state between blows, without a new look, and stops early when the fight
    // pauses, is decided or the game quits.
    for (int blow = 0; blow < kBlowsPerLook && isFightOn() && !session_.hasQuit(); ++blow) {
        const float errorX = random_.range(-kAimError, kAimError);
        strike(session_, true, {errorX, random_.range(-kAimError, kAimError)}, &Common::isDecided);
    }
}

void Bot::report() {
    const MainBattleMana_NormalType& battle = *MainBattleMana_NormalType::inst;
    // Can be null, and then the level and the enemy group are reported as 0.
    const MapInfoOne_OPD* node =
        MapRootSystemMana::GetInfo(battle.GetCurrentBattleOnPlayerData()->MapInfoUID);
    const GameState state = GameState::read();
    const bool won = Common::IsClearNow();
    battlesEnded_ = battlesEnded();
    // A finished battle makes every errand due again.
    errandsDone_ = 0;
    battles.push_back({
        .run = run_,
        .level = node ? node->GetMapBaseLV() : 0,
        .enemyGroup = node ? node->GetEnemyGroup() : 0,
        .won = won,
        .seconds = battle.StagePlayTime,
        .hpBefore = hpBefore_,
        .hpAfter = won ? state.hp : 0,
        .swordDamage = Common::inst->AtaetaNormalDamage,
        .skillDamage = Common::inst->AtaetaSkillDamage,
    });
}

void Bot::passGameOver(const View& view) {
    // A page that takes taps uses up the whole step; the choices below are considered only once
    // `readPage` finds nothing to tap.
    if (view.frontName() == "GameOver" && readPage(*view.windows.front())) return;
    if (!view.isReady(view.frontName())) return;
    if (view.frontName() == "StartLevel") return startRun(hand_);
    if (view.button("Next")) return endRun(hand_);
    session_.tap(kPageCentre);
}

// A page that is still typing takes a tap to complete, and then holds on for a moment. He gives every page
// that moment, typed or not, so that the time that he spends on it does not depend on its language.
bool Bot::readPage(const engine::Node& window) {
    const auto* pages = window.getInChildren<GameOver_TapAfter>();
    if (!pages || !pages->takesTaps()) return false;
    const std::int64_t before = engine::frameCount();
    if (pages->isTyping()) session_.tap(kPageCentre);
    const auto tapped = static_cast<double>(engine::frameCount() - before) * Session::kFrameSeconds;
    // The frames spent on the completing tap are taken off, so both cases add up to `kTapSeconds`
    // plus `kWaitAfterCompleting` before the next tap.
    session_.wait(Session::kTapSeconds - tapped + GameOver_TapAfter::kWaitAfterCompleting);
    session_.tap(kPageCentre);
    return true;
}

void Bot::runErrands() {
    // The counter moves on before the errand runs, so one that throws is passed over and the next
    // call takes the one after it.
    if (errandsDone_ < kErrands.size()) return kErrands[errandsDone_++](hand_);
    // With four errands, the fifth call gets here. Starting over means they come round again even
    // if setting out leads to no battle.
    errandsDone_ = 0;
    const GameState state = GameState::read();
    // Run and health must be read before setting out, as the battle changes them. Two game overs
    // make this run 3.
    run_ = state.gameOvers + 1;
    hpBefore_ = state.hp;
    setOut(hand_);
}

void Bot::watchProgress(const View& view) {
    // Either instance can still be null, in which case zeros stand in for its figures.
    const bool hasBattled = Common::inst && MainBattleMana_NormalType::inst;
    const std::array<double, 3> now{static_cast<double>(battlesEnded_),
                                    hasBattled ? Common::inst->DamageHP : 0,
                                    hasBattled ? MainBattleMana_NormalType::inst->enemiesLeft() : 0.0};
    // Stores the new figures and compares the old ones with them. A change in either direction
    // counts as progress.
    if (std::exchange(progress_, now) != now) progressTime_ = engine::gameTime();
    if (engine::gameTime() - progressTime_ <= kPatienceSeconds) return;
    throw Failure(fmt::format("nothing has advanced for {} s, with {} in front{}", kPatienceSeconds,
                              view.frontName(), surprises.empty() ? "" : "; last: " + surprises.back()));
}

} // namespace drive
