/*
 * Feeds markup strings to the parser and checks the characters that come out, each carrying the
 * format in force where it stands. The helper collects them in a fresh vector with a label font
 * size of 40, so relative sizes below are fractions of 40. No state passes between tests except
 * the sprite sheet that the last one registers by name.
 */
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/sprite_sheets.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::text::Character;

std::vector<Character> parse(std::string_view markup) {
    std::vector<Character> characters;
    engine::text::parseMarkup(markup, {.fontSize = 40}, characters);
    return characters;
}

TEST(Markup, WhatIsNoTagOfOursIsPlainText) {
    for (const char* plain : {"a < b", "<", "<>", "</slow>", "<b>", "<color=#12>", "<color=red>", "<size=>",
                              "<size=-5%>", "<size=nan>", "<alpha=#0>", "<align=up>", "<sprite=x>"})
        EXPECT_EQ(parse(plain).size(), engine::countCodePoints(plain)) << plain;
    // The first "<" is plain text and must not swallow the valid tag right behind it, so one
    // character remains.
    EXPECT_EQ(parse("<<size=50%>").size(), 1U);
}

TEST(Markup, ReadsColoursOfEveryLength) {
    // Short forms double each digit, so #8DF becomes 88 DD FF, and a form without alpha digits is
    // opaque.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"<color=#8DF>a", 0x88DDFFFF},
        {"<color=#8DF4>a", 0x88DDFF44},
        {"<color=#ff685D>a", 0xFF685DFF},
        {"<color=#01020380>a", 0x01020380},
    };
    for (const auto& [markup, rgba] : cases)
        EXPECT_EQ(parse(markup).at(0).format.color, Color::rgba(rgba)) << markup;
}

TEST(Markup, SizesAreOfTheLabelAndNestAndMayBeClosedTooOften) {
    // Percentages are of the label's 40 and not of the enclosing size: 200% inside 50% gives 80,
    // not 40. Closing with nothing open changes nothing, so "a" and "e" both stay at 40.
    std::vector<float> sizes;
    for (const Character& character :
         parse("</size>a<size=50%>b<size=200%>c</size>d</size></size>e<size=12>f"))
        sizes.push_back(character.format.size);
    EXPECT_EQ(sizes, (std::vector<float>{40, 20, 80, 20, 40, 12}));

    std::string neverClosed;
    // One close after a hundred open sizes must bring back the 99th, so the nesting may not be cut
    // off at a smaller depth.
    for (int size = 1; size <= 100; ++size)
        neverClosed += "<size=" + engine::toText(size) + ">";
    EXPECT_EQ(parse(neverClosed + "</size>a").at(0).format.size, 99);
}

TEST(Markup, ClosingAColourAlsoEndsAlpha) {
    // Opening a colour resets alpha as well: "d" is opaque although the alpha tag before "c" was
    // never closed by itself. The last close returns to the outer red.
    const auto text = parse("<alpha=#00>a</color>b<color=#F00><alpha=#00>c<color=#0F0>d</color>e");
    EXPECT_EQ(text[0].format.alpha, 0);
    EXPECT_EQ(text[1].format.alpha, 1);
    EXPECT_EQ(text[1].format.color, std::nullopt);
    EXPECT_EQ(text[2].format.alpha, 0);
    EXPECT_EQ(text[3].format.alpha, 1);
    EXPECT_EQ(text[4].format.color, Color::rgb(0xFF0000));
}

TEST(Markup, SpritesComeFromTheirSheetAndFadeButAreNotTintedWithTheText) {
    engine::text::registerSpriteSheet("Test", {"icons/coin", "icons/crystal"});
    // The first sprite stands in red, transparent text and takes only the transparency, staying
    // white. The second has a colour of its own, which does apply.
    const auto text = parse("<color=#F00><alpha=#00><sprite=\"Test\" index=1></color>"
                            "<sprite=\"Test\" index=0 color=#00F>");
    ASSERT_EQ(text.size(), 2U);
    EXPECT_EQ(text[0].sprite, engine::sprite("icons/crystal"));
    EXPECT_EQ(text[0].format.color, engine::kWhite);
    EXPECT_EQ(text[0].format.alpha, 0);
    EXPECT_EQ(text[1].format.color, Color::rgb(0x0000FF));
}

} // namespace
