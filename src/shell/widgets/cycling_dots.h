// The dots that say a tap is awaited: one more at each step, and after three the fewest again.
#pragma once

#include <string_view>

class CyclingDots {
public:
    CyclingDots(float stepSeconds, std::size_t fewest)
        : stepSeconds_(stepSeconds), fewest_(fewest), count_(fewest) {}

    // Lets that much time pass. True when text() has changed.
    bool advance(float seconds) {
        time_ += seconds;
        if (time_ < stepSeconds_) return false;
        time_ = 0;
        count_ = count_ < kAll.size() ? count_ + 1 : fewest_;
        return true;
    }
    std::string_view text() const { return kAll.substr(0, count_); }

private:
    static constexpr std::string_view kAll = "...";

    float stepSeconds_;
    std::size_t fewest_;
    std::size_t count_;
    float time_ = 0;
};
