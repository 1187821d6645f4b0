// The developer switches. Each is the setting "debug.<name>" and is off by default; with all of them off
// the game behaves as for a player.
#pragma once

#include <string_view>
#include <vector>

struct DebugCheckBox {
    // Never null.
    static DebugCheckBox* const inst;

    bool isDebugTestVer = false;         // shows the test-version notices
    bool isDebugLogALL = false;          // keeps the log on
    bool isFastAnime = false;            // shortens fades and skips staging
    bool isDisabaleZandra = false;       // no backend login; the login sets it when there is no backend
    bool isDisabaleZandraUpload = false; // no writes to the backend
    bool isDebugDisabledNet = false;     // requests to the own server fail at once
    bool showDebugButtons = false;       // always on in a developer build
};

// The switches of DebugLog's categories.
struct DebugInspector2 {
    // Never null.
    static DebugInspector2* const inst;

    bool isDebugLogGameInit = false;
    bool isDebugLogOther = false;
    bool isDebugLogSave = false;
    bool isDebugLogSKILL = false;
    bool isDebugLogEnemy = false;
    bool isDebugLogEnemyER = false;
    bool isDebugLogMapSelectSousa = false;
    bool isDebugLogMRS = false;
    bool isDebugLogBattleStartInfo = false;
    bool isDebugLogBattleNowInfo = false;
    bool isDebugLogMyInfo = false;
    bool isDebugLogItemData = false;
    bool isDebugLogBattleItem = false;
    bool isDebugLogAutoPlay = false;
    bool isDebugLogWWW = false;
    bool isDebugLogAD = false;
};

namespace DebugInspector {

// The keys of all the switches' settings.
std::vector<std::string_view> settingKeys();
// Reads every switch from the settings. Call it before the scene is built.
void InstInit();
// Logs what this build is, then switches the log off unless isDebugLogALL is on.
void reportStartUp();
// The master switch of the log.
bool IsDebugLog();

} // namespace DebugInspector
