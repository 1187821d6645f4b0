/*
 * Sends the form and, while retries are left, sends it again after a pause; the callback hears
 * only the final result. isNow_ stays set from POST through all pauses, which keeps a second post
 * from replacing resFunc_ midway.
 */
#include "online/own_server/retrying_form.h"

#include "debug/switches.h"
#include "engine/task/task.h"

namespace {

// The count starts at 0: the first pause is 1 second, the fourth 3 × 0.45 + 1 = 2.35, and the
// fifth, with the late pause added, 4 × 0.45 + 1 + 2.5 = 5.3.
float secondsBeforeRetry(int failures) {
    constexpr float kFirstPause = 1;
    constexpr float kGrowth = 0.45f;
    constexpr int kQuickRetries = 4;
    constexpr float kLatePause = 2.5f;
    return static_cast<float>(failures) * kGrowth + kFirstPause +
           (failures >= kQuickRetries ? kLatePause : 0);
}

engine::Task<> afterRealSeconds(float seconds, engine::Action action) {
    co_await engine::wait::realSeconds(seconds);
    action();
}

} // namespace

bool ReWWW::POST(const WWWMana::ReplyFunc& resFunc, WWWMana::BomMode Bom) {
    if (DebugCheckBox::inst->isDebugDisabledNet) {
        resFunc(nullptr);
        return false;
    }
    if (std::exchange(isNow_, true)) return false;
    resFunc_ = resFunc;
    send(Bom);
    return true;
}

void ReWWW::send(WWWMana::BomMode bom) {
    const auto receive = [this](const WWWMana::Dict* dict) { Receive(dict); };
    WWWMana::POST(*this, receive, url_, SendDict, bom);
}

void ReWWW::Receive(const WWWMana::Dict* dict) {
    if (!dict && errorTimes_ < sikouTimeMax_) {
        // A retry stores every key in both forms, whatever mode the first try used.
        const auto retry = [this] { send(WWWMana::BomMode::EveryKey); };
        return engine::spawn(*this, afterRealSeconds(secondsBeforeRetry(errorTimes_++), retry));
    }
    // Cleared before the callback, so that the callback can post again.
    isNow_ = false;
    resFunc_(dict);
}
