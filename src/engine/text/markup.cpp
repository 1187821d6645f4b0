/*
 * Turns marked-up text into a flat list of characters that each carry a full copy of their format.
 * The parser walks the text once with a current format: a tag it accepts changes that format, or
 * adds an icon, and vanishes from the text. A tag it refuses, because of an unknown name or a bad
 * value, stays visible as plain text. Colour, size, alignment and indent nest, so closing them
 * brings back the enclosing value; other closing tags reset to a default.
 */
#include "engine/text/markup.h"

#include "engine/core/strings.h"
#include "engine/text/sprite_sheets.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine::text {
namespace {

// Bounds the search from each '<'. A tag whose '>' lies further off is plain text.
constexpr std::size_t kLongestTag = 128;
constexpr float kLargestNumber = 10'000;
// A letter, so that an icon stays on the line of the word or number that it touches.
constexpr char32_t kSpriteStandIn = 'A';

// The values that closing tags go back to. Tags that are never closed push out the oldest.
template <class T>
class Nesting {
public:
    explicit Nesting(T base) : base_(base) {}

    T open(T value) {
        // When all 16 places are taken the oldest value is lost, so closing that many tags ends at
        // the base value.
        if (depth_ == values_.size()) {
            std::shift_left(values_.begin(), values_.end(), 1);
            --depth_;
        }
        return values_[depth_++] = value;
    }
    // After opening 30 and 40, closing gives 30 and then the base. More closing tags go on giving
    // the base.
    T close() {
        if (depth_ > 0) --depth_;
        return depth_ > 0 ? values_[depth_ - 1] : base_;
    }

private:
    T base_;
    std::array<T, 16> values_{};
    std::size_t depth_ = 0;
};

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The number that the digits after '#' stand for.
std::optional<std::uint32_t> parseHex(std::string_view value) {
    if (!value.starts_with('#')) return {};
    std::uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // A lone '#', a stray character or a number beyond 32 bits is refused.
    const auto [stop, error] = std::from_chars(value.data() + 1, end, hex, 16);
    if (error != std::errc() || stop != end) return {};
    return hex;
}

std::optional<Color> parseColor(std::string_view value) {
    const auto hex = parseHex(value);
    if (!hex) return {};
    // Repeats each hexadecimal digit, so F80 becomes FF8800.
    const auto doubled = [](std::uint32_t digits) {
        std::uint32_t wide = 0;
        for (int i = 0; i < 4; ++i)
            wide |= (digits >> 4 * i & 0xF) * 0x11 << 8 * i;
        return wide;
    };
    // The number of digits decides the form, since leading zeros do not show in the number.
    switch (value.size() - 1) {
    case 3: return Color::rgb(doubled(*hex));
    case 4: return Color::rgba(doubled(*hex));
    case 6: return Color::rgb(*hex);
    case 8: return Color::rgba(*hex);
    default: return {};
    }
}

std::optional<float> parseAmount(std::string_view value) {
    const auto number = parseNumber<float>(value);
    if (!number) return {};
    return std::clamp(*number, -kLargestNumber, kLargestNumber);
}

// "12" is units, "0.5em" is of `em` and "80%" is of `whole`.
std::optional<float> parseLength(std::string_view value, float em, float whole) {
    // With an em of 40 "1.5em" is 60, and "50%" of a whole of 36 is 18.
    float unit = 1;
    if (value.ends_with("em")) {
        unit = em;
        value.remove_suffix(2);
    } else if (value.ends_with('%')) {
        unit = whole / 100;
        value.remove_suffix(1);
    }
    const auto amount = parseAmount(value);
    if (!amount) return {};
    return *amount * unit;
}

std::optional<Indent> parseIndent(std::string_view value, float em) {
    // With a whole of 1 a percentage becomes a fraction, "25%" being 0.25. The layout applies it
    // once it knows the width.
    const auto length = parseLength(value, em, 1);
    if (!length) return {};
    return value.ends_with('%') ? Indent{.share = *length} : Indent{.units = *length};
}

std::optional<Align> parseAlign(std::string_view value) {
    if (value == "left") return Align::Left;
    if (value == "center") return Align::Center;
    if (value == "right") return Align::Right;
    return {};
}

// The value of `name=value` among the words of a tag, or the empty text.
std::string_view attribute(std::string_view tag, std::string_view nameAndEquals) {
    const auto at = tag.find(nameAndEquals);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + nameAndEquals.size());
    // The value ends at the next space, even inside quotes.
    return unquoted(tag.substr(0, tag.find(' ')));
}

template <class Field, class T>
bool assign(Field& field, const std::optional<T>& value) {
    if (value) field = *value;
    return value.has_value();
}

// Without a value the field and the nesting stay as they are, and the false result leaves the tag
// in the text.
template <class T>
bool nest(T& field, Nesting<T>& nesting, const std::optional<T>& value) {
    if (value) field = nesting.open(*value);
    return value.has_value();
}

class Parser {
public:
    Parser(const TextStyle& style, std::vector<Character>& characters)
        : style_(style), characters_(characters), format_{.size = style.fontSize, .align = style.align} {}

