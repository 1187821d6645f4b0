/*
 * Finds a text by substring, and switches a node only when its own state differs.
 */
#include "shell/util/collections.h"

#include "engine/scene/node.h"

namespace OtherExtension {

// The result points into `arr`, so it lives no longer than those strings.
const std::string* findStr_Dlay(std::span<const std::string> arr, std::string_view find) {
    for (const std::string& text : arr)
        if (text.find(find) != text.npos) return &text;
    return nullptr;
}

void SetActiveAndSelfCheck(engine::Node& o, bool val) {
    if (o.activeSelf() != val) o.setActive(val);
}

} // namespace OtherExtension
