// One SVG source, turned into pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

// Rows run from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

struct Picture {
    std::string name;
    double width = 0; // in units
    double height = 0;
    double pivotX = 0.5; // from 0 to 1, from the bottom left
    double pivotY = 0.5;
    struct {
        double left = 0, bottom = 0, right = 0, top = 0;
    } border; // in units
    Bitmap bitmap;
};

// Throws std::runtime_error, with the file's name, when the source is not a sound picture.
Picture loadPicture(const std::filesystem::path& file);

} // namespace atlas
