// UTF-8 and number texts. Nothing here depends on the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the code point at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
void appendCodePoint(std::string& text, char32_t codePoint);
std::size_t countCodePoints(std::string_view text);
// The first `count` code points, or the whole of a shorter text.
std::string_view firstCodePoints(std::string_view text, std::size_t count);

// Keeps empty fields; the empty text has one. The fields point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// 32-bit FNV-1a of the bytes, and 0 for the empty text. Saves hold these hashes.
std::int32_t textHash(std::string_view text);

// The shortest general form: at most 7 significant digits of a float and 15 of a double. A double is
// written in plain digits below 10^15, the smallest included, and in exponent form from there: 1E+15.
std::string toText(int number);
std::string toText(std::int64_t number);
std::string toText(float number);
std::string toText(double number);
// With exactly `decimals` decimals; halves go away from zero, and zero has no sign.
std::string toFixedText(double number, int decimals);

// Nothing unless the whole text is a finite number of that type: int, std::int64_t, float or double.
template <class Number>
std::optional<Number> parseNumber(std::string_view text);

} // namespace engine
