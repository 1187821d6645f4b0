#include "hero/items/effect_rows.h"

#include "engine/core/strings.h"
#include "shell/widgets/text_label.h"
#include "theme/pieces.h"
#include "theme/text_styles.h"

#include <algorithm>

namespace {

// What an effect text puts between the stats on one line.
constexpr std::string_view kBetweenStats = "   ";

constexpr float kTallestRow = 76;
constexpr float kRowGap = 4;
constexpr float kSideMargin = 22;
// A sentence shrinks this far before it takes a second line, and then wants a row this much taller.
constexpr float kTightestFit = 0.85f;
constexpr float kWrappedRow = 1.6f;

GlyphTextCvsW& addLabel(engine::Node& strip, const theme::Text& kind) {
    auto& label =
        theme::area(strip, "Label", theme::fill(kSideMargin, 0, kSideMargin, 0)).add<GlyphTextCvsW>();
    kind.applyTo(label);
    return label;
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

EffectRows::EffectRows(GlyphTextCvsW& source) : source_(source) {
    source.setEnabled(false);
}

void EffectRows::onAfterFrame() {
    if (shownText_ == source_.text() && shownHeight_ == node().size().y) return;
    shownText_ = source_.text();
    shownHeight_ = node().size().y;

    const std::vector<EffectLine> lines = splitEffect(shownText_);
    while (rows_.size() < lines.size()) {
        engine::Node& strip = theme::strip(node(), theme::acrossTop(0, 0)).node();
        rows_.push_back({&strip, &addLabel(strip, theme::kBody.sized(32)), &addLabel(strip, theme::kValue)});
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].strip->setActive(i < lines.size());
        if (i < lines.size()) fill(rows_[i], lines[i]);
    }
    arrange(lines.size());
    node().wake();
}

void EffectRows::fill(Row& row, const EffectLine& line) const {
    row.words->setText(line.words);
    row.value->setText(line.value);
    row.words->style.margins.right = line.value.empty() ? 0 : row.value->preferredWidth() + theme::kGap;
    row.words->style.wrap = row.words->preferredWidth() * kTightestFit > row.words->node().size().x;
    row.lines = row.words->style.wrap ? kWrappedRow : 1;
}

void EffectRows::arrange(std::size_t count) {
    float lines = 0;
    for (std::size_t i = 0; i < count; ++i)
        lines += rows_[i].lines;
    const float pitch = std::min(kTallestRow, (shownHeight_ + kRowGap) / std::max(lines, 1.0f));
    theme::Stack stack{.y = (shownHeight_ + kRowGap - pitch * lines) / 2, .gap = kRowGap};
    for (std::size_t i = 0; i < count; ++i)
        stack.next(pitch * rows_[i].lines - kRowGap).applyTo(*rows_[i].strip);
}
