// PNG files.
#pragma once

#include "engine/render/texture.h"

#include <optional>
#include <string>

namespace engine {

// Nothing when the file cannot be read or is not a PNG.
std::optional<Picture> readPng(const std::string& path);
// Only the width and height, which costs next to nothing.
std::optional<Picture> readPngSize(const std::string& path);
// False when the file cannot be written.
[[nodiscard]] bool writePng(const Picture& picture, const std::string& path);
// The same without the alpha: 24-bit RGB, for a picture of the screen.
[[nodiscard]] bool writeRgbPng(const Picture& picture, const std::string& path);

} // namespace engine
