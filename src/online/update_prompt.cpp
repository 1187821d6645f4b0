/*
 * Decides whether the player must or may update, and shows the box that says so. CheckVerUpd takes
 * the first notice that applies, drops an optional one if the caller wants forced ones only, and
 * hands the rest to showPrompt. Its result says whether the shown notice is forced, so false can
 * also mean that an optional box is up.
 */
#include "data/localize.h"
#include "engine/device/device.h"
#include "online/addresses.h"
#include "online/app_version.h"
#include "online/backend/backend_client.h"
#include "online/device_facts.h"
#include "save/second_record.h"
#include "shell/util/time.h"
#include "shell/windows/pop_windows.h"

#include <fmt/core.h>

#include <algorithm>

namespace SystemDataInit {
namespace {

using Notice = ZandriMana::VerUP;

// A notice whose target is below this is for every version.
constexpr int kLowestVersion = 100;

bool isForced(const Notice& notice) {
    return notice.Batu <= 0;
}

// With app version 120, targets 120 and 50 both fit but 119 does not, and NewVer has to be 121 or
// more.
bool applies(const Notice& notice) {
    return (notice.TargetVer < kLowestVersion || notice.TargetVer == AppVerInt) &&
           notice.Android_Ver >= SystemData::GetAndroidAPI() && notice.NewVer > AppVerInt &&
           QVRTime::GetNowTime() >= notice.CheckUnixTime;
}

// Those of an earlier run stand in until the service has answered, so going offline evades no notice.
std::vector<Notice> knownNotices() {
    if (ZandriMana::NetSettingsVerUP) return *ZandriMana::NetSettingsVerUP;
    std::optional<std::vector<Notice>>& local = ZandriMana::LocalSettingsVerUP;
    const std::string& cachedText = DataVIro59::inst->NetSettingsVerUP.value();
    // The parsed list stays in LocalSettingsVerUP, so later calls need not read the text again.
    if (!local && !cachedText.empty()) local = JsonHelper::FromJson<Notice>(cachedText);
    return local.value_or(std::vector<Notice>());
}

std::optional<Notice> dueNotice() {
    // These two cases outrank every notice, and Batu 0 makes the result a forced one.
    if (ZandriMana::isKinsiPlayer || AppVerInt < GetMaxVer()) return Notice{.Batu = 0, .NewVer = 0};
    const std::vector<Notice> notices = knownNotices();
    const auto first = std::ranges::find_if(notices, applies);
    return first == notices.end() ? std::nullopt : std::optional(*first);
}

void showPrompt(const Notice& notice, bool ifBatuOFF) {
    const std::string text =
        fmt::format("{}\n{} : {} -> {}", L::Main("アプデして"), L::Main("Version"), AppVerInt, notice.NewVer);
    const auto goToStore = [ifBatuOFF] {
        // Checks again before the store opens, so a forced notice has its box up again when the
        // player comes back.
        CheckVerUpd(ifBatuOFF);
        engine::device::openUrl(QVRURL::url_Android());
    };
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(L::Main("アプデ"), text,
                                                                            L::Button("はい"), goToStore);
    box.OP_AllTextOK();
    if (!isForced(notice)) box.OP_CloseON();
}

} // namespace

bool CheckVerUpd(bool ifBatuOFF) {
    const std::optional<Notice> notice = dueNotice();
    if (!notice || (ifBatuOFF && !isForced(*notice))) return false;
    showPrompt(*notice, ifBatuOFF);
    return isForced(*notice);
}

} // namespace SystemDataInit
