/*
 * Lays out a label's text, measures it and paints it as textured quads. Setting a new text only
 * raises a flag; layout() hands the change to the text layout when something next asks, so
 * measuring and drawing both go through it. draw() first rasterizes the glyphs queued by
 * readyGlyphs(), then a Painter emits outlines, letters and inline sprites, in that order.
 */
#include "engine/ui/label.h"

#include "engine/core/strings.h"
#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/language.h"
#include "engine/text/layout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Turns a laid-out text into quads.
class Painter {
public:
    Painter(const Label& label, const text::Layout& layout, Batcher& batcher)
        : label_(label), layout_(layout), batcher_(batcher) {}

    // All outlines go under all letters, so that none bites into a neighbour.
    void paint() const {
        if (label_.outlineWidth > 0) paintOutlines();
        paintLetters();
        paintSprites();
    }

private:
    const text::Format& formatOf(std::size_t index) const { return layout_.text().characters[index].format; }

    Color colorOf(std::size_t index) const {
        // A character's own colour wins over the label's, but the label's alpha still counts, so
        // fading the label fades coloured characters too.
        const text::Format& format = formatOf(index);
        return format.color.value_or(label_.color).withAlpha(clamp01(label_.color.a) * format.alpha);
    }

    void paintOutlines() const {
        for (const text::Glyph& glyph : layout_.text().glyphs) {
            // It fades faster than the letter, through which it would show as a dark stain.
            const float alpha = colorOf(glyph.character).a;
            // At a letter alpha of 0.5 the outline gets 0.25; at 1 both are full.
            paintGlyph(glyph, label_.outlineWidth, label_.outlineColor * kWhite.withAlpha(alpha * alpha), {});
        }
    }

    void paintLetters() const {
        for (const text::Glyph& glyph : layout_.text().glyphs)
            paintGlyph(glyph, 0, colorOf(glyph.character), label_.gradient);
    }

    void paintGlyph(const text::Glyph& glyph, float outline, Color color, const TextGradient& shade) const {
        if (color.a <= 0 || !shows(glyph)) return;
        const float size = formatOf(glyph.character).size;
        // The image is requested at its final size in pixels, auto-size included, while its
        // rectangle is in fractions of the font size. The quad below is therefore built at the
        // unscaled size, and emit() applies the layout's scale.
        const text::GlyphImage& image =
            text::glyphImage(*glyph.face, glyph.id, size * pixelsPerUnit_, outline);
        if (!image.texture) return;

        const Rect rect{glyph.offset + image.rect.min * size, glyph.offset + image.rect.max * size};
        Quad quad = makeQuad(rect, image.uv, color);
        // The corners must be listed in the order of the quad's vertices, as they are paired by
        // index.
        const Color corners[] = {shade.bottomLeft, shade.topLeft, shade.topRight, shade.bottomRight};
        for (std::size_t i = 0; i < quad.size(); ++i)
            quad[i].color = color * corners[i];
        emit(*image.texture, quad, glyph.character);
    }

    bool shows(const text::Glyph& glyph) const {
        // A soft hyphen is painted only where a line breaks at it.
        return layout_.text().characters[glyph.character].codePoint != text::kSoftHyphen ||
               layout_.endsLine(glyph.character);
    }

    void paintSprites() const {
        const text::ShapedText& shaped = layout_.text();
        for (std::size_t i = 0; i < shaped.characters.size(); ++i) {
            const Sprite* sprite = shaped.characters[i].sprite;
            if (!sprite || colorOf(i).a <= 0) continue;
            // Scales the sprite by its height and keeps its shape. A 40 by 20 sprite at font size
            // 10 becomes 20 by 10 times kSpriteHeight; the final 2 makes it half the size,
            // measured from the middle.
            const Vec2 half = sprite->size * (text::kSpriteHeight * formatOf(i).size / sprite->size.y / 2);
            emit(*sprite->texture, makeQuad({middleOf(i) - half, middleOf(i) + half}, sprite->uv, colorOf(i)),
                 i);
        }
    }

    Vec2 middleOf(std::size_t index) const {
        return {layout_.text().extents[index].width / 2, text::kLineMiddle * formatOf(index).size};
    }

    // `quad` is measured from the character's own place, before auto-size.
    void emit(const Texture& texture, Quad quad, std::size_t index) const {
        const text::Format& format = formatOf(index);
        // The order matters: the point turns round the character's middle, is raised, then scaled,
        // and only then moved to the character's place, which already includes the scale.
        for (Vertex& vertex : quad) {
            Vec2 point = vertex.position;
            if (format.degrees != 0)
                point = middleOf(index) + rotated(point - middleOf(index), format.degrees);
            vertex.position = layout_.places()[index] + (point + Vec2(0, format.rise)) * layout_.scale();
        }
        batcher_.quad(texture, quad);
    }

