/*
 * Ties each debug setting key to the bool it controls, in one table that both the loading and the
 * listing of switches walk. InstInit copies the settings into the two objects that the inst
 * pointers lead to. reportStartUp reads those objects, so it belongs after InstInit: run earlier,
 * it would find isDebugLogALL still off and stop the log.
 */
#include "debug/switches.h"

#include "debug/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "online/app_version.h"
#include "shell/util/colors.h"

#include <fmt/format.h>

namespace {

// Built at compile time, so start-up code in other files already finds both objects in their
// default state.
constinit DebugCheckBox switches;
constinit DebugInspector2 categories;

struct Switch {
    std::string_view setting;
    // Refers into one of the two objects above, so assigning through a const Switch still changes
    // the real switch.
    bool& value;
};

// A switch without a row here is not read by InstInit and not listed by settingKeys; it keeps its
// default.
constexpr Switch kSwitches[]{
    {"debug.isDebugTestVer", switches.isDebugTestVer},
    {"debug.isDebugLogALL", switches.isDebugLogALL},
    {"debug.isFastAnime", switches.isFastAnime},
    {"debug.isDisabaleZandra", switches.isDisabaleZandra},
    {"debug.isDisabaleZandraUpload", switches.isDisabaleZandraUpload},
    {"debug.isDebugDisabledNet", switches.isDebugDisabledNet},
    {"debug.showDebugButtons", switches.showDebugButtons},
    {"debug.isDebugLogGameInit", categories.isDebugLogGameInit},
    {"debug.isDebugLogOther", categories.isDebugLogOther},
    {"debug.isDebugLogSave", categories.isDebugLogSave},
    {"debug.isDebugLogSKILL", categories.isDebugLogSKILL},
    {"debug.isDebugLogEnemy", categories.isDebugLogEnemy},
    {"debug.isDebugLogEnemyER", categories.isDebugLogEnemyER},
    {"debug.isDebugLogMapSelectSousa", categories.isDebugLogMapSelectSousa},
    {"debug.isDebugLogMRS", categories.isDebugLogMRS},
    {"debug.isDebugLogBattleStartInfo", categories.isDebugLogBattleStartInfo},
    {"debug.isDebugLogBattleNowInfo", categories.isDebugLogBattleNowInfo},
    {"debug.isDebugLogMyInfo", categories.isDebugLogMyInfo},
    {"debug.isDebugLogItemData", categories.isDebugLogItemData},
    {"debug.isDebugLogBattleItem", categories.isDebugLogBattleItem},
    {"debug.isDebugLogAutoPlay", categories.isDebugLogAutoPlay},
    {"debug.isDebugLogWWW", categories.isDebugLogWWW},
    {"debug.isDebugLogAD", categories.isDebugLogAD},
};

} // namespace

DebugCheckBox* const DebugCheckBox::inst = &switches;
DebugInspector2* const DebugInspector2::inst = &categories;

namespace DebugInspector {

// The views point at the string literals of the table, so they outlive the returned vector.
std::vector<std::string_view> settingKeys() {
    std::vector<std::string_view> keys;
    for (const Switch& each : kSwitches)
        keys.push_back(each.setting);
    return keys;
}

void InstInit() {
    for (const Switch& each : kSwitches)
        each.value = engine::settings::flag(each.setting);
    // Comes after the loop, which would overwrite it with the setting. Or-ing keeps a setting of
    // true in other builds.
    switches.showDebugButtons |= DebugLog::kDeveloperBuild;
}

void reportStartUp() {
    using engine::log::info;
    if (DebugLog::kDeveloperBuild) {
        DebugLog::CheckQDEBUG();
    } else {
        info("QDEBUG : OFF");
    }
    info(fmt::format("Version Str:[{}] Int:[{}]", SystemDataInit::AppVerStr, SystemDataInit::AppVerInt));
    if (switches.isDisabaleZandra) info(QVRColor::NumMinus("リリース不可:isDisabaleZandra"));
    if (switches.isDebugDisabledNet) info("サーバ : OFF");
    if (IsDebugLog()) return;
    // Logged before the switch-off, or it would be lost itself.
    info("--- LogStop ---");
    engine::log::setEnabled(false);
}

bool IsDebugLog() {
    return switches.isDebugLogALL;
}

} // namespace DebugInspector
