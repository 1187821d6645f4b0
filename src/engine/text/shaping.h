// A text as one endless line: its glyphs, how far each character moves the pen, and where lines may end.
// Lengths are in the label's units, before auto-size.
#pragma once

#include "engine/text/markup.h"

#include <cstdint>

namespace engine::text {

class Face;

// An inline sprite's height, and the gap on each side of it, in ems.
inline constexpr float kSpriteHeight = 1.1f;
inline constexpr float kSpriteGap = 0.06f;

// A last resort is taken only on a line that has no allowed break, and cuts no word in doing so.
enum class LineBreak : std::uint8_t { Never, LastResort, Allowed, Forced };

struct Glyph {
    Face* face;
    std::uint32_t id;
    std::size_t character;
    Vec2 offset; // from that character's place
};

struct Extent {
    float width = 0;
    // What follows it, unless it ends the line.
    float spacing = 0;
    // A soft hyphen takes no room but shows a hyphen this wide where a line ends after it.
    float hyphen = 0;
    LineBreak after = LineBreak::Never;
};

// Marks where a long word may be split; invisible unless a line ends there.
inline constexpr char32_t kSoftHyphen = U'\u00AD';

// The lists of a text keep room for this many characters from the start, so that a count which gains a digit
// allocates nothing.
inline constexpr std::size_t kShortText = 16;

struct ShapedText {
    std::vector<Character> characters;
    // One for each character.
    std::vector<Extent> extents;
    std::vector<Glyph> glyphs;

    // Main thread only.
    void set(std::string_view markup, const TextStyle& style, std::string_view language);
};

} // namespace engine::text
