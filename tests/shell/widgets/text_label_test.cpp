/*
 * Checks the game's text label: its icons, the language its text is set in, and its use of a
 * reusable text buffer. The buffer is written again between calls, so the label has to follow its
 * current length each time.
 */
#include "data/localize.h"
#include "data/localize_data.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/language.h"
#include "shell/util/rope_text.h"
#include "shell/widgets/text_label.h"
#include "support/world_test.h"

using TextLabel = WorldTest;

TEST_F(TextLabel, HasAPictureForEveryIconTag) {
    std::string tags = L::IcoCoin(0) + L::IcoCoin(1) + L::IcoCrystal(0) + L::IcoCrystal(1) + L::IcoMovie();
    for (int index = 0; index <= 12; ++index)
        tags += L::IcoItem(index);

    const auto missingBefore = engine::log::missing();
    // An empty plain text shows that the tags were all read as icons, and the unchanged count that
    // none lacked a picture.
    EXPECT_EQ(root.add<GlyphTextCvsW>(tags).plainText(), "");
    EXPECT_EQ(engine::log::missing(), missingBefore);
}

TEST_F(TextLabel, IsSetInTheLanguageOfTheTexts) {
    L::start({}, L::E::ZHTW, L::E::EN);
    GlyphTextCvsW::ChangeLange();
    EXPECT_EQ(engine::text::language(), "zh-TW");
}

TEST_F(TextLabel, ShowsTheWrittenPartOfARopeAndNoLeftovers) {
    auto& label = root.add<GlyphTextCvsW>();
    RopeText rope(8);
    label.SetRopeText(rope.Set("合計 1234567 ダメージ"));
    EXPECT_EQ(label.text(), "合計 1234567 ダメージ");
    // The buffer still holds the end of the longer text, which must not reach the label.
    label.SetRopeText(rope.Set("合計 99"));
    EXPECT_EQ(label.text(), "合計 99");
    label.SetRopeText_EveryChangeLen(rope.Set("7"));
    EXPECT_EQ(label.text(), "7");
    label.SetRopeText_EveryChangeLen(rope.Clear());
    EXPECT_EQ(label.text(), "");
}
