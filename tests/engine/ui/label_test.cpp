#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/memory.h"
#include "engine/render/batcher.h"
#include "engine/scene/node.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/language.h"
#include "engine/text/layout.h"
#include "engine/ui/label.h"
#include "support/world_test.h"

#include <algorithm>
#include <set>

namespace {

using engine::Align;
using engine::Label;
using engine::Vec2;

// The address sanitizer's allocator keeps its blocks out of the heap's figures.
constexpr bool kHeapIsMeasured =
#ifdef __SANITIZE_ADDRESS__
    false;
#else
    true;
#endif

class LabelTest : public WorldTest {
protected:
    // Automatic sizing is switched off so that measurements hold at exactly 40. Tests that want it
    // switch it on again.
    Label& make(std::string_view text, Vec2 size = {}) {
        auto& label = root.addChild("Label").place(engine::anchor::kCenter, {}, size).add<Label>(text);
        label.style.fontSize = 40;
        label.style.autoSize = false;
        return label;
    }

    // A label with no size given does not wrap, so this is the width of the text on one line.
    float widthOf(std::string_view text) { return make(text).renderedSize().x; }

    // The text with a bar wherever a line of that width ends.
    static std::string wrapped(std::string_view markup, float width, std::string language = "") {
        engine::text::Layout layout;
        layout.update(markup, true, {.fontSize = 40, .autoSize = false, .language = std::move(language)},
                      {{}, {width, 0}});
        std::string text;
        for (std::size_t i = 0; i < layout.places().size(); ++i) {
            // A line is recognised by a change of y between neighbours. Line feeds count as
            // characters of the line they end, so "a\n\nb" comes out as "a\n|\n|b". Places and
            // characters share their indices.
            if (i > 0 && layout.places()[i].y != layout.places()[i - 1].y) text += '|';
            engine::appendCodePoint(text, layout.text().characters[i].codePoint);
        }
        return text;
    }

    void draw(Label& label, float scale = 1) {
        // Beginning again drops the vertices of the previous draw, so a test can read counts for
        // the latest label alone. The bounds are wide enough to hold whatever these tests draw.
        batcher.begin({Vec2(-5000), Vec2(5000)});
        batcher.setSpace(engine::Affine::from({}, 0, Vec2(scale)));
        label.draw(batcher);
    }

