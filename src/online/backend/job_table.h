// Turns any number of requests for a job into at most one run in each of its waits.
// A job that has been quiet for its wait runs at the next check. Nothing runs without a request.
#pragma once

#include <map>

namespace backend {

class JobTable {
public:
    // Asks for a run. A job's first request fixes its wait.
    void UpdRunFunc(int ID, float NextWaitTime);
    // Lets `dtime` seconds pass for the job. True, with its request used up, when it is to run now.
    bool UpdRunCheck(int ID, float dtime);
    void clear() { jobs_.clear(); }

private:
    struct Entry {
        float wait = 0;
        float secondsLeft = 0;
        bool requested = false;
    };

    std::map<int, Entry> jobs_;
};

} // namespace backend
