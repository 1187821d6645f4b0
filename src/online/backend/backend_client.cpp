/*
 * Logs in, builds the call layer from the connection, and then asks for title data and user data.
 * Title data fills the static settings and their saved copies. User data may mark the player as
 * banned or start an account switch, which logs in under the other id, loads that account's files
 * and ends in a restart, or logs back in as this save's player.
 */
#include "online/backend/backend_client.h"

#include "debug/debug_log.h"
#include "debug/switches.h"
#include "engine/core/settings.h"
#include "engine/scene/node.h"
#include "online/backend/calls.h"
#include "online/backend/job_table.h"
#include "online/backend/login.h"
#include "online/backend/server_time.h"
#include "online/backup/backup_schedule.h"
#include "online/backup/switch_boxes.h"
#include "save/main_record.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/log.h"
#include "shell/util/time.h"

using engine::Json;
using engine::Task;

namespace {

constexpr float kSecondsBeforeSwitch = 3;

// The key's text, which the second record then holds for the runs in which the service does not answer.
std::optional<std::string> cached(const Json& text, SaveTypeW<std::string>& cache) {
    // Unchanged text costs no save, and a missing key leaves the saved text as it was.
    if (text.text() && *text.text() != cache.value()) {
        cache.setValue(*text.text());
        DataVIroSaveMana::DataSave59(DataVIroSaveMana::DataSaveType::Slow);
    }
    return text.text();
}

} // namespace

// BackupSchedule is built on *saveFile_, so saveFile_ must be created before backups_ and, by the
// order of the members, is destroyed after it.
ZandriMana::ZandriMana()
    : jobs_(std::make_unique<backend::JobTable>()), saveFile_(std::make_unique<ZandriSaveFileMana>()),
      backups_(std::make_unique<BackupSchedule>(*saveFile_)) {}

// These statics outlive the instance, so they are cleared here to keep one instance's settings and
// ban from the next.
ZandriMana::~ZandriMana() {
    inst = nullptr;
    isKinsiPlayer = false;
    NetSettingsAD.reset();
    NetSettingsVerUP.reset();
    NetSettingsRanking.reset();
    LocalSettingsVerUP.reset();
}

void ZandriMana::InstInit() {
    inst = this;
    Login();
}

// calls_ stays set from the first login on, so this remains true while a later login is under way.
bool ZandriMana::isLoggedIn() {
    return inst && inst->calls_;
}

void ZandriMana::Login(const Action& compFunc, std::string_view uuid) {
    if (DebugCheckBox::inst->isDisabaleZandra) return;
    if (engine::settings::text(wire::kTitleIdSetting).empty()) {
        QVRLog::Log("Zandri無効:ApiKeyがないため");
        // Without a title id the service is switched off here, so later logins return at the first
        // check.
        DebugCheckBox::inst->isDisabaleZandra = true;
        return;
    }
    // The id is copied into a string because the task can outlive the text that the view points
    // at.
    engine::spawn(*this, logIn(compFunc, std::string(uuid)));
}

Task<> ZandriMana::logIn(Action compFunc, std::string uuid) {
    std::optional<backend::Connection> connection = co_await ZandriLoginMana::Login(*this, uuid);
    // Without a connection, compFunc does not run and the call layer of an earlier login stays in
    // place.
    if (!connection) co_return;
    calls_ = std::make_shared<ZandriOtherMana>(callsShared_, std::move(*connection));
    node().addChild("GetZandriTIMEMana").add<GetZandriTIMEMana>();
    QDEBUG_LOG(Zandri("logged in", 0));
    GetTitleData();
    SetData(backend::kDeviceJob);
    calls_->GetData([this](const Json& data) { GetData_OnSuccess(data); });
    compFunc();
}

void ZandriMana::GetData_OnSuccess(const Json& data) {
    // This only sets the ban; another value does not lift it.
    if (data[wire::kBanKey].text() == "1") isKinsiPlayer = true;
    const std::string target = data[wire::kSwitchKey].text().value_or("");
    if (wire::isCustomId(target)) engine::spawn(*this, ChangeIDAndRestart(target));
}

Task<> ZandriMana::ChangeIDAndRestart(std::string uuid) {
    // The switch's own login reads user data too and may find a switch key again. Anything but
    // None stops it here, Ended included, which keeps it to one switch a run.
    if (accountSwitch_ != AccountSwitch::None) co_return;
    accountSwitch_ = AccountSwitch::Running;
    // Jobs still waiting were asked for under the old account, so they are dropped before calls_
    // changes to the new one.
    jobs_->clear();
    switch_boxes::LoadingLoop();
    co_await engine::wait::seconds(kSecondsBeforeSwitch);

    const auto stopForRestart = [] {
        // Saving stops before the restart prompt, so that the old account's records, still in
        // memory, are not saved after the load.
        DataVIro38::isStopSave = DataVIro59::isStopSave = true;
        switch_boxes::RestartLoop();
    };
    // The same copy would come at every start, so waiting on it would keep the player out for good. Logged
    // in again as this save's player, nothing of this device's play goes to the other account.
    const auto playOn = [this] {
        // Set before the login, which may bring the same switch key again.
        accountSwitch_ = AccountSwitch::Ended;
        switch_boxes::Unreadable();
        Login();
    };
    // The load runs as the login's last step, when calls_ already holds the other account's
    // connection.
    Login([this, stopForRestart,
           playOn] { saveFile_->LoadAllFiles(calls_->connection(), stopForRestart, playOn); },
          uuid);
}

void ZandriMana::UPD_TitleData_Success(const Json& data) {
    DataVIro59& record = *DataVIro59::inst;
    // The text is parsed even when it equals the saved one, since this run's setting may still be
    // empty. A missing key leaves its setting alone.
    if (const auto text = cached(data["AD"], record.NetSettingsAD)) NetSettingsAD = AD::parse(*text);
    if (const auto text = cached(data["VerUP"], record.NetSettingsVerUP))
        NetSettingsVerUP = JsonHelper::FromJson<VerUP>(*text);
    if (const auto text = cached(data["Ranking"], record.NetSettingsRanking))
        NetSettingsRanking = JsonHelper::FromJson<Ranking>(*text);
}

void ZandriMana::GetUnixTime(const engine::Callback<void(double)>& resultAction, const Action& failedAction) {
    // Before a login the failure action runs at once, within this call.
    isLoggedIn() ? inst->calls_->GetTime(resultAction, failedAction) : failedAction();
}

void ZandriMana::GetDataTime(const engine::Callback<void(const DateTime&)>& resultAction,
                             const Action& failedAction) {
    // The action is captured by value, as the answer may come after the caller has returned.
    GetUnixTime([resultAction](double time) { resultAction(QVRTime::FromUnixTime(time)); }, failedAction);
}
