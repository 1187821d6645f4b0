#include "engine/render/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace engine {
namespace {

constexpr int kChannels = 4;

} // namespace

std::optional<Picture> readPng(const std::string& path) {
    Picture picture;
    stbi_uc* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, kChannels);
    if (!pixels) return {};
    picture.pixels.assign(pixels, pixels + std::ptrdiff_t{picture.width} * picture.height * kChannels);
    stbi_image_free(pixels);
    return picture;
}

std::optional<Picture> readPngSize(const std::string& path) {
    Picture picture;
    if (!stbi_info(path.c_str(), &picture.width, &picture.height, nullptr)) return {};
    return picture;
}

// Through a stream of our own, because stb does not notice a write that fails.
bool writePng(const Picture& picture, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        file && stbi_write_png_to_func(append, &file, picture.width, picture.height, kChannels,
                                       picture.pixels.data(), picture.width * kChannels) != 0;
    file.close();
    return encoded && file.good();
}

} // namespace engine
