// The dots that say a tap is awaited. Each step shows the count that is next, one more each time, and after
// three the fewest again.
#pragma once

#include <string_view>
#include <utility>

class CyclingDots {
public:
    CyclingDots(float stepSeconds, std::size_t fewest)
        : stepSeconds_(stepSeconds), fewest_(fewest), shown_(fewest), next_(fewest) {}

    // Lets that much time pass. True at each step.
    bool advance(float seconds) {
        time_ += seconds;
        if (time_ < stepSeconds_) return false;
        time_ = 0;
        shown_ = std::exchange(next_, next_ < kAll.size() ? next_ + 1 : fewest_);
        return true;
    }
    std::string_view text() const { return kAll.substr(0, shown_); }

private:
    static constexpr std::string_view kAll = "...";

    float stepSeconds_;
    std::size_t fewest_;
    std::size_t shown_;
    std::size_t next_;
    float time_ = 0;
};
