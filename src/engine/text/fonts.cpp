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
    explicit Family(FontWeight bodyWeight) : weight(bodyWeight) {}

    Face& cjk(std::string_view language) {
        if (language == "ko") return korean;
        if (language == "zh-CN") return simplified;
        if (language == "zh-TW") return traditional;
        return japanese;
    }

    FontWeight weight;
    Face latin{"Noto Sans", weight};
    Face japanese{"Noto Sans CJK JP", weight};
    Face korean{"Noto Sans CJK KR", weight};
    Face simplified{"Noto Sans CJK SC", weight};
    Face traditional{"Noto Sans CJK TC", weight};
    Face symbols{"Noto Sans Symbols", weight};
    Face moreSymbols{"Noto Sans Symbols2", weight};
    Face math{"Noto Sans Math", weight};
};

Family& familyOf(FontWeight weight) {
    static Family regular(FontWeight::Regular);
    static Family bold(FontWeight::Bold);
    return weight == FontWeight::Bold ? bold : regular;
}

Face* findFace(char32_t codePoint, FontWeight weight, std::string_view language) {
    Family& family = familyOf(weight);
    if (codePoint < ' ') return &family.latin;

    std::array faces{&family.latin, &family.cjk(language), &family.symbols, &family.moreSymbols,
                     &family.math};
    if ((language == "ja" || language.starts_with("zh")) &&
        kWidePunctuation.find(codePoint) != std::u32string_view::npos)
        std::swap(faces[0], faces[1]);
    for (Face* face : faces) {
        if (face->has(codePoint)) return face;
    }
    return nullptr;
}

} // namespace

Face& faceFor(char32_t codePoint, FontWeight weight, std::string_view language) {
    if (Face* face = findFace(codePoint, weight, language)) return *face;
    log::noteMissing("glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(codePoint)));
    return familyOf(weight).latin;
}

bool hasAllGlyphs(std::string_view text, std::string_view language) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!findFace(nextCodePoint(text, offset), FontWeight::Bold, language)) return false;
    }
    return true;
}

} // namespace engine::text
