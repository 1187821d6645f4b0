// ZandriMana's jobs and events.
#include "engine/core/clock.h"
#include "online/backend/backend_client.h"
#include "online/backend/calls.h"
#include "online/backend/job_table.h"
#include "online/backend/payloads.h"
#include "online/backup/backup_schedule.h"

using namespace backend;

namespace {

constexpr float kPassSeconds = 0.8f;
constexpr float kUploadWait = 30;
constexpr float kBackupWait = 900;
constexpr float kTitleDataWait = 1200;

// The jobs are checked in this order, so the earlier one's snapshot goes out when several are due
// in one pass.
constexpr Job kUserDataJobs[]{kEndedRunJob,   kAbsorptionJob, kEquipmentJob, kCurrentRunJob,
                              kBlacksmithJob, kPurchaseJob,   kDeviceJob};

// Holds the calls object by shared pointer, so that it outlives the wait. The statistics are
// gathered only after the running post has ended, and so are those of the moment of sending.
engine::Task<> sendArenaRecord(std::shared_ptr<ZandriOtherMana> calls, engine::Action success,
                               engine::Action error) {
    co_await engine::wait::until([&calls] { return !calls->IsPlayingToukei(); });
    calls->SetToukei(arenaStatistics(), success, error);
}

} // namespace

void ZandriMana::SetData(int ID) {
    UpdRunFunc(ID, kUploadWait);
}

void ZandriMana::SetToukei() {
    UpdRunFunc(kStatisticsJob, kUploadWait);
}

void ZandriMana::Backup() {
    UpdRunFunc(kBackupJob, kBackupWait);
}

void ZandriMana::GetTitleData() {
    UpdRunFunc(kTitleDataJob, kTitleDataWait);
}

// Sends nothing itself: it leaves the request with the job table, which the UPD_ methods ask on
// later passes. Without a login the request is dropped, and inst is not touched.
void ZandriMana::UpdRunFunc(int ID, float NextWaitTime) {
    if (isLoggedIn()) inst->jobs_->UpdRunFunc(ID, NextWaitTime);
}

void ZandriMana::SetData(const UserData& dict) {
    if (isLoggedIn()) inst->calls_->SetData(dict);
}

// An event that comes while another is being sent is dropped, not queued. The name "Start" goes
// out as "Game_QVR_Start".
void ZandriMana::SetEvent(std::string_view EventName, int ID) {
    if (!isLoggedIn() || inst->calls_->IsPlayingSetEvent()) return;
    inst->calls_->SetEvent(std::string("Game_QVR_").append(EventName), eventBodyOf(ID));
}

void ZandriMana::SetToukei_Slime_Fast(const Action& success, const Action& error) {
    isLoggedIn() ? engine::spawn(*inst, sendArenaRecord(inst->calls_, success, error)) : error();
}

// During an account switch no job is checked, and the time that passes is not counted.
void ZandriMana::onFrame() {
    if (!calls_ || accountSwitch_ == AccountSwitch::Running) return;
    sumTime_ += engine::realDeltaTime();
    if (sumTime_ <= kPassSeconds) return;
    // The whole sum is handed on, not the fixed 0.8: two frames of 0.5 seconds give a pass with a
    // dtime of 1.0.
    const float dtime = std::exchange(sumTime_, 0);
    UPD_SetData(dtime);
    UPD_SetToukei(dtime);
    UPD_Backup(dtime);
    UPD_TitleData(dtime);
}

// Only the first snapshot of a pass goes out; the call layer drops the others.
void ZandriMana::UPD_SetData(float dtime) {
    if (calls_->IsPlayingSetData()) return;
    for (const Job job : kUserDataJobs) {
        if (!jobs_->UpdRunCheck(job, dtime)) continue;
        // An empty snapshot means that the job has nothing to send, as with kBlacksmithJob.
        if (const UserData snapshot = userDataOf(job); !snapshot.empty()) calls_->SetData(snapshot);
    }
}

void ZandriMana::UPD_SetToukei(float dtime) {
    if (jobs_->UpdRunCheck(kStatisticsJob, dtime)) calls_->SetToukei(playStatistics());
}

void ZandriMana::UPD_Backup(float dtime) {
    if (jobs_->UpdRunCheck(kBackupJob, dtime)) backups_->run(calls_->connection());
}

void ZandriMana::UPD_TitleData(float dtime) {
    // The running fetch is tested first, so that the job table is not asked until a new fetch
    // could start.
    if (!calls_->IsPlayingGetTitleData() && jobs_->UpdRunCheck(kTitleDataJob, dtime))
        calls_->GetTitleData(&UPD_TitleData_Success);
}
