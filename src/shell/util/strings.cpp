/*
 * Small helpers that read views and mostly return new strings; trimmed returns a view into its
 * argument, which must outlive it. Lengths for cutting and padding are counted in code points,
 * while searching and block cutting work on bytes. The padding functions build on repeated, and
 * GetStrBlockA on CountOf and GetStrBlock.
 */
#include "shell/util/strings.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cmath>

namespace QVRStr {
namespace {

int lengthOf(std::string_view text) {
    return static_cast<int>(engine::countCodePoints(text));
}

} // namespace

std::string MaxSubstring(std::string_view str, int maxLen) {
    // A negative limit is raised to 0, since the cast would turn it into a huge one.
    return std::string(engine::firstCodePoints(str, static_cast<std::size_t>(std::max(maxLen, 0))));
}

std::optional<std::string> GetStrParameter(std::string_view data, std::string_view parameterID) {
    const std::string label = std::string(parameterID) + ":";
    const auto start = data.find(label);
    if (start == data.npos) return std::nullopt;
    data.remove_prefix(start + label.size());
    // Without a further comma, find gives npos and the rest of the text is the value. A field with
    // nothing after its colon yields an empty string, not nullopt.
    return std::string(data.substr(0, data.find(',')));
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Zero or negative `times` gives an empty text, which the padding functions rely on when the text
// is already long enough.
std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

std::string PadRight_ascii(std::string_view str, int count, std::string_view enpStr) {
    return std::string(str) + repeated(enpStr, count - lengthOf(str));
}

std::string PadRight(std::string_view str, int count, std::string_view enpStr) {
    // Each character takes off its bytes beyond the first: "秒" has three, so a count of 5 leaves 1
    // + 5 - 3 = 3 paddings.
    return std::string(str) + repeated(enpStr, count + lengthOf(str) - static_cast<int>(str.size()));
}

int CountOf(std::string_view target, char c) {
    return static_cast<int>(std::ranges::count(target, c));
}

int CountOf(std::string_view target, std::span<const std::string_view> strArray) {
    int count = 0;
    for (const std::string_view text : strArray) {
        // An empty text would match without advancing, and the loop below would never end.
        if (text.empty()) continue;
        for (auto at = target.find(text); at != target.npos; at = target.find(text, at + text.size()))
            ++count;
    }
    return count;
}

std::string GetStrBlock(std::string_view str, char BlockStart, char BlockEnd) {
    const auto start = str.find(BlockStart);
    const auto end = str.find(BlockEnd);
    // Also covers a missing start mark, as npos is not below any found position.
    if (end == str.npos || start >= end) return {};
    return std::string(str.substr(start + 1, end - start - 1));
}

std::vector<std::string> GetStrBlockA(std::string_view str, char BlockStart, char BlockEnd) {
    std::vector<std::string> blocks(static_cast<std::size_t>(CountOf(str, BlockStart)));
    for (std::string& block : blocks) {
        block = GetStrBlock(str, BlockStart, BlockEnd);
        // Drops the block and its two marks, so "[a][bc]" becomes "[bc]". This counts from the
        // front, so blocks must follow each other with nothing before or between them. The minimum
        // keeps the cut within the text.
        str.remove_prefix(std::min(block.size() + 2, str.size()));
    }
    return blocks;
}

} // namespace QVRStr

namespace QVRNum {

int GetIntLength(int num) {
    int digits = 0;
    // 305 becomes 30, 3 and 0, which counts three digits.
    for (; num > 0; num /= 10)
        ++digits;
    return digits;
}

std::string GetPerStr(double t) {
    return engine::toText(std::floor(t * 100)) + "%";
}

} // namespace QVRNum
