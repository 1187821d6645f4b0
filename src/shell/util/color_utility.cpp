/*
 * Turns hexadecimal digits into colour channels from 0 to 1, choosing the layout by the length of
 * the text.
 */
#include "shell/util/color_utility.h"

namespace QVREngineAPI::ColorUtility {
namespace {

int digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return 0;
}

} // namespace

engine::Color getColorFromHexHtmlFaster_NonSharp(std::string_view str) {
    const auto channel = [str](std::size_t high, std::size_t low) {
        // The byte arrives as a float, so this is no integer division: "80" gives 128 / 255, about
        // 0.5.
        return convertHexcharsToInt32(str[high], str[low]) / 255;
    };
    switch (str.size()) {
    // Each digit stands for both halves of its byte, so "F80" equals "FF8800".
    case 3: return {channel(0, 0), channel(1, 1), channel(2, 2), 1};
    case 6: return {channel(0, 1), channel(2, 3), channel(4, 5), 1};
    case 8: return {channel(0, 1), channel(2, 3), channel(4, 5), channel(6, 7)};
    default: return engine::kBlack;
    }
}

engine::Color getColorFromHexHtmlFaster(std::string_view str) {
    // Without the "#" even valid digits give black.
    return str.starts_with('#') ? getColorFromHexHtmlFaster_NonSharp(str.substr(1)) : engine::kBlack;
}

float convertHexcharsToInt32(char c1, char c2) {
    return static_cast<float>(16 * digitValue(c1) + digitValue(c2));
}

} // namespace QVREngineAPI::ColorUtility
