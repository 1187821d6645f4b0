/*
 * Checks the cache that places glyph images on shared texture pages, and how an outline treats the
 * holes in letters. Both tests shape a text first, because images are asked for by glyph id and
 * not by character.
 */
#include "engine/text/face.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "support/world_test.h"

#include <algorithm>
#include <set>

namespace {

namespace text = engine::text;

using GlyphCache = WorldTest;

TEST_F(GlyphCache, KeepsAFramesGlyphsAndStartsAfreshOnceItsPagesHaveFilledUp) {
    text::Face& face = text::faceFor(U'剣', "ja");
    const auto imageOf = [&](char32_t codePoint) {
        return text::glyphImage(face, face.shape({&codePoint, 1}, "ja")[0].id, 200, 0);
    };

    const text::GlyphImage first = imageOf(U'剣');
    std::set<const engine::Texture*> pages;
    // Adds new characters until the images lie on four different pages.
    for (char32_t codePoint = U'一'; pages.size() < 4; ++codePoint)
        pages.insert(imageOf(codePoint).texture);
    // The first glyph must keep its place within the frame, since text drawn earlier may still
    // point to it.
    EXPECT_EQ(imageOf(U'剣').texture, first.texture);
    EXPECT_EQ(imageOf(U'剣').uv.min, first.uv.min);

    runFrames(1);
    const text::GlyphImage afresh = imageOf(U'盾');
    // These zeros mean the corner of a page, where an empty one begins.
    EXPECT_EQ(afresh.uv.min.x, 0);
    EXPECT_EQ(afresh.uv.max.y, 0);
}

TEST(Face, AnOutlineClosesNarrowCountersAndLeavesWideOnesOpen) {
    text::Face& face = text::faceFor('&', "en");
    const auto outlineOf = [&](std::u32string_view letter) {
        return face.rasterize(face.shape(letter, "en")[0].id, 128, 16);
    };
    // Takes the faintest pixel of one column, just left of the middle, between a fifth and four
    // fifths of the height. So 255 means no gap at all, and 0 an open hole.
    const auto inkDownTheMiddle = [](const text::GlyphBitmap& bitmap) {
        int least = 255;
        for (int y = bitmap.height / 5; y < bitmap.height * 4 / 5; ++y)
            least = std::min<int>(least, bitmap.pixels.at(y * bitmap.width + bitmap.width * 9 / 20));
        return least;
    };
    EXPECT_EQ(inkDownTheMiddle(outlineOf(U"&")), 255);
    EXPECT_EQ(inkDownTheMiddle(outlineOf(U"O")), 0);
}

} // namespace
