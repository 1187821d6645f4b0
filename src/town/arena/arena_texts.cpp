/*
 * Composes the rich text of the arena's panels and buttons from translated words, icons and
 * numbers. The public functions build on a few shared pieces for line spacing, cost and bonus, and
 * keep no state. Sizes and breaks differ by script and by length, so that the texts fit their
 * boxes.
 */
#include "town/arena/arena_texts.h"

#include "data/localize.h"
#include "shell/util/rich_text.h"
#include "shell/util/time.h"

#include <fmt/core.h>

namespace arena_texts {
namespace {

// The raised line height applies to this one break, and the second tag returns to 100 percent for
// what follows.
std::string lineBreak(int heightPercent) {
    return fmt::format("<line-height={}%>\n<line-height=100%>", heightPercent);
}

std::string BunusStr(float bonus) {
    // Underscores that are fully transparent indent the line by their width without showing.
    const std::string indent = StrC::RT_Alpha("__", "00");
    const std::string toValue = L::IsContryKanji2() ? " : " : "\n" + indent;
    return StrC::RT_Size(L::Main("ボーナス") + "\n", 85) + indent + L::Item("強化石") + toValue + "+" +
           percent(bonus);
}

// The line height holds for the whole caption, as no later tag resets it. The free entry passes 88
// because its clock adds a third line.
std::string startWith(const std::string& price, int lineHeight = 100) {
    return fmt::format("<line-height={}%>{}\n{}", lineHeight, StrC::RT_Size(L::Button("開始"), 94), price);
}

std::string cost(const std::string& amount) {
    return StrC::RT_Size(L::Main("コスト") + ":" + amount, 80);
}

} // namespace

// Takes a number already in percent: a share of 0.25 must arrive as 25.
std::string percent(float value) {
    return engine::toFixedText(value, 0) + "%";
}

std::string standing(const std::string& heading, const std::string& record, const std::string& topShare,
                     float bonus) {
    const bool compact = L::IsContryKanji2();
    const std::string toValue = compact ? " : " : "\n";
    return heading + toValue + record + lineBreak(compact ? 115 : 125) + L::Main("上位_ランキング") +
           toValue + topShare + lineBreak(compact ? 130 : 125) + BunusStr(bonus);
}

std::string unknownStanding(const std::string& heading) {
    return standing(heading, "???", "???", 0);
}

std::string freeEntry() {
    return startWith(cost(L::Main("コストなし")));
}

std::string freeEntryIn(double secondsLeft) {
    // The wait is read as a time of day, which works while it stays under 24 hours and the
    // conversion adds no time zone.
    const DateTime left = QVRTime::FromUnixTime(secondsLeft);
    const std::string clock = fmt::format("\n({:02}:{:02}:{:02})", left.hour, left.minute, left.second);
    return startWith(cost(L::Main("コストなし")) + StrC::RT_Size(clock, 78), 88);
}

std::string crystalEntry() {
    return startWith(cost(L::IcoCrystal(0) + "x1"));
}

std::string videoEntry(bool isWatched) {
    constexpr std::size_t kLongCaption = 14;
    const std::string& words = L::Button("動画を見る");
    const std::string caption = L::IcoMovie() + words;
    // Counts characters, not bytes: the Japanese key has 5 code points but 15 bytes in UTF-8, and
    // would wrongly count as long. The icon is left out of the count.
    const std::string fitted = engine::countCodePoints(words) >= kLongCaption
                                   ? StrC::RT_Size(StrC::RT_CSpace(caption, -0.075f), 68)
                                   : StrC::RT_Size(caption, 85);
    // The grey tag is not closed, so anything added after the words would turn grey too.
    return startWith((isWatched ? "<color=#C0C0C0>" : "") + fitted);
}

} // namespace arena_texts
