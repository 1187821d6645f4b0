/*
 * Decodes and encodes UTF-8, cuts and replaces text, and turns numbers into text and back.
 * Counting and cutting by code point both advance through nextCodePoint(), so they agree on what
 * malformed bytes amount to. split() and firstCodePoints() return views into the caller's text,
 * which must outlive them.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

} // namespace

// The offset must lie inside the text. Each call moves it by at least one byte, which is what ends
// the callers' loops.
char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the sequence length: none for ASCII, two to four for a lead byte,
    // one for a stray continuation byte.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return lead;
    // On failure the offset stays just past the lead, so decoding resumes at the next byte. E2 82
    // with its third byte cut off gives two replacements.
    if (size == 1 || size > 4 || offset + size - 1 > text.size()) return kReplacement;

    // For E2 82 AC the lead leaves 2, and six bits from each following byte make 0x82 and then
    // 0x20AC.
    char32_t codePoint = lead & (0x7FU >> size);
    for (std::size_t i = 0; i + 1 < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (std::countl_one(byte) != 1) return kReplacement;
        codePoint = codePoint << 6 | (byte & 0x3FU);
    }
    offset += size - 1;
    return codePoint <= kLastCodePoint ? codePoint : kReplacement;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The cast keeps the low byte. For 0x20AC two bytes follow: 0xFF80 >> 2 ends in E0, and 0x20AC
    // >> 12 adds 2, giving E2.
    text += static_cast<char>(0xFF80U >> following | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        nextCodePoint(text, offset);
    return count;
}

std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        nextCodePoint(text, offset);
    return text.substr(0, offset);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    // Empty fields are kept: "a,,b" gives three, and an empty text gives one empty field.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not replaced again. An empty
    // `from` would match at 0 forever, hence the test, which leaves the text unchanged.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::int32_t textHash(std::string_view text) {
    if (text.empty()) return 0;
    std::uint32_t hash = 2166136261U;
    // Without the cast, bytes above 0x7F could be sign-extended and change the hash. The unsigned
    // product wraps by design of the type, and the result may be negative.
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

std::string toText(int number) {
    return std::to_string(number);
}

std::string toText(std::int64_t number) {
    return std::to_string(number);
}

// Adding zero turns -0 into 0.
std::string toText(float number) {
    return fmt::format("{:.7G}", number + 0.0f);
}

// Small numbers keep plain digits, as large ones do up to 10^15: 0.00001, not 1E-05.
std::string toText(double number) {
    number += 0.0;
    constexpr int kDigits = 15;
    std::string general = fmt::format("{:.{}G}", number, kDigits);
    // Large numbers with "E+" leave here as they are.
    if (general.find("E-") == std::string::npos) return general;

    // The digits with the point taken out, and the zeros that go between "0." and them.
    const std::string scientific = fmt::format("{:.{}E}", std::abs(number), kDigits - 1);
    // 0.000012 is "1.20000000000000E-05" here: the digits trim to "12", the exponent 5 gives four
    // zeros, and the result is "0.000012".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, kDigits - 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int zeros = std::stoi(scientific.substr(scientific.find('E') + 2)) - 1;
    return (number < 0 ? "-0." : "0.") + std::string(static_cast<std::size_t>(zeros), '0') + digits;
}

std::string toFixedText(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Halves go away from zero: 0.125 with two decimals becomes 12.5, 13 and then 0.13. Adding
    // zero makes -0.001 read "0.00" without a minus.
    return fmt::format("{:.{}f}", std::round(number * unit) / unit + 0.0, decimals);
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px", " 12" and an empty text give nothing. The last
    // test turns away "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) return {};
    return number;
}

// The template's body is visible only here, so a further number type needs its own line.
template std::optional<int> parseNumber(std::string_view);
template std::optional<std::int64_t> parseNumber(std::string_view);
template std::optional<float> parseNumber(std::string_view);
template std::optional<double> parseNumber(std::string_view);

} // namespace engine
