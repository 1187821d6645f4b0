/*
 * Edits and tests lists of texts in place, and orders float arrays.
 */
#include "shell/util/arrays.h"

#include "engine/core/log.h"

namespace QVRArray {

bool IsNotNullString(std::span<const std::string> strs) {
    // No texts at all gives false, since all_of holds for an empty span.
    return !std::ranges::all_of(strs, &std::string::empty);
}

void ResizeNullDelete(std::vector<std::string>& strs) {
    // Later texts go too, even filled ones: "a", "", "b" leaves "a".
    strs.erase(std::ranges::find_if(strs, &std::string::empty), strs.end());
}

void DelList(std::vector<std::string>& list, std::initializer_list<std::string_view> parts) {
    std::erase_if(list, [&](const std::string& text) {
        // An empty part is found in every text, so it clears the list.
        return std::ranges::any_of(parts,
                                   [&](std::string_view part) { return text.find(part) != text.npos; });
    });
}

void Sort(std::span<float> array) {
    std::ranges::sort(array);
}

void Reverse(std::span<float> array) {
    std::ranges::reverse(array);
}

void logNothingToPick(std::size_t lists) {
    std::string line = "エラー:複数リストでランダム取得処理";
    for (std::size_t i = 0; i < lists; ++i)
        line += "[] ";
    engine::log::info(line + "0");
}

} // namespace QVRArray
