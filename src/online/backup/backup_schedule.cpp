/*
 * Puts each run of the backup job through a row of checks and starts an upload only when all of
 * them pass.
 */
#include "online/backup/backup_schedule.h"

#include "map/map_facade.h"
#include "save/player_state.h"

namespace {

constexpr int kRunsUntilStuck = 10;
constexpr int kLastBeginnerLevel = 3;

} // namespace

void BackupSchedule::run(const backend::Connection& connection) {
    if (cloud_.isDeleteSave()) return;
    if (cloud_.IsPlayingSetSendSaveFile()) {
        // The tenth run in a row that finds the upload still going gives it up.
        if (++BackUPNoRunTimes_ >= kRunsUntilStuck)
            cloud_.Save_DeleteBackUp_AbortFileUploadsRequest(connection);
        return;
    }
    BackUPNoRunTimes_ = 0;
    const int battles = MapSelectMediator::GetAllPlayTimes();
    // The count is stored even if the level check then refuses, so the same battles are not
    // considered twice. The initial -1 lets a first count of 0 through.
    if (std::exchange(tempplaytimes_, battles) == battles) return;
    if (DataVI38W::AllBestLV() > kLastBeginnerLevel) cloud_.SetSendSaveFile(connection);
}
