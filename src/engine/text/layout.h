// A text wrapped, auto-sized and aligned in a rectangle. It keeps its result until something changes.
#pragma once

#include "engine/text/shaping.h"

namespace engine::text {

class Layout {
public:
    // Does only as much again as the changes since the last call need.
    void update(std::string_view markup, bool markupChanged, const TextStyle& style, const Rect& rect);

    const ShapedText& text() const { return text_; }
    // What auto-size multiplies every length by.
    float scale() const { return scale_; }
    // Where each character begins on its baseline, in the rectangle's space.
    const std::vector<Vec2>& places() const { return places_; }
    const Rect& bounds() const { return bounds_; }
    int lineCount() const { return lineCount_; }
    bool overflows() const { return overflows_; }
    // A line ends after this character and another follows.
    bool endsLine(std::size_t character) const;

    // The size at scale 1, wrapped to the rectangle's width or not at all.
    Vec2 naturalSize(bool wrapped);

private:
    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
        float baseline; // down from the top
        Align align;
    };

    // The text set at scale 1. The width is 0 when there is no limit.
    struct Block {
        Vec2 size;
        bool cutsWord = false;
    };

    Block breakLines(float width, bool wrap);
    Line fillLine(std::size_t first, float width, bool wrap, bool& cutsWord);
    bool opensParagraph(std::size_t first) const;
    // The line ends its paragraph and shows a single character, closing punctuation aside.
    bool endsParagraphAlone(const Line& line) const;
    float tallestSize(const Line& line) const;
    bool fitsAt(float scale);
    void chooseScale();
    void place();

    TextStyle style_;
    std::string language_;
    Rect rect_;
    // The rectangle less the margins, and its size with 0 for a side that has no limit.
    Rect area_;
    Vec2 limit_;

    ShapedText text_;
    // Of the last breakLines: the lines, and each character's x within its line.
    std::vector<Line> lines_;
    std::vector<float> pens_;

    float scale_ = 1;
    std::vector<Vec2> places_;
    // Where each line of the placed text ends, past its last character.
    std::vector<std::size_t> lineEnds_;
    Rect bounds_;
    int lineCount_ = 0;
    bool overflows_ = false;
};

} // namespace engine::text
