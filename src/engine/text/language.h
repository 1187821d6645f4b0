// The language that labels are set in. Japanese, Korean and the two Chinese scripts share code points
// that each draws in its own way, so the language picks the face.
#pragma once

#include <string_view>

namespace engine::text {

// As "en", "ja" or "zh-TW"; "en" at first. Every label that has no language of its own follows at once.
void setLanguage(std::string_view code);
std::string_view language();

} // namespace engine::text
