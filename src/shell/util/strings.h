// Cutting, padding and searching texts, and digits of numbers. Lengths count code points.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QVRStr {

// At most the first `maxLen` characters.
std::string MaxSubstring(std::string_view str, int maxLen);
// The value of a field in a text such as "id:5,lv:12"; nothing when it has no such field.
std::optional<std::string> GetStrParameter(std::string_view data, std::string_view parameterID);

// Without the blanks round it.
std::string_view trimmed(std::string_view text);
std::string repeated(std::string_view text, int times);
// Appends `enpStr` until the text is `count` characters long.
std::string PadRight_ascii(std::string_view str, int count, std::string_view enpStr);
// The same, with less padding for each character that takes several bytes, since those are drawn wider.
std::string PadRight(std::string_view str, int count, std::string_view enpStr);

int CountOf(std::string_view target, char c);
// Occurrences of one text never overlap.
int CountOf(std::string_view target, std::span<const std::string_view> strArray);

// What stands between the two marks; empty when there is no such block.
std::string GetStrBlock(std::string_view str, char BlockStart, char BlockEnd);
// The same for each block of a text such as "[a][bc]".
std::vector<std::string> GetStrBlockA(std::string_view str, char BlockStart, char BlockEnd);

} // namespace QVRStr

namespace QVRNum {

// The number of decimal digits; 0 unless the number is positive.
int GetIntLength(int num);
// A share as whole percent, rounded down: 0.256 is "25%".
std::string GetPerStr(double t);

} // namespace QVRNum
