// Runs the atlas tool as the build does, and reads what it wrote as the engine does.
#include "engine/core/strings.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using Pixel = std::array<int, 4>;

// Each test draws SVG files into its own folder, runs the tool on them, and checks atlas.tsv and
// the numbered pages. Row 0 of the index is skipped, so the first picture is row 1.
class AtlasToolTest : public testing::Test {
protected:
    // The path is far larger than the viewBoxes used here, so it fills the whole picture with one
    // colour and a stray pixel stands out.
    void draw(const std::string& name, const std::string& attributes, const std::string& colour = "red") {
        std::ofstream(file(name + ".svg")) << fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" {}><path d="M0 0H9999V9999H0z" fill="{}"/></svg>)",
            attributes, colour);
    }
    // The pattern *.svg stands outside the quotes so that the shell expands it, in the order of
    // the names. Error output goes to the log file, which each run overwrites.
    bool run() const {
        return std::system(
                   fmt::format("'{}' '{}'*.svg '{}' 2>'{}'", ATLAS_TOOL, file(""), file(""), file("log"))
                       .c_str()) == 0;
    }
    std::string file(const std::string& name) const { return folder / name; }
    std::string read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(file(name)).rdbuf();
        return text.str();
    }

    // Every pixel of the picture in that row of the index, and of its margin, has the colour.
    void expectFilled(std::size_t row, Pixel colour) const {
        const std::string index = read("atlas.tsv");
        // Fields are read up to white space, so picture names must not contain any.
        std::istringstream fields{std::string(engine::split(index, '\n').at(row))};
        std::string name;
        int page = 0, left = 0, top = 0, width = 0, height = 0, pageWidth = 0, pageHeight = 0;
        fields >> name >> page >> left >> top >> width >> height;
        const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load(file(fmt::format("page_{}.png", page)).c_str(), &pageWidth, &pageHeight, nullptr, 4),
            stbi_image_free);
        // Proves that the picture and its margin of 2 pixels lie inside the page, so the loop
        // below cannot read outside the pixels.
        ASSERT_TRUE(pixels && left >= 2 && top >= 2 && left + width + 2 <= pageWidth &&
                    top + height + 2 <= pageHeight)
            << name;
        for (int y = top - 2; y < top + height + 2; ++y) {
            for (int x = left - 2; x < left + width + 2; ++x) {
                const stbi_uc* at = pixels.get() + (y * pageWidth + x) * 4;
                if (Pixel{at[0], at[1], at[2], at[3]} != colour) FAIL() << name << " at " << x << ", " << y;
            }
        }
    }

    TempFolder folder;
};

TEST_F(AtlasToolTest, WritesGeometryFromTheBottomLeftAndPremultipliedPixels) {
    draw("panel", R"(viewBox="0 0 30 20" data-pivot="3 15" data-border="1 2 3 4")", "rgba(255,0,0,0.4)");
    ASSERT_TRUE(run());
    // At two pixels per unit, 30 by 20 becomes 60 by 40. The pivot is 3 / 30 = 0.1 across and 1 -
    // 15 / 20 = 0.25 up from the bottom. The second and fourth borders change places.
    EXPECT_EQ(engine::split(read("atlas.tsv"), '\n').at(1),
              "panel\t0\t2\t2\t60\t40\t30\t20\t0.1\t0.25\t1\t4\t3\t2");
    // An alpha of 0.4 is 102 of 255, and full red multiplied by it is 102 too.
    expectFilled(1, {102, 0, 0, 102});
}

TEST_F(AtlasToolTest, PicturesAndTheirMarginsNeverOverlapAcrossPages) {
    // Each of the two large squares is 1100 pixels wide, so a page of 2048 cannot hold both, side
    // by side or stacked.
    draw("a", R"(viewBox="0 0 550 550")", "red");
    draw("b", R"(viewBox="0 0 550 550")", "lime");
    // 10.3 units at density 1.5 make 15.45 pixels. Even with such a fractional size, the edges
    // must come out in the full colour.
    draw("c", R"(viewBox="0 0 10.3 7.7" data-density="1.5")", "blue");
    draw("d", R"(viewBox="0 0 1000 4")", "white");
    ASSERT_TRUE(run());
    expectFilled(1, {255, 0, 0, 255});
    expectFilled(2, {0, 255, 0, 255});
    expectFilled(3, {0, 0, 255, 255});
    expectFilled(4, {255, 255, 255, 255});
}

TEST_F(AtlasToolTest, PicturesThatFillAPageGoOnToTheNextOneWithinWhatEveryDeviceLoads) {
    // With margins each takes 404 pixels, so a page holds 5 by 5 and the remaining five need a
    // second page.
    constexpr int kPictures = 30; // of 400 pixels square, more than a page of 2048 holds
    for (int i = 0; i < kPictures; ++i)
        draw(fmt::format("p{:02}", i), R"(viewBox="0 0 200 200")");
    ASSERT_TRUE(run());
    int pages = 0;
    // Counts pages from 0 until one cannot be read.
    for (int width = 0, height = 0;
         stbi_info(file(fmt::format("page_{}.png", pages)).c_str(), &width, &height, nullptr) != 0; ++pages)
        EXPECT_LE(std::max(width, height), 2048) << pages;
    EXPECT_EQ(pages, 2);
    // Names are padded to two digits, so the last picture drawn is also the last row.
    expectFilled(kPictures, {255, 0, 0, 255});
}

TEST_F(AtlasToolTest, ABadPictureFailsWithItsFileName) {
    // In turn: no viewBox, broken markup, 2200 pixels of width, half a pivot, zero density, and
    // borders that add up to 10 on a side of 9.
    for (const char* attributes :
         {R"(width="9" height="9")", R"(viewBox="0 0 9 9" <)", R"(viewBox="0 0 1100 9")",
          R"(viewBox="0 0 9 9" data-pivot="1")", R"(viewBox="0 0 9 9" data-density="0")",
          R"(viewBox="0 0 9 9" data-border="5 0 5 0")"}) {
        draw("bad", attributes);
        EXPECT_FALSE(run()) << attributes;
        EXPECT_NE(read("log").find("bad.svg"), std::string::npos) << attributes;
    }
}

} // namespace
