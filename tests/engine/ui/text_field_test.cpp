/*
 * Sends presses and edits through the input feed, as a device would, and checks what the field
 * stores, shows and reports. The field takes edits only while it has the focus, gained by a press
 * or by focus(). Each helper runs frames after feeding, since input takes effect in a frame.
 * Reported changes collect in a list.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "support/world_test.h"

namespace {

using Kind = engine::input::Edit::Kind;
namespace feed = engine::input::feed;

class TextFieldTest : public WorldTest {
protected:
    // Member initialisers run before this body, so the field already exists when the camera and
    // canvas are added, and the list is ready for the callback.
    TextFieldTest() {
        root.addChild("Camera").add<engine::Camera>();
        root.add<engine::Canvas>();
        field.onValueChanged = [this](const std::string& text) { changes.push_back(text); };
        runFrames(1);
    }

    void tap(engine::Vec2 point) {
        feed::press(point);
        feed::release(point);
        runFrames(3);
    }
    void edit(Kind kind, std::string_view text = {}) {
        feed::edit(kind, text);
        runFrames(1);
    }

    engine::TextField& field =
        root.addChild("Field").place(engine::anchor::kCenter, {}, {300, 80}).add<engine::TextField>();
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, TakesTextOnlyBetweenAPressOnItAndOneElsewhere) {
    edit(Kind::Insert, "a");
    EXPECT_TRUE(field.placeholder().enabled());
    tap({0.5f, 0.5f});
    EXPECT_TRUE(engine::input::wantsText());
    // Typed text that looks like markup must appear letter by letter instead of being read as a
    // tag.
    edit(Kind::Insert, "<size=9>");
    tap({0.5f, 0.9f});
    edit(Kind::Insert, "c");

    EXPECT_EQ(field.label().plainText(), "<size=9>");
    EXPECT_FALSE(field.placeholder().enabled());
    EXPECT_FALSE(engine::input::wantsText());

    field.focus();
    // Hiding a focused field has to give up the request for text, or a keyboard would stay open
    // for nothing.
    field.node().setActive(false);
    EXPECT_FALSE(engine::input::wantsText());
}

TEST_F(TextFieldTest, EditsByCodePointUpToTheLimit) {
    field.characterLimit = 4;
    field.focus();
    edit(Kind::Backspace);
    // Five code points meet a limit of 4: the line feed becomes a space and the last character is
    // dropped. The "x", and the deletions with nothing to delete, change nothing and report
    // nothing, so only three changes are listed.
    edit(Kind::Insert, "剣\nとé盾");
    edit(Kind::Insert, "x");
    edit(Kind::Delete);
    edit(Kind::Left);
    edit(Kind::Backspace);
    edit(Kind::Home);
    edit(Kind::Delete);
    EXPECT_EQ(changes, (std::vector<std::string>{"剣 とé", "剣 é", " é"}));
}

TEST_F(TextFieldTest, ShowsAnUnfinishedWordButKeepsItOutOfTheText) {
    field.setText("ab");
    field.focus();
    edit(Kind::Left);
    // The unfinished word appears at the caret, between "a" and "b". While it is there, Backspace
    // must not remove the "a", and the final insert takes its place.
    edit(Kind::Compose, "けん");
    edit(Kind::Backspace);
    EXPECT_EQ(field.label().text(), "aけんb");
    EXPECT_EQ(field.text(), "ab");
    edit(Kind::Insert, "剣");
    EXPECT_EQ(field.label().text(), "a剣b");
}

TEST_F(TextFieldTest, APressPlacesTheCaretAndALongTextScrollsToIt) {
    field.setText("一二三四五六七八九十");
    tap({0.5f, 0.5f});
    edit(Kind::Insert, "|");
    EXPECT_EQ(field.text(), "一二三四|五六七八九十");

    edit(Kind::End);
    // The field reaches 150 to either side. The text is longer, so it scrolls until the caret at
    // its end lies just inside the right edge.
    EXPECT_NEAR(field.node().find("Caret")->worldPosition().x, 127, 1);
}

} // namespace
