// The values of the settings file and of --set, by dotted key ("save.password"). The app fills them before
// the scene is built and has already checked each against its list of known settings (app/settings.cpp).
#pragma once

#include <string>
#include <string_view>

namespace engine::settings {

// Not a setting that a player gives: the path of the file from which the others were read.
inline constexpr std::string_view kSourceFile = "settings.file";

// Empty when unset.
std::string text(std::string_view key);
// False when unset.
bool flag(std::string_view key);
double number(std::string_view key, double fallback);

void set(std::string_view key, std::string_view value);
void clear();

} // namespace engine::settings
