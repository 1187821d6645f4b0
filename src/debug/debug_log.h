// The developers' log: each category has a tag and, mostly, a switch in DebugInspector2.
// Only a developer build calls it: write QDEBUG_LOG(GameInit("…")). Safe to call from any thread.
#pragma once

#include <string_view>

// In a player's build the call is checked by the compiler, and neither it nor its arguments are run.
#define QDEBUG_LOG(call) (DebugLog::kDeveloperBuild ? DebugLog::call : void())

namespace DebugLog {

#ifdef QDEBUG
inline constexpr bool kDeveloperBuild = true;
#else
inline constexpr bool kDeveloperBuild = false;
#endif

// Warns that this build must not be released.
void CheckQDEBUG();
// A line in the colour `c`, which our log cannot show.
constexpr std::string_view SetLogC(std::string_view str, [[maybe_unused]] std::string_view c) {
    return str;
}

void GameInit(std::string_view t);
void Save(std::string_view t);
void WWW(std::string_view t);
void AD(std::string_view t);
void Other(std::string_view t);
void SystemOther(std::string_view t);
void SystemOtherError(std::string_view t);
void MAIN(std::string_view t);
void SKILL(std::string_view t);
void ENEMY(std::string_view t);
void ItemData(std::string_view t);
void BATTLEITEM(std::string_view t);
void ER(std::string_view t);
void ER_Error(std::string_view t);
void MapSelectSousa(std::string_view t);
void MRS(std::string_view t);
void MRS_Error(std::string_view t);
void AutoPlay(std::string_view t);
void ステージ背景(std::string_view t);
void PlayerInfo(std::string_view t);
void BattleStart(std::string_view t);
void BattleNow(std::string_view t);
void AnimetionLog(std::string_view t);
// Tagged [SAVE `add`].
void Save(std::string_view t, std::string_view add);
// An error whatever the switch says, and an ENEMY line too.
void ENEMY_Error(std::string_view t);
// With the thread and the time. `nwe` is 0 for a note, 1 for a warning and 2 for an error.
void Zandri(std::string_view t, int nwe);

} // namespace DebugLog
