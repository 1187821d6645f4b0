// The colours of the interface.
#pragma once

#include "engine/core/color.h"

namespace theme {

using engine::Color;

// Outlines, and the dark of anything sunken.
inline constexpr Color kInk = Color::rgb(0x171226);

// Text: ordinary, secondary, and barely there.
inline constexpr Color kCream = Color::rgb(0xF6EFDD);
inline constexpr Color kLilac = Color::rgb(0xB9B2D9);
inline constexpr Color kMuted = Color::rgb(0x8D86B3);
// Titles and headings.
inline constexpr Color kGold = Color::rgb(0xFFE090);

// Gains and health; losses and warnings; crystals and skills; what is new or ready.
inline constexpr Color kGreen = Color::rgb(0x8BE874);
inline constexpr Color kRed = Color::rgb(0xFF8A7A);
inline constexpr Color kSky = Color::rgb(0x6FD0FF);
inline constexpr Color kYellow = Color::rgb(0xFFD23C);

// The colours that the game's logic gives a button's face to say what state it is in. Any grey says that it
// cannot be used. ButtonSkin turns them into pictures.
inline constexpr Color kTouchableFace = Color::rgb(0xFFE2AE);
inline constexpr Color kSelectedFace = Color::rgb(0xFFE090);

} // namespace theme