    void read(std::string_view markup) {
        for (std::size_t offset = 0; offset < markup.size();) {
            if (style_.richText && markup[offset] == '<') {
                const std::string_view rest = markup.substr(offset + 1, kLongestTag);
                // Another '<' before the '>' means that this one opens no tag, as in "a < b
                // <size=20>".
                const auto end = rest.find_first_of("<>");
                if (end != std::string_view::npos && rest[end] == '>' && apply(rest.substr(0, end))) {
                    // Past both brackets: "</size>" has its end at 5 and is 7 long.
                    offset += end + 2;
                    continue;
                }
            }
            // Of a refused tag only the '<' is added here; what follows is read as ordinary text.
            characters_.push_back({nextCodePoint(markup, offset), nullptr, format_});
        }
    }

private:
    // False for what is no tag of ours.
    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) return close(tag.substr(1));
        if (tag.starts_with("sprite")) return addSprite(tag);
        // The assignment is also the result, true.
        if (tag == "nobr") return format_.unbreakable = true;
        const auto equals = tag.find('=');
        return equals != std::string_view::npos &&
               open(tag.substr(0, equals), unquoted(tag.substr(equals + 1)));
    }

    bool open(std::string_view name, std::string_view value) {
        // The size in force at this point, so "2em" of spacing inside a size of 20 is 40.
        const float em = format_.size;
        if (name == "color") return openColor(value);
        if (name == "alpha") return setAlpha(value);
        if (name == "size") {
            // Relative to the style's size, not the enclosing tag's, so nested percentages do not
            // multiply.
            const auto size = parseLength(value, style_.fontSize, style_.fontSize);
            // An empty optional compares as less than any number, so this refuses bad values as
            // well as negative ones.
            return size >= 0.0f && nest(format_.size, sizes_, size);
        }
        if (name == "cspace") return assign(format_.spacing, parseLength(value, em, em));
        if (name == "voffset") return assign(format_.rise, parseLength(value, em, em));
        if (name == "rotate") return assign(format_.degrees, parseAmount(value));
        if (name == "line-height")
            return assign(format_.lineHeight, parseLength(value, em, em * kLineHeight));
        if (name == "align") return nest(format_.align, aligns_, parseAlign(value));
        if (name == "indent") return nest(format_.indent, indents_, parseIndent(value, em));
        if (name == "line-indent") return assign(format_.lineIndent, parseIndent(value, em));
        return false;
    }

    // A closing tag that matches no opening one is still accepted, and so does not show.
    bool close(std::string_view name) {
        if (name == "color")
            setColor(colors_.close());
        else if (name == "size")
            format_.size = sizes_.close();
        else if (name == "cspace")
            format_.spacing = 0;
        else if (name == "voffset")
            format_.rise = 0;
        else if (name == "rotate")
            format_.degrees = 0;
        else if (name == "line-height")
            format_.lineHeight.reset();
        else if (name == "align")
            format_.align = aligns_.close();
        else if (name == "indent")
            format_.indent = indents_.close();
        else if (name == "line-indent")
            format_.lineIndent = {};
        else if (name == "nobr")
            format_.unbreakable = false;
        else
            return false;
        return true;
    }

    bool openColor(std::string_view value) {
        const auto color = parseColor(value);
        if (color) setColor(colors_.open(color));
        return color.has_value();
    }

    // Takes over the alpha as well, so opening or closing a colour discards an earlier alpha tag.
    void setColor(std::optional<Color> color) {
        format_.color = color;
        format_.alpha = color ? color->a : 1;
    }

    bool setAlpha(std::string_view value) {
        const auto hex = parseHex(value);
        // Exactly '#' and two digits, which land in the lowest byte, the alpha of an RGBA colour.
        if (!hex || value.size() != 3) return false;
        format_.alpha = Color::rgba(*hex).a;
        return true;
    }

    // An icon keeps its own colours unless its tag says otherwise, but it fades with the text.
    bool addSprite(std::string_view tag) {
        const std::string_view first = attribute(tag, "sprite=");
        const std::string_view indexText = attribute(tag, " index=");
        // Without an index attribute the first value is the index itself, as in "sprite=3"; with
        // one, it names the sheet.
        const auto index = parseNumber<int>(indexText.empty() ? first : indexText);
        const Sprite* sprite = index ? sheetSprite(indexText.empty() ? "" : first, *index) : nullptr;
        if (!sprite) return false;

        // A copy, so that the icon's colour does not carry over to the text after it.
        Format format = format_;
        format.color = parseColor(attribute(tag, " color=")).value_or(kWhite);
        // Text at half alpha and an icon colour at half alpha give a quarter.
        format.alpha *= format.color->a;
        characters_.push_back({kSpriteStandIn, sprite, format});
        return true;
    }

    // Must be declared before the nestings, whose base values read it.
    const TextStyle& style_;
    std::vector<Character>& characters_;
    Format format_;
    Nesting<std::optional<Color>> colors_{std::nullopt};
    Nesting<float> sizes_{style_.fontSize};
    Nesting<Align> aligns_{style_.align};
    Nesting<Indent> indents_{{}};
};

} // namespace

void parseMarkup(std::string_view markup, const TextStyle& style, std::vector<Character>& characters) {
    characters.clear();
    Parser(style, characters).read(markup);
}

// Control characters such as tabs and line feeds count as blank, as do no-break spaces and the
// zero-width space.
bool isBlank(char32_t codePoint) {
    return codePoint <= ' ' || codePoint == U'\u00A0' || codePoint == U'\u202F' || codePoint == U'\u3000' ||
           (codePoint >= U'\u2000' && codePoint <= U'\u200B');
}

} // namespace engine::text
