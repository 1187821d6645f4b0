/*
 * Moves pictures between PNG files and memory through stb, always with four channels in memory.
 * The readers give an empty optional on failure. Both writers go through one encoder, which
 * reports success only if the encoding, the writing and the closing all worked.
 */
#include "engine/render/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace engine {
namespace {

constexpr int kChannels = 4;

// Through a stream of our own, because stb does not notice a write that fails.
bool encode(int width, int height, int channels, const std::uint8_t* pixels, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // stb calls this with encoded bytes; `stream` is the `&file` passed below.
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        file && stbi_write_png_to_func(append, &file, width, height, channels, pixels, width * channels) != 0;
    // Closing flushes what is still buffered, so a write that fails only then still shows in
    // good().
    file.close();
    return encoded && file.good();
}

} // namespace

std::optional<Picture> readPng(const std::string& path) {
    Picture picture;
    stbi_uc* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, kChannels);
    if (!pixels) return {};
    // Widened before multiplying, so that the byte count is not worked out in int.
    picture.pixels.assign(pixels, pixels + std::ptrdiff_t{picture.width} * picture.height * kChannels);
    stbi_image_free(pixels);
    return picture;
}

std::optional<Picture> readPngSize(const std::string& path) {
    Picture picture;
    // Leaves `pixels` empty.
    if (!stbi_info(path.c_str(), &picture.width, &picture.height, nullptr)) return {};
    return picture;
}

bool writePng(const Picture& picture, const std::string& path) {
    return encode(picture.width, picture.height, kChannels, picture.pixels.data(), path);
}

bool writeRgbPng(const Picture& picture, const std::string& path) {
    constexpr int kColours = 3;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() / kChannels * kColours);
    // Comparing the distance left, not testing for the end, skips an incomplete last pixel instead
    // of stepping past it.
    for (auto pixel = picture.pixels.begin(); picture.pixels.end() - pixel >= kChannels; pixel += kChannels)
        rgb.insert(rgb.end(), pixel, pixel + kColours);
    return encode(picture.width, picture.height, kColours, rgb.data(), path);
}

} // namespace engine
