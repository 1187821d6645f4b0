/*
 * Fills one page after another until no picture waits. `pack` makes a cell for each picture, and
 * the cell's id is the picture's index, which leads back to its pixels and its place however the
 * cells are reordered. Cells include the margin on all sides, while the places handed out point
 * past it, to the picture itself.
 */
#include "packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace atlas {
namespace {

constexpr int kSmallestPage = 128;
// What every GLES 3 device can load.
constexpr int kLargestPage = 2048;
constexpr int kMargin = 2;
// A picture this large gains little from sharing a draw call, and would be loaded by all who need its
// neighbours.
constexpr int kAloneFromPixels = 512 * 512;

using Cells = std::vector<stbrp_rect>;

// Starts from an empty square each time and overwrites the position and `was_packed` of every
// cell, so a failed try leaves nothing behind for the next. True only when all of them fit. With
// as many nodes as columns, stb need not round widths up.
bool packInto(int side, Cells& cells) {
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// Moves a page's worth of cells out of `waiting`.
Cells takePage(Cells& waiting) {
    // The margin counts: a picture of 508 by 508 makes a cell of 512 by 512 and stands alone, one
    // of 507 by 508 does not.
    const auto standsAlone = [](const stbrp_rect& cell) { return cell.w * cell.h >= kAloneFromPixels; };
    if (const auto large = std::ranges::find_if(waiting, standsAlone); large != waiting.end()) {
        // Its position is still 0, 0, because packing starts only once no large cell is left.
        Cells page{*large};
        waiting.erase(large);
        return page;
    }

    int side = kSmallestPage;
    // Tries sides of 128, 256, 384 and so on. At 2048 a partial fit is accepted, and the rest wait
    // for the next page. Each page makes progress only if every cell fits an empty one, which the
    // limit of 2044 on a picture's side ensures: 2044 + 4 = 2048.
    while (!packInto(side, waiting) && side < kLargestPage)
        side += kSmallestPage;

    const auto isPacked = [](const stbrp_rect& cell) { return cell.was_packed != 0; };
    Cells page;
    std::ranges::copy_if(waiting, std::back_inserter(page), isPacked);
    std::erase_if(waiting, isPacked);
    return page;
}

// Crops the page to the furthest right and bottom edges of its cells, so it need be neither square
// nor a multiple of 128.
Bitmap blankPage(const Cells& cells) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    return {width, height};
}

// Clamping repeats the edge. For a picture 10 wide the cell is 14 wide: columns 0 to 2 read the
// picture's column 0, and columns 11 to 13 read its column 9.
void copyWithMargin(const Bitmap& picture, const stbrp_rect& cell, Bitmap& page) {
    for (int y = 0; y < cell.h; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        for (int x = 0; x < cell.w; ++x)
            page.at(cell.x + x, cell.y + y) = picture.at(std::clamp(x - kMargin, 0, picture.width - 1), row);
    }
}

} // namespace

Atlas pack(const std::vector<Picture>& pictures) {
    Cells waiting;
    for (const Picture& picture : pictures) {
        stbrp_rect cell{};
        cell.id = static_cast<int>(waiting.size());
        cell.w = picture.bitmap.width + 2 * kMargin;
        cell.h = picture.bitmap.height + 2 * kMargin;
        waiting.push_back(cell);
    }

    Atlas atlas;
    atlas.places.resize(pictures.size());
    for (int number = 0; !waiting.empty(); ++number) {
        const Cells cells = takePage(waiting);
        // The reference holds for this round only, as the next emplace_back may move the pages.
        Bitmap& page = atlas.pages.emplace_back(blankPage(cells));
        for (const stbrp_rect& cell : cells) {
            copyWithMargin(pictures[cell.id].bitmap, cell, page);
            atlas.places[cell.id] = {number, cell.x + kMargin, cell.y + kMargin};
        }
    }
    return atlas;
}

} // namespace atlas
