/*
 * Checks that colour texts are read into colours and that values are wrapped in rich text tags.
 */
#include "shell/util/color_utility.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"

#include <gtest/gtest.h>

using engine::Color;

TEST(Colors, HexTextsOfEveryLengthGiveAColour) {
    // Three digits are doubled one by one, so FE6 reads as FFEE66, and eight carry the alpha last.
    // A pair that is not hexadecimal counts as 0, which turns GG00FF into 0000FF, while a text of
    // five digits or none gives black.
    const std::pair<const char*, Color> cases[] = {
        {"FE6", Color::rgb(0xFFEE66)},
        {"a3daff", Color::rgb(0xA3DAFF)},
        {"FF000080", Color::rgba(0xFF000080)},
        {"GG00FF", Color::rgb(0x0000FF)},
        {"FFFFF", engine::kBlack},
        {"", engine::kBlack},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(QVRColor::setHax(text), color) << text;

    using QVREngineAPI::ColorUtility::getColorFromHexHtmlFaster;
    EXPECT_EQ(getColorFromHexHtmlFaster("#FE6"), Color::rgb(0xFFEE66));
    EXPECT_EQ(getColorFromHexHtmlFaster("FFE6"), engine::kBlack);
}

TEST(Colors, TagsNestAndWriteNumbersInTheirDefaultForm) {
    EXPECT_EQ(StrC::C880(3), "<color=#FF0>3</color>");
    EXPECT_EQ(QVRColor::NoNum("{}"), "<color=#F0706B>{}</color>");
    EXPECT_EQ(StrC::RT_CSpace("x", 0.35f), "<cspace=0.35em>x</cspace>");
    EXPECT_EQ(StrC::RT_CSpace("x", 0.35f, false), "x");
    // The alpha tag is closed by the end tag of a colour, inside the size tag.
    EXPECT_EQ(StrC::RT_SizeAlpha("x", "81", "A0"), "<size=81%><alpha=#A0>x</color></size>");
}
