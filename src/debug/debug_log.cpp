/*
 * Sends each category's text through write, which adds the tag and picks the engine log function
 * for the level. Most categories pass their switch from DebugInspector2, while a few pass kAlways
 * and cannot be turned off. Zandri also puts a thread number and the running time in its tag.
 */
#include "debug/debug_log.h"

#include "debug/switches.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "shell/util/colors.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>

namespace DebugLog {
namespace {

using engine::log::Level;

constexpr bool kAlways = true;

// The loop's clock belongs to the main thread.
const auto startUp = std::chrono::steady_clock::now();

// Needs inst to point to an inspector. The switch is looked up at each call, so a change takes
// effect with the next line.
const DebugInspector2& on() {
    return *DebugInspector2::inst;
}

// Tests the switch before formatting, so a silent category skips that work here. Its arguments,
// such as a tag made with fmt::format, are built all the same.
void write(bool switchedOn, std::string_view tag, std::string_view text, Level level = Level::Info) {
    if (!switchedOn) return;
    const std::string line = fmt::format("{} {}", tag, text);
    switch (level) {
    case Level::Info: return engine::log::info(line);
    case Level::Warning: return engine::log::warning(line);
    case Level::Error: return engine::log::error(line);
    }
}

int threadNumber() {
    static std::atomic<int> threadsSeen = 0;
    // Initialised once in each thread: the first thread that asks gets 1, the next 2, and each
    // keeps its number. The atomic count keeps two threads from drawing the same one.
    thread_local const int number = ++threadsSeen;
    return number;
}

} // namespace

// Goes straight to the engine log, so no switch can hide it.
void CheckQDEBUG() {
    engine::log::info("QDEBUG: ON");
    engine::log::info(QVRColor::NumMinus("リリース不可:QDEBUG"));
}

void GameInit(std::string_view t) {
    write(on().isDebugLogGameInit, "[ゲーム初期化]", t);
}

void Save(std::string_view t) {
    write(on().isDebugLogSave, "[保存]", t);
}

void WWW(std::string_view t) {
    write(on().isDebugLogWWW, "[WWW]", t);
}

void AD(std::string_view t) {
    write(on().isDebugLogAD, "[広告]", t);
}

void Other(std::string_view t) {
    write(on().isDebugLogOther, "[その他]", t);
}

// Shares isDebugLogOther with Other, SystemOtherError and Zandri; turning it off silences all
// four.
void SystemOther(std::string_view t) {
    write(on().isDebugLogOther, "[システム]", t);
}

void SystemOtherError(std::string_view t) {
    write(on().isDebugLogOther, "[システムエラー", t, Level::Error);
}

void MAIN(std::string_view t) {
    write(kAlways, "[MAIN処理]", t);
}

void SKILL(std::string_view t) {
    write(on().isDebugLogSKILL, "[スキル]", t);
}

void ENEMY(std::string_view t) {
    write(on().isDebugLogEnemy, "[ENEMY]", t);
}

void ItemData(std::string_view t) {
    write(on().isDebugLogItemData, "[ItemData]", t);
}

void BATTLEITEM(std::string_view t) {
    write(on().isDebugLogBattleItem, "[BATTLEITEM]", t);
}

void ER(std::string_view t) {
    write(on().isDebugLogEnemyER, "[ENEMY ER]", t);
}

void ER_Error(std::string_view t) {
    write(kAlways, "[ENEMY ERエラー]", t, Level::Error);
}

void MapSelectSousa(std::string_view t) {
    write(on().isDebugLogMapSelectSousa, "[MapSelect 自分操作]", t);
}

void MRS(std::string_view t) {
    write(on().isDebugLogMRS, "[MRS]", t);
}

// Follows the MRS switch, unlike ER_Error and ENEMY_Error, which are written regardless.
void MRS_Error(std::string_view t) {
    write(on().isDebugLogMRS, "[MRS エラー]", t, Level::Error);
}

void AutoPlay(std::string_view t) {
    write(on().isDebugLogAutoPlay, "[自動Play]", t);
}

void ステージ背景(std::string_view t) {
    write(kAlways, "[ステージ背景]", t);
}

void PlayerInfo(std::string_view t) {
    write(on().isDebugLogMyInfo, "[プレイヤー情報]", t);
}

void BattleStart(std::string_view t) {
    write(on().isDebugLogBattleStartInfo, "[バトル開]", t);
}

void BattleNow(std::string_view t) {
    write(on().isDebugLogBattleNowInfo, "[バトル中]", t);
}

void AnimetionLog(std::string_view t) {
    write(kAlways, "[アニメーションタイミングログ]", t);
}

void Save(std::string_view t, std::string_view add) {
    // Both branches become a std::string that lives until write returns, so passing it as a view
    // is valid. An `add` of "x" gives [SAVE x].
    write(on().isDebugLogSave, add.empty() ? "[SAVE]" : fmt::format("[SAVE {}]", add), t);
}

void ENEMY_Error(std::string_view t) {
    write(kAlways, "[ENEMY]", t, Level::Error);
    // With isDebugLogEnemy on, the text appears twice under the same tag, once as an error and
    // once as a note.
    ENEMY(t);
}

void Zandri(std::string_view t, int nwe) {
    // `nwe` is an index into this array, so the order is part of the contract. Any value outside 0
    // to 2 logs nothing.
    constexpr Level kLevels[]{Level::Info, Level::Warning, Level::Error};
    if (nwe < 0 || nwe >= std::ssize(kLevels)) return;
    // Seconds since startUp, from a clock that never runs backwards.
    const std::chrono::duration<float> running = std::chrono::steady_clock::now() - startUp;
    write(on().isDebugLogOther,
          fmt::format("[Zandri][{}][{}]", threadNumber(), engine::toText(running.count())), t, kLevels[nwe]);
}

} // namespace DebugLog
