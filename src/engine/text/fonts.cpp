/*
 * Picks the first face that has a character, in an order that depends on the language. Both public
 * functions search through findFace: faceFor notes a miss and falls back to the Latin face,
 * hasAllGlyphs just reports it. The faces are created together on first use, but each one opens
 * its font only when the search reaches it.
 */
#include "engine/text/fonts.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/face.h"

#include <fmt/core.h>

#include <array>

namespace engine::text {
namespace {

// Chinese and Japanese set these a full em wide and centred, unlike the Latin face, which also has them.
constexpr std::u32string_view kWidePunctuation = U"·—‘’“”…";

struct Family {
    // Any other language, such as "en", gets the Japanese forms.
    Face& cjk(std::string_view language) {
        if (language == "ko") return korean;
        if (language == "zh-CN") return simplified;
        if (language == "zh-TW") return traditional;
        return japanese;
    }

    Face latin{"Noto Sans"};
    Face japanese{"Noto Sans CJK JP"};
    Face korean{"Noto Sans CJK KR"};
    Face simplified{"Noto Sans CJK SC"};
    Face traditional{"Noto Sans CJK TC"};
    Face symbols{"Noto Sans Symbols"};
    Face moreSymbols{"Noto Sans Symbols2"};
    Face math{"Noto Sans Math"};
};

// Every text is bold.
Family& faces() {
    static Family bold;
    return bold;
}

Face* findFace(char32_t codePoint, std::string_view language) {
    Family& family = faces();
    // Control characters such as a line feed are not searched for, so they do not count as
    // missing.
    if (codePoint < ' ') return &family.latin;

    std::array faces{&family.latin, &family.cjk(language), &family.symbols, &family.moreSymbols,
                     &family.math};
    // An ellipsis in "zh-CN" tries the simplified face first and the Latin one second; in "ko" the
    // Latin face stays first.
    if ((language == "ja" || language.starts_with("zh")) &&
        kWidePunctuation.find(codePoint) != std::u32string_view::npos)
        std::swap(faces[0], faces[1]);
    for (Face* face : faces) {
        if (face->has(codePoint)) return face;
    }
    return nullptr;
}

} // namespace

Face& faceFor(char32_t codePoint, std::string_view language) {
    if (Face* face = findFace(codePoint, language)) return *face;
    log::noteMissing("glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(codePoint)));
    return faces().latin;
}

bool hasAllGlyphs(std::string_view text, std::string_view language) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!findFace(nextCodePoint(text, offset), language)) return false;
    }
    return true;
}

} // namespace engine::text
