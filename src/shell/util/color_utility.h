// Colours from hexadecimal texts. Nothing here fails: a text of the wrong length is opaque black, and a
// character that is no digit counts as 0.
#pragma once

#include "engine/core/color.h"

#include <string_view>

namespace QVREngineAPI::ColorUtility {

// RGB, RRGGBB or RRGGBBAA.
engine::Color getColorFromHexHtmlFaster_NonSharp(std::string_view str);
// The same after a leading "#".
engine::Color getColorFromHexHtmlFaster(std::string_view str);
// The byte that two digits spell, 0 to 255.
float convertHexcharsToInt32(char c1, char c2);

} // namespace QVREngineAPI::ColorUtility
