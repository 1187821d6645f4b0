// Reveals a rich text one character at a time.
//
// The whole text is always laid out, with the part still to come transparent, so lines never re-wrap.
// A tag is revealed in one step, and "</slow>" is a pause that is never shown.
#pragma once

#include <string>
#include <string_view>

class Typewriter {
public:
    void start(std::string_view text);
    // Lets that much time pass. True when shown() has changed.
    bool advance(float seconds);
    // The same at a steady `step` seconds a character. Up to `mostCarried` of the time over counts towards
    // the next.
    bool advanceEvenly(float seconds, float step, float mostCarried);
    // Reveals the rest at once.
    void finish();

    bool isComplete() const { return timeMainTextStr_.empty() || cursor_ > timeMainTextStr_.size(); }
    bool isEmpty() const { return timeMainTextStr_.empty(); }
    // What the label should hold.
    const std::string& shown() const { return shown_; }

private:
    void revealNext();
    std::size_t endOfUnitAt(std::size_t offset) const;

    std::string timeMainTextStr_;
    std::string shown_;
    std::size_t cursor_ = 0; // the bytes that the next step reveals; past the end once all have been
    float time_ = 0;
    float time2_ = 0; // falls from 0 to -1, which halves the pace
};
