/*
 * Each job keeps a countdown and a request flag: UpdRunFunc raises the flag, and UpdRunCheck,
 * called regularly with the time passed, decides when the job runs.
 */
#include "online/backend/job_table.h"

namespace backend {

void JobTable::UpdRunFunc(int ID, float NextWaitTime) {
    jobs_.try_emplace(ID, Entry{.wait = NextWaitTime}).first->second.requested = true;
}

bool JobTable::UpdRunCheck(int ID, float dtime) {
    const auto found = jobs_.find(ID);
    if (found == jobs_.end()) return false;
    Entry& job = found->second;
    // Time counts down without a request too. With a wait of 10, a first request runs at the next
    // check, and one made 3 seconds after that run waits about 7 more.
    job.secondsLeft -= dtime;
    if (!job.requested || job.secondsLeft > 0) return false;
    job.secondsLeft = job.wait;
    job.requested = false;
    return true;
}

} // namespace backend
