// Keeps and plays the tweens. Used by the loop and by Tween, not by game code.
#pragma once

#include "engine/tween/tween.h"

#include <deque>
#include <vector>

namespace engine {

struct TweenRecord {
    enum class State { Free, Playing, InSequence, Over };

    float totalSeconds() const;
    // Shows the moment `seconds` after the delay, and tells the callbacks.
    void seek(float seconds);
    bool targetsAlive() const;

    State state = State::Free;
    std::uint32_t generation = 0;
    Handle<const Tracked> target;

    float duration = 0; // of one loop
    float delay = 0;
    int loopCount = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::Linear;
    float overshoot = kUsualOvershoot;
    Callback<float(float)> curve;
    bool realTime = false;
    Action onUpdate;
    Action onComplete;

    Callback<tween::detail::Channels()> get;
    Callback<void(const tween::detail::Channels&)> set;
    tween::detail::Channels from{};
    tween::detail::Channels to{};
    bool relative = false;
    bool shortestTurn = false;

    float age = 0;       // since it was made, the delay included
    float played = 0;    // since the delay ended
    float loopShare = 0; // how far through the current loop
    int loopIndex = 0;
    bool begun = false;
    bool finished = false;

    // A sequence's members, in the order of their start.
    TweenRecord* firstMember = nullptr;
    TweenRecord* nextMember = nullptr;
    TweenRecord* sequence = nullptr;
    float startInSequence = 0; // the member's delay included
    float lastAppendTime = 0;

private:
    bool stopped() const { return state == State::Over || (sequence && sequence->stopped()); }
    void begin();
    void show(float share);
    void playMembers(float seconds);
    void rewindMembers(TweenRecord* member, float seconds);
};

class TweenPlayer {
public:
    TweenPlayer();
    TweenPlayer(const TweenPlayer&) = delete;
    TweenPlayer& operator=(const TweenPlayer&) = delete;
    ~TweenPlayer();

    static TweenPlayer& current();

    TweenRecord& make(const Tracked& target, float seconds);
    void step();

    // Visits the tweens of `target` that were playing when the visit began.
    template <class Visit>
    void forTarget(const Tracked& target, Visit visit) {
        for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
            TweenRecord& record = *playing_[i];
            if (record.state == TweenRecord::State::Playing && record.target == &target) visit(Tween(record));
        }
    }

private:
    void recycle(TweenRecord& record);

    std::deque<TweenRecord> records_;
    std::vector<TweenRecord*> free_;
    std::vector<TweenRecord*> playing_;
};

} // namespace engine
