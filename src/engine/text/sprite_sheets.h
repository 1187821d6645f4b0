// The pictures that a text can show inline: <sprite=2> from the sheet with the empty name, and
// <sprite="Items" index=2 color=#F80> from any other. Each is drawn about as tall as the text round it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

namespace text {

// A sheet is a list of sprite names. Register it before a text that uses it is laid out.
void registerSpriteSheet(std::string_view sheet, std::vector<std::string> spriteNames);
// Null, and recorded as missing, when there is no such entry.
const Sprite* sheetSprite(std::string_view sheet, int index);

} // namespace text
} // namespace engine
