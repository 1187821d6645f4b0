// Reads rich text into characters, each with the format that the tags before it left in force.
#pragma once

#include "engine/text/style.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

namespace text {

// In ems, and alike for every face, so that a label centres and fits the same in all languages.
// The middle of a line is the middle of a Latin capital and of an ideograph.
inline constexpr float kAscent = 0.96f;
inline constexpr float kDescent = 0.24f;
inline constexpr float kLineHeight = kAscent + kDescent;
inline constexpr float kLineMiddle = (kAscent - kDescent) / 2;

// So many units plus a share of the width that the text may fill.
struct Indent {
    float units = 0;
    float share = 0;

    float within(float width) const { return units + share * width; }
};

// Lengths are in the label's units, before auto-size.
struct Format {
    float size = 0;
    // Unset, the label's own colour. `alpha` takes the place of its alpha.
    std::optional<Color> color;
    float alpha = 1;
    float spacing = 0;
    float rise = 0;
    float degrees = 0;
    // From this line's baseline to the next.
    std::optional<float> lineHeight;
    Align align = Align::Left;
    Indent indent;
    // Only for the first line of a paragraph.
    Indent lineIndent;
    bool unbreakable = false;
};

struct Character {
    char32_t codePoint;
    // Set for an inline sprite, whose code point means nothing.
    const Sprite* sprite;
    Format format;
};

// Replaces `characters`. Main thread only.
void parseMarkup(std::string_view markup, const TextStyle& style, std::vector<Character>& characters);

// Takes room, if any, but leaves no ink.
bool isBlank(char32_t codePoint);

} // namespace text
} // namespace engine
