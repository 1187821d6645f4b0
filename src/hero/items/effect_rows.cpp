#include "hero/items/effect_rows.h"

#include "engine/core/strings.h"
#include "shell/widgets/text_label.h"
#include "theme/pieces.h"
#include "theme/text_styles.h"

#include <algorithm>

namespace {

// What an effect text puts between the stats on one line.
constexpr std::string_view kBetweenStats = "   ";

// From one row to the next: as a rule, and at most when there is room to spare.
constexpr float kUsualPitch = 76;
constexpr float kWidestPitch = 112;
// A lone line that has this much room takes all of it, with its value large below its words.
constexpr float kCardHeight = 170;
constexpr float kCardLift = 20; // from its middle up to where the two meet
constexpr float kRowGap = 4;
constexpr float kSideMargin = 22;
// A sentence shrinks this far before it takes a second line, and then wants a row this much taller.
constexpr float kTightestFit = 0.85f;
constexpr float kWrappedRow = 1.6f;

constexpr theme::Text kWords = theme::kBody.sized(32);
constexpr theme::Text kCardWords = theme::kBody.sized(38).centered();
constexpr theme::Text kCardValue = theme::kValue.sized(68).centered();

GlyphTextCvsW& addLabel(engine::Node& strip) {
    return theme::area(strip, "Label", theme::fill(kSideMargin, 0, kSideMargin, 0)).add<GlyphTextCvsW>();
}

// Where the line's value begins: one coloured number, or a product of them, after some words and at the
// very end. The line's length when it has none.
std::size_t valueStart(std::string_view line) {
    constexpr std::string_view kClose = "</color>";
    const std::size_t open = line.find("<color");
    if (open == 0 || open == line.npos || !line.ends_with(kClose)) return line.size();
    const std::string value = engine::replaceAll(line.substr(open), "</color> × <color", "");
    return value.find(kClose) == value.size() - kClose.size() ? open : line.size();
}

} // namespace

std::vector<EffectLine> splitEffect(std::string_view effect) {
    const std::string oneToALine = engine::replaceAll(effect, kBetweenStats, "\n");
    std::vector<EffectLine> lines;
    for (std::string_view line : engine::split(oneToALine, '\n')) {
        line = line.substr(0, line.find_last_not_of(' ') + 1);
        if (line.empty()) continue;
        const std::size_t cut = valueStart(line);
        lines.push_back({std::string(line.substr(0, cut)), std::string(line.substr(cut))});
    }
    return lines;
}

void showPackedEffect(GlyphTextCvsW& label, std::string_view effect) {
    const std::vector<EffectLine> lines = splitEffect(effect);
    const std::size_t secondStart = (lines.size() + 1) / 2;
    std::string packed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) packed += i == secondStart ? "\n" : kBetweenStats;
        packed += lines[i].words + lines[i].value;
    }
    label.setText(packed);
    label.style.wrap = label.preferredWidth() * kTightestFit > label.node().size().x;
    if (label.style.wrap) label.setText(engine::replaceAll(packed, "\n", kBetweenStats));
}

EffectRows::EffectRows(GlyphTextCvsW& source) : source_(source) {
    source.setEnabled(false);
}

float EffectRows::preferredHeight() {
    write();
    shownHeight_ = 0; // to be arranged again
    return std::max(totalLines(), 1.0f) * kUsualPitch - kRowGap;
}

void EffectRows::onAfterFrame() {
    if (shownText_ == source_.text() && shownHeight_ == node().size().y) return;
    shownText_ = source_.text();
    shownHeight_ = node().size().y;

    write();
    if (used_ == 1 && shownHeight_ >= kCardHeight) {
        arrangeCard();
    } else {
        arrangeRows();
    }
    node().wake();
}

void EffectRows::write() {
    const std::vector<EffectLine> lines = splitEffect(source_.text());
    used_ = lines.size();
    while (rows_.size() < used_) {
        engine::Node& strip = theme::strip(node(), theme::acrossTop(0, 0)).node();
        rows_.push_back({&strip, &addLabel(strip), &addLabel(strip)});
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].strip->setActive(i < used_);
        if (i < used_) fill(rows_[i], lines[i]);
    }
}

void EffectRows::fill(Row& row, const EffectLine& line) const {
    kWords.applyTo(*row.words);
    theme::kValue.applyTo(*row.value);
    row.words->style.margins = row.value->style.margins = {};
    row.words->setText(line.words);
    row.value->setText(line.value);
    row.words->style.margins.right = line.value.empty() ? 0 : row.value->preferredWidth() + theme::kGap;
    row.words->style.wrap = row.words->preferredWidth() * kTightestFit > row.words->node().size().x;
    row.lines = row.words->style.wrap ? kWrappedRow : 1;
}

float EffectRows::totalLines() const {
    float lines = 0;
    for (std::size_t i = 0; i < used_; ++i)
        lines += rows_[i].lines;
    return lines;
}

void EffectRows::arrangeRows() const {
    const float lines = totalLines();
    const float pitch = std::min(kWidestPitch, (shownHeight_ + kRowGap) / std::max(lines, 1.0f));
    theme::Stack stack{.y = (shownHeight_ + kRowGap - pitch * lines) / 2, .gap = kRowGap};
    for (std::size_t i = 0; i < used_; ++i)
        stack.next(pitch * rows_[i].lines - kRowGap).applyTo(*rows_[i].strip);
}

void EffectRows::arrangeCard() const {
    const Row& row = rows_.front();
    theme::fill().applyTo(*row.strip);
    row.words->style.margins = {};
    if (row.value->text().empty()) return kCardWords.applyTo(*row.words);

    kCardWords.atBottom().applyTo(*row.words);
    kCardValue.atTop().applyTo(*row.value);
    row.value->style.margins.top = shownHeight_ / 2 - kCardLift;
    row.words->style.margins.bottom = shownHeight_ / 2 + kCardLift;
}
