// Rich text in its node's rectangle, on a canvas or in the world. A side of length 0 sets no limit.
// Change any field at any time: the text is laid out when it is next drawn or measured, which needs no GL,
// works on inactive nodes and allocates nothing once the label has held a text as long.
//
// Tags: color, alpha, size, cspace, line-height, align, indent, line-indent, voffset, rotate, nobr, sprite.
// They may be left open or closed too often, and anything else in angle brackets is plain text.
#pragma once

#include "engine/text/style.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace text {
class Layout;
}

class Label : public Graphic {
public:
    // A label is not touchable unless it is made so.
    explicit Label(std::string_view text = {});
    ~Label() override;

    TextStyle style;
    TextGradient gradient;
    // How far the outline reaches beyond the letters, as a share of the font size: 0.1 is bold, 0 is none.
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The same from code points, compared and written in place: text that changes every frame allocates
    // nothing once the label has held one as long.
    void setText(std::u32string_view characters);
    // What a player reads: the text without its tags, inline sprites and transparent characters.
    std::string plainText() const;

    // The size of the text as it is shown, wrapped and auto-sized, without the margins.
    Vec2 renderedSize() const;
    // Where that lies, in the node's space.
    Rect renderedRect() const;
    // The font size that auto-size settled on.
    float renderedFontSize() const;
    int lineCount() const;
    // The width that the node needs to show the text at full size with no wrapping.
    float preferredWidth() const;
    // The height that it needs at full size and its present width.
    float preferredHeight() const;
    // True when the text leaves the rectangle, or a word had to be cut, even at the smallest size allowed.
    bool overflows() const;
    // The x in the node's space at which a code point of the tag-free text begins, or at which the text ends.
    float caretX(std::size_t index) const;

    // Puts the glyphs of these texts in the glyph cache when the label is next drawn, at the size that it is
    // drawn at then, so that the frame which later shows one of them has nothing to rasterise. For a label
    // whose lines are known beforehand but come one by one, as a log's. Tags are read as in the label's own
    // text.
    void readyGlyphs(std::string_view texts);
    // Frees what laying out the text holds, for a label that is to be out of sight for long among many. It is
    // laid out again when it is next drawn or measured, which allocates.
    void releaseLayout();

    void draw(Batcher& batcher) override;

private:
    text::Layout& layout() const;
    void rasterizeReadied(const Batcher& batcher);

    std::string text_;
    mutable bool textChanged_ = true;
    std::unique_ptr<text::Layout> layout_;
    std::string readied_;
};

} // namespace engine
