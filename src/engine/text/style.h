// How a text is set in its rectangle. Lengths are in the units of the label's node.
#pragma once

#include "engine/core/color.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Margins&, const Margins&) = default;
};

// Multiplied into each character, corner by corner.
struct TextGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    friend bool operator==(const TextGradient&, const TextGradient&) = default;
};

struct TextStyle {
    // The height of an em; a line is 1.2 times that in every language. With auto-size, the largest size.
    float fontSize = 32;
    // Shrinks a text that does not fit, at most down to `minFontSize`.
    bool autoSize = true;
    float minFontSize = 16;
    bool wrap = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Margins margins;
    // Both in hundredths of an em, added to the normal spacing.
    float characterSpacing = 0;
    float lineSpacing = 0;
    // Off, tags are plain text: for whatever a player typed.
    bool richText = true;
    // As "zh-TW", for a text that is in one language whichever is chosen. Empty follows text::language().
    std::string language;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
