/*
 * Spends elapsed time on revealing one unit of text per step, and rebuilds the label's string as a
 * visible head and a transparent tail. The cursor marks where the two meet, and a time balance
 * decides when the next step is due. A pause puts that balance into debt.
 */
#include "shell/windows/typewriter.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace {

constexpr std::string_view kPauseTag = "</slow>";
constexpr std::string_view kTransparent = "<alpha=#00>";
constexpr float kFastestStep = 0.03f;
constexpr float kPause = 0.7f;

std::string hidden(std::string_view rest) {
    std::string text = engine::replaceAll(rest, kPauseTag, "");
    // A colour tag would make what follows it visible again.
    if (text.find("color") != std::string::npos) text = engine::replaceAll(text, ">", "><alpha=#00>");
    return text.insert(0, kTransparent);
}

} // namespace

void Typewriter::start(std::string_view text) {
    timeMainTextStr_ = text;
    shown_.clear();
    cursor_ = 0;
    time2_ = 0;
}

bool Typewriter::advance(float seconds) {
    time2_ = std::max(time2_ - seconds, -1.0f);
    // The step grows from 0.03 s to 0.06 s over the first second. Carrying nothing over drops any
    // surplus time.
    return advanceEvenly(seconds, kFastestStep - kFastestStep * time2_, 0);
}

bool Typewriter::advanceEvenly(float seconds, float step, float mostCarried) {
    time_ += seconds;
    if (time_ <= step) return false;
    // Capped before the reveal, so that a pause found there can still push the balance below zero.
    time_ = std::min(time_ - step, mostCarried);
    if (isComplete()) return false;
    revealNext();
    return true;
}

void Typewriter::finish() {
    timeMainTextStr_ = engine::replaceAll(timeMainTextStr_, kPauseTag, "");
    shown_ = timeMainTextStr_;
    // One past the end is what marks a non-empty text as complete.
    cursor_ = timeMainTextStr_.size() + 1;
}

void Typewriter::revealNext() {
    // Shows the text up to the old cursor, then moves it. "ab" therefore takes three steps:
    // nothing visible, "a", "ab".
    shown_.assign(timeMainTextStr_, 0, cursor_);
    shown_ += hidden(std::string_view(timeMainTextStr_).substr(cursor_));
    while (timeMainTextStr_.compare(cursor_, kPauseTag.size(), kPauseTag) == 0) {
        // Adjacent pauses add up: two hold the next step back by 1.4 s.
        time_ -= kPause;
        timeMainTextStr_.erase(cursor_, kPauseTag.size());
    }
    cursor_ = endOfUnitAt(cursor_);
}

// A unit is a whole tag or one character. A "<" that nothing closes is a character like any other.
std::size_t Typewriter::endOfUnitAt(std::size_t offset) const {
    if (offset >= timeMainTextStr_.size()) return offset + 1;
    if (timeMainTextStr_[offset] == '<') {
        const std::size_t end = timeMainTextStr_.find('>', offset);
        if (end != std::string::npos) return end + 1;
    }
    engine::nextCodePoint(timeMainTextStr_, offset);
    return offset;
}