    // The order of these members matters: pixelsPerUnit_ is initialised from the layout and
    // batcher declared before it.
    const Label& label_;
    const text::Layout& layout_;
    Batcher& batcher_;
    const float pixelsPerUnit_ = batcher_.pixelsPerUnit() * layout_.scale();
};

} // namespace

Label::Label(std::string_view text) : text_(text), layout_(std::make_unique<text::Layout>()) {
    // Touches go through a label to what lies behind unless this is switched on again.
    touchable = false;
}

// Destroying the layout through its unique_ptr needs the complete type, which is included here.
Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    textChanged_ = true;
}

void Label::setText(std::u32string_view characters) {
    std::size_t offset = 0;
    // Decodes the stored text as it compares, so an unchanged text builds no new string. Both must
    // run out together: "a" against a stored "ab" matches its one character but leaves the offset
    // at 1 of 2.
    const auto same = [&] {
        for (const char32_t character : characters) {
            if (offset >= text_.size() || nextCodePoint(text_, offset) != character) return false;
        }
        return offset == text_.size();
    };
    if (same()) return;
    text_.clear();
    for (const char32_t character : characters)
        appendCodePoint(text_, character);
    textChanged_ = true;
}

text::Layout& Label::layout() const {
    // The flag is cleared as it is passed on. Style and rectangle go along on every call, so
    // changes to them need no flag.
    layout_->update(text_, std::exchange(textChanged_, false), style, node().rect());
    return *layout_;
}

std::string Label::plainText() const {
    std::string plain;
    for (const text::Character& character : layout().text().characters) {
        // Inline sprites and characters whose format makes them fully transparent are left out;
        // the label's own alpha plays no part.
        if (!character.sprite && character.format.alpha > 0) appendCodePoint(plain, character.codePoint);
    }
    return plain;
}

Vec2 Label::renderedSize() const {
    return renderedRect().size();
}

Rect Label::renderedRect() const {
    return layout().bounds();
}

float Label::renderedFontSize() const {
    return style.fontSize * layout().scale();
}

int Label::lineCount() const {
    return layout().lineCount();
}

float Label::preferredWidth() const {
    // The style's margins are added to the text's own width, as the node has to hold both.
    return layout().naturalSize(false).x + style.margins.left + style.margins.right;
}

float Label::preferredHeight() const {
    return layout().naturalSize(true).y + style.margins.top + style.margins.bottom;
}

bool Label::overflows() const {
    return layout().overflows();
}

float Label::caretX(std::size_t index) const {
    const text::Layout& laidOut = layout();
    const auto& places = laidOut.places();
    // An empty text has no character to stand at, so the caret takes the left edge of the bounds.
    // An index past the end gives the right edge of the last character, whose unscaled width is
    // multiplied by the scale.
    if (places.empty()) return laidOut.bounds().min.x;
    if (index < places.size()) return places[index].x;
    return places.back().x + laidOut.text().extents.back().width * laidOut.scale();
}

// The text itself is kept, and the raised flag makes the next layout() build everything again.
void Label::releaseLayout() {
    *layout_ = {};
    textChanged_ = true;
}

// A label that is not drawn for a while, as when nothing is drawn at all, keeps each text only once.
void Label::readyGlyphs(std::string_view texts) {
    // A text already contained in the queue is not added again. The line break keeps neighbouring
    // texts from being shaped as one.
    if (!texts.empty() && readied_.find(texts) == std::string::npos) readied_.append(texts).append("\n");
}

void Label::draw(Batcher& batcher) {
    // This comes before the visibility check, so a transparent or empty label still readies its
    // glyphs. It waits until drawing because the pixel size comes from the batcher.
    if (!readied_.empty()) rasterizeReadied(batcher);
    if (color.a > 0 && !text_.empty()) Painter(*this, layout(), batcher).paint();
}

// Each glyph as the painter asks for it: its outline, if there is one, and itself.
void Label::rasterizeReadied(const Batcher& batcher) {
    // The same product as the painter's, so that the sizes requested here match those it asks for
    // later.
    const float pixelsPerUnit = batcher.pixelsPerUnit() * layout().scale();
    text::ShapedText shaped;
    // A style without a language falls back to the current one.
    shaped.set(readied_, style, style.language.empty() ? text::language() : std::string_view(style.language));
    for (const text::Glyph& glyph : shaped.glyphs) {
        const float emPixels = shaped.characters[glyph.character].format.size * pixelsPerUnit;
        if (outlineWidth > 0) text::glyphImage(*glyph.face, glyph.id, emPixels, outlineWidth);
        text::glyphImage(*glyph.face, glyph.id, emPixels, 0);
    }
    readied_ = {};
}

} // namespace engine
