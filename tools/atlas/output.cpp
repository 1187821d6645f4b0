/*
 * Writes the packed pages as PNG files, and one tab-separated index beside them. stb_image_write
 * encodes each PNG, but its compression step is handed to zlib through a macro. `write` makes the
 * folder, then the pages, then the index, so a page that fails throws before any index is started.
 */
#include "output.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

// Several times faster than stb's own compressor, and tighter.
unsigned char* compressWithZlib(const unsigned char* data, int size, int* packedSize, int /*quality*/) {
    constexpr int kLevel = 3;
    // The most that zlib can need for this input. compress2 then lowers `room` to the length it
    // really used.
    uLongf room = compressBound(size);
    // stb releases the result with `free`, so it has to come from malloc and not from new.
    auto* packed = static_cast<unsigned char*>(std::malloc(room));
    if (!packed || compress2(packed, &room, data, size, kLevel) != Z_OK) {
        std::free(packed);
        return nullptr;
    }
    *packedSize = static_cast<int>(room);
    return packed;
}

} // namespace

// Has to stand before the include below, since stb reads the macro while its implementation is
// compiled.
#define STBIW_ZLIB_COMPRESS compressWithZlib
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace atlas {
namespace {

void writePage(const Bitmap& page, const std::filesystem::path& file) {
    // Suits flat colour and gradients, and is the quickest filter to undo when the page is loaded.
    constexpr int kDifferenceFromRowAbove = 2;
    // A global of stb's, which stays set for later writes. At its default, stb would try each
    // filter on every row.
    stbi_write_force_png_filter = kDifferenceFromRowAbove;
    if (!stbi_write_png(file.c_str(), page.width, page.height, sizeof(Pixel), page.pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

void writeIndex(const std::vector<Picture>& pictures, const Atlas& atlas, const std::filesystem::path& file) {
    std::ofstream index(file);
    index << "name\tpage\tx\ty\tw\th\twidth\theight\tpivot_x\tpivot_y\tleft\tbottom\tright\ttop\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        // `places` runs in the pictures' order, so one index serves both.
        const auto [page, x, y] = atlas.places[i];
        const auto [left, bottom, right, top] = picture.border;
        const std::array pixels{page, x, y, picture.bitmap.width, picture.bitmap.height};
        const std::array units{picture.width, picture.height, picture.pivotX, picture.pivotY,
                               left,          bottom,         right,          top};
        // The format after each join applies to every element: whole numbers as they are, units
        // with up to six significant digits, so 0.5 stays "0.5".
        index << fmt::format("{}\t{}\t{:g}\n", picture.name, fmt::join(pixels, "\t"), fmt::join(units, "\t"));
    }
    // Also catches a file that never opened, as the stream stays failed from then on.
    if (!index.flush()) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void write(const std::vector<Picture>& pictures, const Atlas& atlas, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The number in the file name is the one in the index's page column: page 0 is page_0.png.
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        writePage(atlas.pages[i], folder / fmt::format("page_{}.png", i));
    writeIndex(pictures, atlas, folder / "atlas.tsv");
}

} // namespace atlas
