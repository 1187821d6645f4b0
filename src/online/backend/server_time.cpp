/*
 * Answers requests for the time from one shared cache, and fetches only when that cache is empty
 * or has been carried 500 seconds or more past its fetch. onStart opens the gate for requests,
 * onFrame carries the cached time forward, and a successful fetch sets both stored times to the
 * same value.
 */
#include "online/backend/server_time.h"

#include "engine/core/clock.h"
#include "online/backend/backend_client.h"

namespace {

constexpr double kFreshSeconds = 500;
constexpr double kStepSeconds = 0.2;

} // namespace

void GetZandriTIMEMana::GetUnixTimeStamp(const engine::Callback<void(double)>& resultAction,
                                         const engine::Action& failedAction) {
    if (!IsInit) return failedAction();
    // The difference is the age of the fetch: fetched at 1000 and carried to 1499 it still
    // answers, but at 1500 it no longer does.
    if (LastNetTimeAndPlusLocalTime && *LastNetTimeAndPlusLocalTime - LastNetTime < kFreshSeconds)
        return resultAction(*LastNetTimeAndPlusLocalTime);
    if (isGetNetZandri) return failedAction();

    // Set before the call, so that either callback, however soon it runs, clears it last.
    isGetNetZandri = true;
    ZandriMana::GetUnixTime(
        [resultAction](double time) {
            isGetNetZandri = false;
            LastNetTimeAndPlusLocalTime = LastNetTime = time;
            resultAction(time);
        },
        [failedAction] {
            isGetNetZandri = false;
            failedAction();
        });
}

GetZandriTIMEMana::~GetZandriTIMEMana() {
    IsInit = isGetNetZandri = false;
    LastNetTimeAndPlusLocalTime.reset();
}

void GetZandriTIMEMana::onStart() {
    tempReal = engine::realTime();
    IsInit = true;
}

void GetZandriTIMEMana::onFrame() {
    const double passed = engine::realTime() - tempReal;
    // Short frames add up, because tempReal moves only when a step is taken.
    if (passed < kStepSeconds) return;
    tempReal = engine::realTime();
    if (LastNetTimeAndPlusLocalTime) *LastNetTimeAndPlusLocalTime += passed;
}
