/*
 * Writes the digits of a number's whole part, cut toward zero, between an optional prefix and
 * suffix. The public functions only choose those two and hand over to compose, so all of them
 * share one set of static buffers.
 */
#include "shell/util/number_chars.h"

#include "data/localize.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace QVRExt {
namespace {

constexpr std::size_t kLongestWholeDouble = 309;
constexpr std::size_t kSharedLengths = 18; // anything longer shares the last buffer

std::string_view compose(std::string_view prefix, double num, std::string_view suffix) {
    static std::array<std::string, kSharedLengths> buffers;

    char storage[kLongestWholeDouble];
    const double whole = std::trunc(std::abs(num));
    // to_chars writes no terminating zero, so the view ends at the returned pointer.
    const std::string_view digits(
        storage, std::to_chars(storage, std::end(storage), whole, std::chars_format::fixed, 0).ptr);
    const std::string_view sign = num < 0 ? "-" : "";

    // A suffix counts as one character however many bytes it has, so "3秒" and "3s" both have
    // length 2 and use buffers[1]. There is at least one digit, so the index never falls below 0.
    const std::size_t length = prefix.size() + sign.size() + digits.size() + (suffix.empty() ? 0 : 1);
    std::string& buffer = buffers[std::min(length, kSharedLengths) - 1];
    return buffer.assign(prefix).append(sign).append(digits).append(suffix);
}

} // namespace

std::string_view GetCharA_Num(double num) {
    return compose("", num, "");
}

std::string_view GetCharA_Num_OP(double num, bool x, bool Percent) {
    return compose(x ? "x" : "", num, Percent ? "%" : "");
}

std::string_view GetCharA_Num_Sec(float num) {
    return compose("", num, L::EqualContry(L::E::JA) ? "秒" : "s");
}

} // namespace QVRExt
