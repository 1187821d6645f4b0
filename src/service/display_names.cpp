#include "service/display_names.h"

#include "engine/core/strings.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace service {
namespace {

// In code points, as the game counts them when it sends one.
constexpr std::size_t kLongestName = 24;
// In bytes.
constexpr std::size_t kLongestCodePoint = 4;
// Vietnamese stacks two on a letter, and some scripts of India and Tibet three or four.
constexpr int kMostMarksOnALetter = 4;

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kBlankBraille = 0x2800;
constexpr std::uint8_t kViramaClass = 9;

using Letters = std::span<const char32_t>;

// One user-perceived character: a letter with its marks, or an emoji sequence.
struct Cluster {
    std::size_t first;
    std::size_t end;
};

bool is(char32_t letter, std::uint32_t categories) {
    return (U_GET_GC_MASK(static_cast<UChar32>(letter)) & categories) != 0;
}

bool has(char32_t letter, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(letter), property) != 0;
}

bool isMark(char32_t letter) {
    return is(letter, U_GC_M_MASK);
}

int joiningType(char32_t letter) {
    return u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_JOINING_TYPE);
}

std::u32string lettersOf(std::string_view name) {
    std::u32string letters;
    for (std::size_t offset = 0; offset < name.size();)
        letters += engine::nextCodePoint(name, offset);
    return letters;
}

icu::UnicodeString textOf(Letters letters) {
    icu::UnicodeString text;
    for (const char32_t letter : letters)
        text.append(static_cast<UChar32>(letter));
    return text;
}

// As the library's rules for the user's idea of a character draw them, in code points.
std::vector<Cluster> clustersOf(Letters letters) {
    const icu::UnicodeString text = textOf(letters);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    breaks->setText(text);
    std::vector<Cluster> clusters;
    std::size_t first = 0;
    for (std::int32_t at = breaks->first(), next = breaks->next(); next != icu::BreakIterator::DONE;
         at = next, next = breaks->next()) {
        const std::size_t end = first + static_cast<std::size_t>(text.countChar32(at, next - at));
        clusters.push_back({first, end});
        first = end;
    }
    return clusters;
}

// After a virama, a joiner asks for the half or the full form of a letter. In the scripts that join
// letters to each other, such as Arabic and Persian, either stands between two letters that would join, to
// keep them apart or together; marks above or below them don't count.
bool joinsLetters(Letters letters, std::size_t at) {
    if (at == 0) return false;
    if (u_getCombiningClass(static_cast<UChar32>(letters[at - 1])) == kViramaClass) return true;
    const auto isTransparent = [](char32_t letter) { return joiningType(letter) == U_JT_TRANSPARENT; };
    const auto before = std::find_if_not(letters.rbegin() + static_cast<std::ptrdiff_t>(letters.size() - at),
                                         letters.rend(), isTransparent);
    const auto after =
        std::find_if_not(letters.begin() + static_cast<std::ptrdiff_t>(at + 1), letters.end(), isTransparent);
    if (before == letters.rend() || after == letters.end()) return false;
    const int left = joiningType(*before);
    const int right = joiningType(*after);
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

// A joiner between two pictographs makes one emoji of them, such as a family or the rainbow flag; the
// library's rules then keep the whole sequence in one cluster.
bool joinsEmoji(Letters letters, std::size_t at, const Cluster& cluster) {
    return at + 1 < cluster.end && has(letters[cluster.first], UCHAR_EXTENDED_PICTOGRAPHIC) &&
           has(letters[at + 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

// The tags that follow a black flag make the flag of a country's part, such as Scotland's.
bool isFlagWithTags(Letters letters, const Cluster& cluster) {
    const icu::UnicodeString text = textOf(letters.subspan(cluster.first, cluster.end - cluster.first));
    return u_stringHasBinaryProperty(text.getBuffer(), text.length(), UCHAR_RGI_EMOJI_TAG_SEQUENCE) != 0;
}

// Controls and separators break the line, format characters and the other default-ignorables hide or turn
// the text, and private-use characters and noncharacters mean nothing to another player's game. The
// variation selectors choose a letter's or an emoji's form, and count as its marks. Characters newer than
// the library, such as the emoji of a later Unicode, are taken as they come.
bool isAllowed(Letters letters, std::size_t at, const Cluster& cluster) {
    const char32_t letter = letters[at];
    if (letter == U'<' || letter == U'>') return false;
    if (letter == kZeroWidthNonJoiner) return joinsLetters(letters, at);
    if (letter == kZeroWidthJoiner) return joinsLetters(letters, at) || joinsEmoji(letters, at, cluster);
    if (has(letter, UCHAR_VARIATION_SELECTOR)) return true;
    if (u_getIntPropertyValue(static_cast<UChar32>(letter), UCHAR_BLOCK) == UBLOCK_TAGS)
        return isFlagWithTags(letters, cluster);
    return !is(letter,
               U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_CO_MASK | U_GC_CS_MASK) &&
           !has(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !has(letter, UCHAR_NONCHARACTER_CODE_POINT);
}

// Spaces, marks, the invisible characters and the blank braille pattern show nothing by themselves.
bool showsSomething(char32_t letter) {
    return !is(letter, U_GC_M_MASK | U_GC_Z_MASK | U_GC_CF_MASK) &&
           !has(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && letter != kBlankBraille;
}

} // namespace

bool isFitDisplayName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName * kLongestCodePoint ||
        engine::countCodePoints(name) > kLongestName)
        return false;
    const std::u32string letters = lettersOf(name);
    if (isMark(letters.front()) || std::ranges::none_of(letters, showsSomething)) return false;
    return std::ranges::all_of(clustersOf(letters), [&](const Cluster& cluster) {
        int marks = 0;
        for (std::size_t at = cluster.first; at < cluster.end; ++at) {
            if (!isAllowed(letters, at, cluster)) return false;
            marks += isMark(letters[at]) ? 1 : 0;
        }
        return marks <= kMostMarksOnALetter;
    });
}

} // namespace service
