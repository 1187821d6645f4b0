/*
 * Keeps its own copy of the language code; a later setLanguage may invalidate views returned
 * before.
 */
#include "engine/text/language.h"

#include <string>

namespace engine::text {
namespace {

std::string current = "en";

} // namespace

void setLanguage(std::string_view code) {
    current = code;
}

std::string_view language() {
    return current;
}

} // namespace engine::text
