/*
 * Holds settings as text in one unlocked map and converts them on reading, so a malformed number
 * gives the fallback.
 */
#include "engine/core/settings.h"

#include "engine/core/strings.h"

#include <map>

namespace engine::settings {
namespace {

std::map<std::string, std::string, std::less<>> values;

} // namespace

std::string text(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

bool flag(std::string_view key) {
    // Only this exact spelling counts: "True" and "1" read as false.
    return text(key) == "true";
}

double number(std::string_view key, double fallback) {
    return parseNumber<double>(text(key)).value_or(fallback);
}

void set(std::string_view key, std::string_view value) {
    values[std::string(key)] = value;
}

void clear() {
    values.clear();
}

} // namespace engine::settings
