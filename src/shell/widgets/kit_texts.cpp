/*
 * Builds the labelled pieces of the interface and keeps their texts in the current language. Texts
 * travel as Words, functions that look the string up anew at each call, so a change of language
 * needs no new label. The builders pass them through label to say, which attaches a component that
 * compares languages after each frame and rewrites the text when they differ.
 */
#include "data/localize.h"
#include "shell/widgets/kit.h"

namespace kit {
namespace {

// Keeps a label in the current language, until someone else writes to it.
class Translated : public engine::Component {
public:
    // The text found here counts as its own, so the first write may replace it.
    Translated(GlyphTextCvsW& label, const Words& words)
        : label_(label), words_(words), written_(label.text()) {}

    void onEnable() override { write(); }
    void onAfterFrame() override {
        if (language_ != L::GetContry()) write();
    }

private:
    void write() {
        language_ = L::GetContry();
        // The language is noted before this test, so a label that someone else has written to is
        // not tried again each frame. It stays untouched as long as its text differs from the last
        // one written here.
        if (language_ == L::E::None || label_.text() != written_) return;
        written_ = words_();
        label_.setText(written_);
    }

    GlyphTextCvsW& label_;
    Words words_;
    std::string written_;
    L::E language_ = L::E::None;
};

} // namespace

Words mainText(std::string_view key) {
    // The key is copied because the function may outlive the characters that the view points to.
    return [kept = std::string(key)] { return L::Main(kept); };
}

Words buttonText(std::string_view key) {
    return [kept = std::string(key)] { return L::Button(kept); };
}

void say(GlyphTextCvsW& label, const Words& words) {
    if (words) label.node().add<Translated>(label, words);
}

GlyphTextCvsW& label(Node& parent, const Box& box, const Text& kind, const Words& words) {
    auto& made = area(parent, "Label", box).add<GlyphTextCvsW>();
    kind.applyTo(made);
    say(made, words);
    return made;
}

GlyphTextCvsW& heading(Node& parent, const Box& box, const Words& words) {
    GlyphTextCvsW& made = label(parent, box, kHeading, words);
    made.style.margins = {4, 0, 4, 6};
    sliced(made.node(), acrossBottom(0, 2), "ui/fill", kGold.withAlpha(0.22f));
    return made;
}

GlyphTextCvsW& counter(Node& parent, const Box& box, std::string_view picture) {
    Node& capsule = pill(parent, box).node();
    // The picture ends at 12 + 44 = 56, and the number's box starts at 62.
    icon(capsule, left(12, 44, 44), picture);
    return label(capsule, fill(62, 4, 22, 4), kValue.sized(32));
}

GlyphTextCvsW& badge(Node& parent, const Box& box, Color color, const Words& words) {
    Node& tag = sliced(parent, box, "ui/badge", color).node();
    return label(tag, fill(10, 3, 10, 3), kCaption.sized(24).unwrapped(), words);
}

GlyphTextCvsW& cover(Node& parent, const Words& words) {
    Node& veil = sliced(parent, fill(1), "ui/round", kInk.withAlpha(0.82f)).node();
    return label(veil, fill(10), kCaption.sized(30).colored(kLilac), words);
}

StatRow statRow(Node& parent, const Box& box, const Words& name, float valueShare) {
    Node& root = strip(parent, box).node();
    Box nameBox = fill(24, 4, 8, 4);
    Box valueBox = fill(0, 4, 24, 4);
    // Both boxes meet at one anchor: a valueShare of 0.3 puts it at 0.7, leaving the name the left
    // 70 percent.
    nameBox.anchorMax.x = valueBox.anchorMin.x = 1 - valueShare;
    return {root, label(root, nameBox, kBody, name), label(root, valueBox, kValue)};
}

Gauge gauge(Node& parent, const Box& box, Color color) {
    Image& filling = bar(parent, box, color);
    // The text hangs on the filling's parent, so resizing the filling does not squeeze it.
    Node& root = *filling.node().parent();
    return {root, filling, label(root, fill(12, 0, 12, 0), kCaption.sized(28).unwrapped())};
}

} // namespace kit
