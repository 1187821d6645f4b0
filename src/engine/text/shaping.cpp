#include "engine/text/shaping.h"

#include "engine/render/sprite.h"
#include "engine/text/face.h"
#include "engine/text/fonts.h"

#include <linebreak.h>

#include <string_view>

namespace engine::text {
namespace {

bool isHangul(char32_t codePoint) {
    return codePoint >= U'가' && codePoint <= U'힣';
}

bool isControl(const Character& character) {
    return character.codePoint < ' ';
}

bool isSoftHyphen(const Character& character) {
    return !character.sprite && character.codePoint == kSoftHyphen;
}

bool isShapedAlone(const Character& character) {
    return character.sprite || isControl(character) || isSoftHyphen(character);
}

enum class JapaneseScript : std::uint8_t { None, Kanji, Hiragana, Katakana, Digit };

JapaneseScript japaneseScript(char32_t c) {
    if ((c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々')
        return JapaneseScript::Kanji;
    if (c >= U'ぁ' && c <= U'ゟ') return JapaneseScript::Hiragana;
    if ((c >= U'゠' && c <= U'ヿ' && c != U'・') || (c >= U'ｦ' && c <= U'ﾟ')) return JapaneseScript::Katakana;
    if ((c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９')) return JapaneseScript::Digit;
    return JapaneseScript::None;
}

// The standard lets Japanese break between any two characters, which splits words. A break is only a last
// resort inside a run of one script, before kana that ends a word (okurigana, particles), and between a
// number and its counter or word; what remains falls between phrases.
bool splitsJapaneseWord(char32_t before, char32_t next) {
    using enum JapaneseScript;
    const JapaneseScript a = japaneseScript(before);
    const JapaneseScript b = japaneseScript(next);
    // After a comma or a full stop a phrase ends, whatever follows.
    constexpr std::u32string_view kStops = U"、。，．！？!?,.";
    if (b == Hiragana) return !isBlank(before) && kStops.find(before) == std::u32string_view::npos;
    if (a == None || b == None) return false;
    return a == b || a == Digit || b == Digit;
}

void findLineBreaks(ShapedText& text, std::string_view language) {
    static std::vector<utf32_t> codePoints;
    static std::string breaks;
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    codePoints.clear();
    for (const Character& character : text.characters)
        codePoints.push_back(character.codePoint);
    breaks.resize(codePoints.size());
    set_linebreaks_utf32(codePoints.data(), codePoints.size(), nullptr, breaks.data());

    for (std::size_t i = 0; i + 1 < codePoints.size(); ++i) {
        const Character& before = text.characters[i];
        const Character& next = text.characters[i + 1];
        // The standard lets Korean break between any two syllables, but it reads better by whole words.
        const bool joined = (before.format.unbreakable && next.format.unbreakable) ||
                            (isHangul(next.codePoint) && !isBlank(before.codePoint));
        if (breaks[i] == LINEBREAK_MUSTBREAK) text.extents[i].after = LineBreak::Forced;
        if (breaks[i] != LINEBREAK_ALLOWBREAK || joined) continue;
        const bool lastResort = language == "ja" && splitsJapaneseWord(before.codePoint, next.codePoint);
        text.extents[i].after = lastResort ? LineBreak::LastResort : LineBreak::Allowed;
    }
}

// Shapes as many characters from `first` on as share its face and size, and returns the one after them.
// Colour does not end a run, so that kerning stays as it is while a text is revealed.
std::size_t shapeRun(ShapedText& text, std::size_t first, std::string_view language) {
    static std::u32string run;
    Face& face = faceFor(text.characters[first].codePoint, language);
    const float size = text.characters[first].format.size;

    run.clear();
    for (const Character& character : std::span(text.characters).subspan(first)) {
        if (isShapedAlone(character) || character.format.size != size ||
            &faceFor(character.codePoint, language) != &face)
            break;
        run += character.codePoint;
    }
    for (const ShapedGlyph& glyph : face.shape(run, language)) {
        const std::size_t index = first + glyph.character;
        float& width = text.extents[index].width;
        if (!isBlank(text.characters[index].codePoint))
            text.glyphs.push_back({&face, glyph.id, index, glyph.offset * size + Vec2(width, 0)});
        width += glyph.advance * size;
    }
    return first + run.size();
}

// The glyph goes in with the others; only a line that ends at the soft hyphen draws it.
void shapeHyphen(ShapedText& text, std::size_t index, std::string_view language) {
    static constexpr std::u32string_view kHyphen = U"-";
    Face& face = faceFor(kHyphen.front(), language);
    const float size = text.characters[index].format.size;
    for (const ShapedGlyph& glyph : face.shape(kHyphen, language)) {
        text.glyphs.push_back({&face, glyph.id, index, glyph.offset * size});
        text.extents[index].hyphen += glyph.advance * size;
    }
}

float spriteWidth(const Character& character) {
    const Vec2 size = character.sprite->size;
    return (kSpriteHeight * size.x / size.y + 2 * kSpriteGap) * character.format.size;
}

} // namespace

void ShapedText::set(std::string_view markup, const TextStyle& style, std::string_view language) {
    characters.reserve(kShortText);
    extents.reserve(kShortText);
    glyphs.reserve(kShortText);
    parseMarkup(markup, style, characters);
    glyphs.clear();
    extents.clear();
    if (characters.empty()) return;

    for (const Character& character : characters) {
        const Format& format = character.format;
        const float spacing = format.spacing + style.characterSpacing / 100 * format.size;
        extents.push_back({.width = character.sprite ? spriteWidth(character) : 0,
                           .spacing = isSoftHyphen(character) ? 0 : spacing});
    }
    for (std::size_t i = 0; i < characters.size();) {
        if (isSoftHyphen(characters[i])) shapeHyphen(*this, i, language);
        i = isShapedAlone(characters[i]) ? i + 1 : shapeRun(*this, i, language);
    }
    findLineBreaks(*this, language);
}

} // namespace engine::text
