// The service's clock, which the player cannot set. One fetch is carried forward by the device's real time,
// so that most requests need no network. Each login adds one to the scene; they share the one cache.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <optional>

class GetZandriTIMEMana : public engine::Component {
public:
    // Runs one of the two: the first with Unix seconds, at once when the cache is fresh. It fails at once
    // before the login and while another fetch is in flight.
    static void GetUnixTimeStamp(const engine::Callback<void(double)>& resultAction,
                                 const engine::Action& failedAction);

    ~GetZandriTIMEMana() override;

    void onStart() override;
    void onFrame() override;

private:
    // The time last fetched, and the same carried forward.
    static inline double LastNetTime = 0;
    static inline std::optional<double> LastNetTimeAndPlusLocalTime;
    static inline bool isGetNetZandri = false;
    static inline bool IsInit = false;
    // The real time up to which it has been carried.
    static inline double tempReal = 0;
};