    engine::Batcher batcher;
};

TEST_F(LabelTest, WrapsByTheRulesOfEachScript) {
    EXPECT_EQ(wrapped("one two three", widthOf("one two")), "one two |three");
    EXPECT_EQ(wrapped("one <nobr>two six</nobr>", widthOf("one two")), "one |two six");
    // Four characters fill 160, but the full stop may not begin a line, so the character before it
    // moves down as well.
    EXPECT_EQ(wrapped("剣を守れ。次へ", 160), "剣を守|れ。次へ");
    // The last character of a paragraph does not stand alone.
    EXPECT_EQ(wrapped("鍛冶屋でできます\n次へ", 300), "鍛冶屋ででき|ます\n|次へ");
    EXPECT_EQ(wrapped("one two x", widthOf("one two")), "one |two x");
    // Here the last letter does stay alone: W is wider than "i ", so "twothree W" would not fit on
    // the second line.
    EXPECT_EQ(wrapped("i twothree W", widthOf("i twothree")), "i twothree |W");
    EXPECT_EQ(wrapped("검을 지켜라", 170), "검을 |지켜라");
    EXPECT_EQ(wrapped("a\n\nb", 500), "a\n|\n|b");
    // Even a line too narrow for one character takes one, or the layout could not advance.
    EXPECT_EQ(wrapped("MMM", 1), "M|M|M");
    // Nor does it when a full stop follows it.
    EXPECT_EQ(wrapped("更改颜色。", 160), "更改|颜色。");
}

TEST_F(LabelTest, JapaneseBreaksBetweenPhrasesWhereItCan) {
    // Seven characters fit into 300, but the phrase ends after six, so the line breaks there.
    // Without the language, the last check of this test fills all seven.
    EXPECT_EQ(wrapped("見習い勇者のマント", 300, "ja"), "見習い勇者の|マント");
    EXPECT_EQ(wrapped("アクセサリを生成します", 400, "ja"), "アクセサリを|生成します");
    EXPECT_EQ(wrapped("報酬まであと2秒", 280, "ja"), "報酬まであと|2秒");
    EXPECT_EQ(wrapped("「強化石」を獲得", 280, "ja"), "「強化石」を|獲得");
    // A phrase wider than the line breaks inside, as a last resort that cuts no word.
    EXPECT_EQ(wrapped("アダマンタイト", 200, "ja"), "アダマンタ|イト");
    engine::text::Layout layout;
    layout.update("アダマンタイト", true, {.fontSize = 40, .autoSize = false, .language = "ja"},
                  {{}, {200, 200}});
    // Breaking inside a phrase does not count as overflowing, unlike cutting a word. Automatic
    // sizing would otherwise see a reason to shrink.
    EXPECT_FALSE(layout.overflows());
    // Other languages that write in these characters keep breaking between any two.
    EXPECT_EQ(wrapped("見習い勇者のマント", 300), "見習い勇者のマ|ント");
}

TEST_F(LabelTest, ASoftHyphenSplitsAWordAndShowsOnlyWhereItDoes) {
    const std::string word = "Abenteurer\u00ADschuhe";
    const float split = widthOf("Abenteurer-");
    EXPECT_EQ(wrapped(word, split), "Abenteurer\u00AD|schuhe");
    // The hyphen needs room of its own, or the line breaks at an earlier chance.
    EXPECT_EQ(wrapped("Ab " + word, widthOf("Ab Abenteurer")), "Ab |Abenteurer\u00AD|schuhe");

    draw(make(word));
    const std::size_t whole = batcher.vertices().size();
    // The unused soft hyphen adds no vertices: 16 letters make 64.
    EXPECT_EQ(whole, 4 * std::string_view("Abenteurerschuhe").size());
    EXPECT_NEAR(make(word).renderedSize().x, widthOf("Abenteurerschuhe"), 1);

    Label& broken = make(word, {split, 0});
    EXPECT_EQ(broken.lineCount(), 2);
    EXPECT_NEAR(broken.renderedSize().x, split, 0.01);
    // Measuring it unwrapped leaves the placed lines as they were.
    EXPECT_GT(broken.preferredWidth(), split);
    draw(broken);
    // Four more vertices are the one hyphen now visible at the break.
    EXPECT_EQ(batcher.vertices().size(), whole + 4);
}

TEST_F(LabelTest, OneLineFitsAndCentresAlikeInEveryScript) {
    for (const char* text : {"Sword", "Меч", "Kılıç", "剣", "검", "★ → ×"}) {
        const Label& label = make(text, {300, 40});
        EXPECT_FALSE(label.overflows()) << text;
        // The line height is 1.2 times the font size, 48, whichever script supplies the glyphs, so
        // labels do not shift when the language changes.
        EXPECT_NEAR(label.renderedSize().y, 48, 0.01) << text;
        EXPECT_NEAR(engine::length(label.renderedRect().center()), 0, 0.01) << text;
    }
}

TEST_F(LabelTest, AutoSizeShrinksRatherThanCutAWordAndGrowsBack) {
    const float width = widthOf("Schwertmeister");
    // At three quarters of the width the word fits at three quarters of the size, 40 * 0.75 = 30.
    // Until automatic sizing is on, the word has to be cut, which counts as overflow.
    Label& label = make("Schwertmeister", {width * 0.75f, 400});
    EXPECT_TRUE(label.overflows());

    label.style.autoSize = true;
    EXPECT_FALSE(label.overflows());
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_NEAR(label.renderedFontSize(), 30, 0.3);
    // The preferred width is measured at the full font size, not the shrunk one. That is why
    // setting it as the width further down brings the size back to 40.
    EXPECT_NEAR(label.preferredWidth(), width, 0.01);

    // The lower limit wins over fitting: 30 would be needed, so the text stays at 35 and
    // overflows.
    label.style.minFontSize = 35;
    EXPECT_TRUE(label.overflows());
    EXPECT_FLOAT_EQ(label.renderedFontSize(), 35);

    label.node().setSizeDelta({label.preferredWidth(), 400});
    EXPECT_EQ(label.renderedFontSize(), 40);
}

TEST_F(LabelTest, SpacingAndLineTagsMoveWhatTheySay) {
    // Expected sizes come from 40 by 48 per character. A trailing space adds no width, and letter
    // spacing counts only between characters: 40 + 20 + 40 = 100. A line takes the height of its
    // own size, so 48 + 24 = 72 for a half-sized second line. A 10% indent is 20 of the 200 and
    // applies to wrapped lines too, while a line indent moves just the first.
    const std::pair<const char*, Vec2> cases[] = {
        {"剣剣 ", {80, 48}},
        {"<cspace=0.5em>剣剣", {100, 48}},
        {"剣<size=50%>剣\n剣", {60, 72}},
        {"剣\n<size=25%>\n</size>剣", {40, 108}},
        {"<line-height=25>\n剣", {40, 73}},
        {"<line-height=50%>剣\n剣", {40, 72}},
        {"剣\n<indent=10%>剣剣剣剣剣", {180, 144}},
        {"<line-indent=10%>剣剣剣剣剣剣剣剣剣", {200, 96}},
    };
    for (const auto& [markup, size] : cases) {
        const Vec2 rendered = make(markup, {200, 0}).renderedSize();
        EXPECT_NEAR(rendered.x, size.x, 0.01) << markup;
        EXPECT_NEAR(rendered.y, size.y, 0.01) << markup;
    }
}

TEST_F(LabelTest, AlignsEachLineWithinTheMargins) {
    Label& label = make("剣\n<align=\"right\">剣</align>\n剣", {200, 300});
    label.style.align = Align::Left;
    label.style.verticalAlign = engine::VerticalAlign::Top;
    label.style.margins = {10, 20, 30, 0};
    // The rectangle runs from -100 to 100, and the margins narrow it to -90 to 70. The
    // right-aligned character is 40 wide and so starts at 30. Caret indices count the line feeds,
    // which makes the three lines begin at 0, 2 and 4.
    EXPECT_FLOAT_EQ(label.caretX(0), -90);
    EXPECT_FLOAT_EQ(label.caretX(2), 30);
    EXPECT_FLOAT_EQ(label.caretX(4), -90);
    EXPECT_FLOAT_EQ(label.renderedRect().max.y, 130);
}

TEST_F(LabelTest, TransparentTextKeepsItsRoomAndKerningButIsNeitherDrawnNorRead) {
    Label& label = make("A<alpha=#00>VA");
    // The transparent letters are still measured together with the visible one. The next check
    // proves that kerning really narrows "AVA", without which the equality would say little.
    EXPECT_EQ(label.renderedSize().x, widthOf("AVA"));
    EXPECT_LT(widthOf("AVA"), 2 * widthOf("A") + widthOf("V"));
    EXPECT_EQ(label.plainText(), "A");
    draw(label);
    EXPECT_EQ(batcher.vertices().size(), 4U);
}

TEST_F(LabelTest, FollowsTheLanguageUnlessItHasItsOwn) {
    // The texture position of the first vertex tells which glyph was used. The same code point has
    // a different shape in Japanese and in Chinese.
    const auto glyphOf = [this](Label& label) {
        draw(label);
        return batcher.vertices().at(0).uv;
    };
    Label& following = make("直");
    Label& japanese = make("直");
    japanese.style.language = "ja";
    const Vec2 before = glyphOf(following);

    engine::text::setLanguage("zh-CN");
    EXPECT_NE(glyphOf(following), before);
    EXPECT_EQ(glyphOf(japanese), before);
    // The language is shared by all labels, so it is set back for the tests that follow.
    engine::text::setLanguage("en");
}

TEST_F(LabelTest, AnAnimatedScaleUsesOnlyAFewBitmaps) {
    Label& label = make("8");
    std::set<std::pair<float, float>> bitmaps;
    // Scales run from 0.01 to 10. Distinct texture positions count the bitmaps: too few would mean
    // blurred text, too many would rasterise anew during an animation.
    for (int step = 1; step <= 1000; ++step) {
        draw(label, static_cast<float>(step) / 100);
        const Vec2 uv = batcher.vertices().at(0).uv;
        bitmaps.emplace(uv.x, uv.y);
    }
    EXPECT_GT(bitmaps.size(), 3U);
    EXPECT_LT(bitmaps.size(), 10U);
}

TEST_F(LabelTest, ReadiedTextsShowWithoutRasterisingAgain) {
    Label& label = make("");
    label.outlineWidth = 0.1f;
    label.readyGlyphs("Kritisch!\n<size=50%>0123456789</size>\n剣");
    // Readying only queues the texts. They are rasterised by the next draw, at its scale and with
    // the outline set before, which is why the count rises although the label is empty.
    const auto before = engine::text::rasterizedCount();
    draw(label, 2.9f);
    const auto readied = engine::text::rasterizedCount();
    EXPECT_GT(readied, before);

    // These texts use just the readied characters at the readied sizes. The digits were readied at
    // 50% and are shown at 50%.
    for (const char* shown : {"Kritisch!", "<size=50%>2048</size>", "剣 <size=50%>1</size>", ""}) {
        label.setText(shown);
        draw(label, 2.9f);
        EXPECT_EQ(engine::text::rasterizedCount(), readied) << shown;
    }
}

// The battle log readies the same lines at every battle, and nothing draws it when the game runs blind.
TEST_F(LabelTest, TextsReadiedAgainBeforeADrawAreKeptOnce) {
    if (!kHeapIsMeasured) GTEST_SKIP() << "the heap is not measured under the sanitizer";
    Label& label = make("");
    label.readyGlyphs("Kritisch!\n剣");
    // Measured after the first call, so its own storage is not counted. Two thousand further calls
    // may add less than 100.
    const std::size_t before = engine::heapMemory().used;
    for (int battle = 0; battle < 1000; ++battle) {
        label.readyGlyphs("Kritisch!\n剣");
        label.readyGlyphs("剣");
    }
    EXPECT_LT(engine::heapMemory().used, before + 100);
}

// A route map has hundreds of icons, and those out of sight give back their texts' room.
TEST_F(LabelTest, AReleasedLayoutGivesBackItsRoomAndComesBackTheSame) {
    Label& label = make("<size=80%>Clear count</size> 12\n<color=#FF0000>Bonus</color>", {300, 0});
    const Vec2 size = label.renderedSize();
    const std::string plain = label.plainText();
    const std::size_t laidOut = engine::heapMemory().used;
    label.releaseLayout();
    if (kHeapIsMeasured) {
        EXPECT_LT(engine::heapMemory().used + 2000, laidOut);
    }
    // Asking for the size is enough to lay the text out again, with nothing to call first.
    EXPECT_EQ(label.renderedSize(), size);
    EXPECT_EQ(label.plainText(), plain);
}

TEST_F(LabelTest, RecordsACharacterThatNoFaceHas) {
    EXPECT_TRUE(engine::text::hasAllGlyphs("ğİış 剣 검 ★→×−\n", "ja"));
    // No face has this code point, yet it takes up room when measured. It is met more than once
    // here but recorded a single time.
    EXPECT_FALSE(engine::text::hasAllGlyphs("a\U0010FFF0", "en"));
    EXPECT_GT(widthOf("\U0010FFF0"), 0);
    EXPECT_EQ(std::ranges::count(engine::log::missing(), "glyph:U+10FFF0"), 1);
}

} // namespace
