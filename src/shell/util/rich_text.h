// Wraps a text in the labels' tags for colour, size, spacing and alpha.
#pragma once

#include "engine/core/strings.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace StrC {

// A text, or a number in its default form, in the colour of these hexadecimal digits.
template <class T>
std::string colored(std::string_view hex, const T& value) {
    std::string text = "<color=#";
    text.append(hex).append(">");
    if constexpr (std::is_arithmetic_v<T>) {
        text += engine::toText(value);
    } else {
        text += value;
    }
    return text + "</color>";
}

// Each is named for its colour, except C880, which is a bright yellow.
// clang-format off
template <class T> std::string CF00(const T& value) { return colored("F00", value); }
template <class T> std::string CFA0(const T& value) { return colored("FA0", value); }
template <class T> std::string C880(const T& value) { return colored("FF0", value); }
template <class T> std::string CC00(const T& value) { return colored("C00", value); }
template <class T> std::string C00F(const T& value) { return colored("00F", value); }
template <class T> std::string C08F(const T& value) { return colored("08F", value); }
template <class T> std::string C0F0(const T& value) { return colored("0F0", value); }
template <class T> std::string C555(const T& value) { return colored("555", value); }
template <class T> std::string C666(const T& value) { return colored("666", value); }
template <class T> std::string CFFF(const T& value) { return colored("FFF", value); }
// clang-format on

// `p` ems between the characters, unless `h` is false.
std::string RT_CSpace(std::string_view s, float p, bool h = true);
// At `p` percent of the label's size.
std::string RT_Size(std::string_view s, int p);
std::string RT_Size(std::string_view s, std::string_view p);
// `alpha` is two hexadecimal digits.
std::string RT_Alpha(std::string_view s, std::string_view alpha);
std::string RT_SizeAlpha(std::string_view s, std::string_view size, std::string_view alpha);

} // namespace StrC
