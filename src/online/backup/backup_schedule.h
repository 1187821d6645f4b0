// Decides whether a run of the backup job is worth an upload: only after new play, and not for a beginner.
#pragma once

#include "online/backup/cloud_save.h"

class BackupSchedule {
public:
    explicit BackupSchedule(ZandriSaveFileMana& cloud) : cloud_(cloud) {}

    void run(const backend::Connection& connection);

private:
    ZandriSaveFileMana& cloud_;
    int tempplaytimes_ = -1;   // the run's battles at the last attempt
    int BackUPNoRunTimes_ = 0; // runs in a row that found an upload still going
};
