// Which face draws a character: Noto Sans, then the language's own Noto Sans CJK, then the symbol faces.
#pragma once

#include <string_view>

namespace engine::text {

class Face;

// A character that no face has is recorded as missing, and gets a face that draws it as a box.
Face& faceFor(char32_t codePoint, std::string_view language);

// Whether every character of a text can be drawn in that language. Records nothing.
bool hasAllGlyphs(std::string_view text, std::string_view language);

} // namespace engine::text
