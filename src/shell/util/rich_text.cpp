/*
 * Puts tags round a text by plain formatting and leaves the text itself as it is, so results can
 * be wrapped again.
 */
#include "shell/util/rich_text.h"

#include <fmt/format.h>

namespace StrC {

std::string RT_CSpace(std::string_view s, float p, bool h) {
    return h ? fmt::format("<cspace={}em>{}</cspace>", engine::toText(p), s) : std::string(s);
}

std::string RT_Size(std::string_view s, int p) {
    return RT_Size(s, engine::toText(p));
}

std::string RT_Size(std::string_view s, std::string_view p) {
    return fmt::format("<size={}%>{}</size>", p, s);
}

std::string RT_Alpha(std::string_view s, std::string_view alpha) {
    return fmt::format("<alpha=#{}>{}</color>", alpha, s);
}

// The alpha tag goes inside and the size tag outside, so the size encloses the whole alpha part.
std::string RT_SizeAlpha(std::string_view s, std::string_view size, std::string_view alpha) {
    return RT_Size(RT_Alpha(s, alpha), size);
}

} // namespace StrC
