/*
 * Breaks shaped text into lines, finds a scale at which they fit and works out where each
 * character goes. update reshapes the text only if the markup, style or language changed, then
 * runs chooseScale and place. Trials, measuring and placing all go through breakLines, which
 * overwrites `lines_` and `pens_`; place therefore breaks the lines once more at the chosen scale
 * and stores what must last in members of its own. Line breaking works at scale 1 throughout, with
 * the limits divided by the scale instead.
 */
#include "engine/text/layout.h"

#include "engine/text/language.h"

#include <algorithm>
#include <string_view>

namespace engine::text {
namespace {

// So that a text fits a rectangle that was sized from its own measure.
constexpr float kTolerance = 0.01f;
// Each halving doubles the precision: a range from 0.5 to 1 ends up less than 0.004 wide.
constexpr int kAutoSizeHalvings = 7;
// Keeps the scale above 0 when the smallest font size is 0, since the limits are divided by it.
constexpr float kSmallestScale = 0.01f;

// How much of the room left over goes before the text.
float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

float shareBefore(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

bool exceeds(float length, float limit) {
    return limit > 0 && length > limit + kTolerance;
}

} // namespace

void Layout::update(std::string_view markup, bool markupChanged, const TextStyle& style, const Rect& rect) {
    const std::string_view wanted = style.language.empty() ? language() : style.language;
    const bool reshape = markupChanged || style != style_ || wanted != language_;
    if (!reshape && rect.min == rect_.min && rect.max == rect_.max) return;

    if (reshape) {
        style_ = style;
        language_ = wanted;
        text_.set(markup, style, wanted);
        lines_.reserve(kShortText);
        pens_.reserve(kShortText);
        places_.reserve(kShortText);
        lineEnds_.reserve(kShortText);
    }
    const Margins& margins = style.margins;
    rect_ = rect;
    area_ = {rect.min + Vec2(margins.left, margins.bottom), rect.max - Vec2(margins.right, margins.top)};
    // A side that the margins use up gets a tiny limit, because 0 would lift the limit. A width of
    // 10 with margins of 6 and 6 gives 0.01.
    limit_ = {rect.width() > 0 ? std::max(area_.width(), kTolerance) : 0,
              rect.height() > 0 ? std::max(area_.height(), kTolerance) : 0};
    chooseScale();
    place();
}

// Overwrites `lines_` and `pens_` but not the placed result. The width is passed even without
// wrapping, for indents that are a share of it.
Vec2 Layout::naturalSize(bool wrapped) {
    return breakLines(limit_.x, wrapped && style_.wrap).size;
}

bool Layout::opensParagraph(std::size_t first) const {
    return first == 0 || text_.extents[first - 1].after == LineBreak::Forced;
}

bool Layout::endsParagraphAlone(const Line& line) const {
    // Punctuation that closes a sentence or a bracket keeps the character before it company no better.
    constexpr std::u32string_view kClosing = U"。、，．！？：；）」』】〉》!?.,:;)…";
    const bool endsParagraph =
        line.end == text_.characters.size() || text_.extents[line.end - 1].after == LineBreak::Forced;
    // A character followed by a full stop counts as one, so such a line stands alone.
    const auto shown = std::count_if(
        text_.characters.begin() + static_cast<std::ptrdiff_t>(line.first),
        text_.characters.begin() + static_cast<std::ptrdiff_t>(line.end), [&](const Character& c) {
            return !isBlank(c.codePoint) && kClosing.find(c.codePoint) == std::u32string_view::npos;
        });
    return endsParagraph && shown == 1;
}

// Takes characters from `first` on until one no longer fits, then goes back to the last allowed
// break, failing that to the last resort, failing that to just before that character. It also
// writes the pens of the characters it tries, even those past the end it returns. `cutsWord` is
// set but not cleared here.
Layout::Line Layout::fillLine(std::size_t first, float width, bool wrap, bool& cutsWord) {
    const Format& opening = text_.characters[first].format;
    float pen = opening.indent.within(width) + (opensParagraph(first) ? opening.lineIndent.within(width) : 0);

    Line line{first, first, 0, 0, opening.align};
    std::optional<Line> atLastBreak;
    std::optional<Line> atLastResort;
    for (std::size_t i = first; i < text_.characters.size(); ++i) {
        const Character& character = text_.characters[i];
        const Extent& extent = text_.extents[i];
        // Blanks may hang over the edge, and those that end a line do not count in its width.
        if (!isBlank(character.codePoint)) {
            // An indent is a lower bound: it moves the pen forward, but not back.
            pen = std::max(pen, character.format.indent.within(width));
            // The first character is accepted at any width, so a line has at least one and
            // breakLines comes to an end.
            if (wrap && i > first && exceeds(pen + extent.width, width)) {
                cutsWord |= !atLastBreak && !atLastResort;
                return atLastBreak.value_or(atLastResort.value_or(line));
            }
            // Leaves out the spacing after the character. The last visible character also decides
            // the alignment.
            line.width = pen + extent.width;
            line.align = character.format.align;
        }
        pens_[i] = pen;
        pen += extent.width + extent.spacing;
        line.end = i + 1;
        if (extent.after == LineBreak::Forced) break;
        // A break after leading blanks alone is not kept, as it would leave an empty line.
        if (extent.after == LineBreak::Allowed && line.width > 0) {
            Line broken = line;
            broken.width += extent.hyphen;
            // A break whose hyphen would stick out is passed over in favour of an earlier one.
            if (!wrap || !exceeds(broken.width, width)) atLastBreak = broken;
        }
        if (extent.after == LineBreak::LastResort && line.width > 0) atLastResort = line;
    }
    return line;
}

// A line of nothing but blanks is as tall as its first.
float Layout::tallestSize(const Line& line) const {
    float size = 0;
    for (std::size_t i = line.first; i < line.end; ++i) {
        const Character& character = text_.characters[i];
        if (!isBlank(character.codePoint)) size = std::max(size, character.format.size);
    }
    return size > 0 ? size : text_.characters[line.first].format.size;
}

Layout::Block Layout::breakLines(float width, bool wrap) {
    lines_.clear();
    pens_.resize(text_.characters.size());
    // Line spacing is in hundredths of an em: 50 at size 36 adds 18.
    const float extraSpacing = style_.lineSpacing / 100 * style_.fontSize;

    Block block;
    float sizeAbove = 0;
    for (std::size_t next = 0; next < text_.characters.size();) {
        Line line = fillLine(next, width, wrap, block.cutsWord);
        if (wrap && endsParagraphAlone(line) && !lines_.empty() && !opensParagraph(line.first)) {
            // Scripts that break between any two characters can leave the last one of a paragraph on a
            // line of its own; the line above then gives up what follows its previous break, unless that
            // would not fit beside it.
            Line& above = lines_.back();
            // A separate flag, so that a trial does not mark the block as cutting a word.
            bool cuts = false;
            const Line shorter = fillLine(above.first, above.width - 2 * kTolerance, wrap, cuts);
            const Line joined = shorter.end > above.first ? fillLine(shorter.end, width, wrap, cuts) : line;
            // Accepted only if the line above gives something up and the new last line still
            // reaches the same end.
            if (!cuts && shorter.end > above.first && shorter.end < above.end && joined.end == line.end) {
                above = {above.first, shorter.end, shorter.width, above.baseline, shorter.align};
                line = joined;
            } else {
                fillLine(above.first, width, wrap, cuts); // puts back the pens of both lines
                line = fillLine(line.first, width, wrap, cuts);
            }
        }
        const float size = tallestSize(line);
        line.baseline = size * kAscent;
        if (next > 0) {
            // A line height from the markup replaces the distance between the baselines; the extra
            // spacing is added either way.
            const auto& setHeight = text_.characters[next - 1].format.lineHeight;
            line.baseline = lines_.back().baseline + extraSpacing +
                            setHeight.value_or(sizeAbove * kDescent + size * kAscent);
        }
        block.size = {std::max(block.size.x, line.width),
                      std::max(block.size.y, line.baseline + size * kDescent)};
        lines_.push_back(line);
        sizeAbove = size;
        next = line.end;
    }
    // Measured afresh, as a line may have been shortened after it was counted.
    block.size.x = 0;
    for (const Line& line : lines_)
        block.size.x = std::max(block.size.x, line.width);
    return block;
}

bool Layout::endsLine(std::size_t character) const {
    return character + 1 < text_.characters.size() && std::ranges::binary_search(lineEnds_, character + 1);
}

// Widens the limits rather than shrinking the text: at scale 0.5 a limit of 100 becomes 200. A
// limit of 0 stays 0.
bool Layout::fitsAt(float scale) {
    const Vec2 limit = limit_ / scale;
    const Block block = breakLines(limit.x, style_.wrap);
    // A single line needs no room between lines: an em is enough.
    const float height = lines_.size() == 1 ? block.size.y / kLineHeight : block.size.y;
    return !block.cutsWord && !exceeds(block.size.x, limit.x) && !exceeds(height, limit.y);
}

void Layout::chooseScale() {
    scale_ = 1;
    overflows_ = !fitsAt(1);
    if (!overflows_ || !style_.autoSize || style_.minFontSize >= style_.fontSize) return;

    // Tries the smallest scale first. If even that does not fit, it is kept and the text
    // overflows.
    scale_ = std::max(style_.minFontSize / style_.fontSize, kSmallestScale);
    overflows_ = !fitsAt(scale_);
    // From here `scale_` fits and `tooLarge` does not, and each step moves one of them to the
    // middle. With sizes 18 and 36 the first try is 0.75.
    float tooLarge = 1;
    for (int i = 0; !overflows_ && i < kAutoSizeHalvings; ++i) {
        const float middle = (scale_ + tooLarge) / 2;
        (fitsAt(middle) ? scale_ : tooLarge) = middle;
    }
}

void Layout::place() {
    // The last trial may have been at a scale that was rejected, so the lines are broken again.
    const float height = breakLines(limit_.x / scale_, style_.wrap).size.y * scale_;
    // y points up, so room is taken off the top edge. If the text is taller than the area the room
    // is negative, and centred text sticks out equally on both sides.
    const float top = area_.max.y - (area_.height() - height) * shareBefore(style_.verticalAlign);
    const auto leftOf = [this](float width, Align align) {
        return area_.min.x + (area_.width() - width) * shareBefore(align);
    };

    // A text with nothing visible keeps bounds of no width, at the place its alignment gives.
    const float emptyAt = leftOf(0, style_.align);
    bounds_ = {{emptyAt, top - height}, {emptyAt, top}};
    bool inked = false;
    places_.resize(pens_.size());
    lineEnds_.clear();
    for (const Line& line : lines_) {
        lineEnds_.push_back(line.end);
        const float width = line.width * scale_;
        const float left = leftOf(width, line.align);
        for (std::size_t i = line.first; i < line.end; ++i)
            places_[i] = {left + pens_[i] * scale_, top - line.baseline * scale_};
        // Blank lines do not stretch the bounds sideways.
        if (width <= 0) continue;
        bounds_.min.x = inked ? std::min(bounds_.min.x, left) : left;
        bounds_.max.x = inked ? std::max(bounds_.max.x, left + width) : left + width;
        inked = true;
    }
    lineCount_ = static_cast<int>(lines_.size());
}

} // namespace engine::text
