/*
 * Edits one line of text and shows it with a caret. text_ holds what is settled, composing_ what
 * an input method is still working on, and caret_ a place in text_ counted in code points, while
 * the string itself is cut in bytes. Edits change only these, and refresh() then derives the
 * label, both marks and the scrolling from them. At most one field has the focus, through the
 * shared focused_.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kStrokeWidth = 3;
constexpr float kCaretEms = 1.1f;
constexpr float kBlinkPeriod = 1;
constexpr float kPlaceholderAlpha = 0.45f;

Image& addMark(Node& parent, std::string_view name) {
    auto& mark = parent.addChild(name).add<Image>();
    mark.touchable = false;
    return mark;
}

} // namespace

TextField::TextField(float padding) : view_(&node().addChild("View").stretch(padding, 0, padding, 0)) {
    // Gives a press something to hit, as labels are not touchable by themselves. The event then
    // climbs to this node.
    node().addChild("TouchArea").stretch().add<Graphic>();
    view_->add<Clip>();

    placeholder_ = &view_->addChild("Placeholder").stretch().add<Label>();
    placeholder_->style.align = Align::Left;
    placeholder_->color.a = kPlaceholderAlpha;

    // With no size it has no limit: it runs on from its node, which scrolls.
    label_ = &view_->addChild("Text").place(anchor::kLeft, {}, {}).add<Label>();
    label_->style.align = Align::Left;
    // Typed angle brackets must stay plain letters, or the label's code points would no longer
    // match caret_.
    label_->style.richText = false;

    caretMark_ = &addMark(label_->node(), "Caret");
    underline_ = &addMark(label_->node(), "Underline");
    refresh();
}

TextField::~TextField() {
    // Another field may hold the focus, and its text input must not be switched off from here.
    if (!focused()) return;
    focused_ = nullptr;
    input::setWantsText(false);
}

void TextField::setText(std::string_view text) {
    const std::string replacement(text); // `text` may be our own
    text_.clear();
    composing_.clear();
    caret_ = 0;
    // Goes through insert(), so the character limit applies here too and the caret ends behind the
    // text.
    insert(replacement);
    refresh();
}

void TextField::focus() {
    // The former field goes first: its blur() switches text input off, which would undo the call
    // below if it came later.
    if (focused_ && !focused()) focused_->blur();
    focused_ = this;
    blinkTime_ = 0;
    input::setWantsText(true);
    refresh();
}

void TextField::blur() {
    if (!focused()) return;
    focused_ = nullptr;
    composing_.clear();
    input::setWantsText(false);
    refresh();
}

void TextField::onPointerDown() {
    // In this order, since taking the focus scrolls to the caret.
    moveCaretToPointer();
    focus();
}

void TextField::moveCaretToPointer() {
    const Camera* camera = Camera::showing(node().layer());
    if (!camera || !composing_.empty()) return;

    const float x =
        label_->node().toWorld().inverse().point(camera->screenToWorld(input::pointerPosition())).x;
    const std::size_t length = countCodePoints(text_);
    caret_ = 0;
    // Stops at the first character whose middle is not left of the pointer. With characters
    // starting at 0 and 20 and the end at 40, an x of 25 is past 10 but not past 30, so the caret
    // goes to 1.
    while (caret_ < length && x > (label_->caretX(caret_) + label_->caretX(caret_ + 1)) / 2)
        ++caret_;
}

void TextField::onFrame() {
    if (!focused()) return;
    if (input::pointerWentDown() && pointerTargetAt(input::pointerPosition()) != &node()) blur();

    blinkTime_ += deltaTime();
    for (const input::Edit& edit : input::edits()) {
        // Enter, or a handler of onValueChanged, may have taken the focus away; the edits left
        // over are then dropped.
        if (!focused()) break;
        const std::size_t sizeBefore = text_.size();
        blinkTime_ = 0;
        apply(edit);
        // Comparing sizes is enough, because one edit either adds or removes but never both. A
        // Backspace at the start reports nothing.
        if (text_.size() != sizeBefore) onValueChanged(text_);
    }
    refresh();
}

void TextField::apply(const input::Edit& edit) {
    using Kind = input::Edit::Kind;
    // While an input method is at work, the editing keys are its own.
    if (!composing_.empty() && edit.kind != Kind::Insert && edit.kind != Kind::Compose) return;

    switch (edit.kind) {
    case Kind::Insert:
        composing_.clear();
        insert(edit.text);
        break;
    case Kind::Compose: composing_ = edit.text; break;
    case Kind::Backspace:
        // The caret steps back first, so that its new place is the index of the character to
        // erase.
        if (caret_ > 0) erase(--caret_);
        break;
    case Kind::Delete: erase(caret_); break;
    // caret_ is unsigned: at 0 this subtracts 0 instead of wrapping round.
    case Kind::Left: caret_ -= std::min<std::size_t>(caret_, 1); break;
    case Kind::Right: caret_ = std::min(caret_ + 1, countCodePoints(text_)); break;
    case Kind::Home: caret_ = 0; break;
    case Kind::End: caret_ = countCodePoints(text_); break;
    case Kind::Enter: blur(); break;
    }
}

void TextField::insert(std::string_view typed) {
    std::string accepted;
    std::size_t count = 0;
    const std::size_t length = countCodePoints(text_);
    // count grows only for characters that were taken. With a limit of 5 and 3 characters present,
    // typing 4 takes 2 and moves the caret by 2.
    for (std::size_t offset = 0; offset < typed.size(); ++count) {
        if (characterLimit > 0 && length + count >= characterLimit) break;
        // A pasted line break or tab becomes a space.
        appendCodePoint(accepted, std::max(nextCodePoint(typed, offset), U' '));
    }
    text_.insert(offsetOf(caret_), accepted);
    caret_ += count;
}

// Removes all bytes of one code point: in "aé", index 1 covers bytes 1 and 2.
void TextField::erase(std::size_t index) {
    text_.erase(offsetOf(index), offsetOf(index + 1) - offsetOf(index));
}

std::size_t TextField::offsetOf(std::size_t index) const {
    return firstCodePoints(text_, index).size();
}

void TextField::refresh() {
    // The unfinished text is shown at the caret without entering text_. With "ab", the caret at 1
    // and "xy" being composed, the label shows "axyb", the underline runs from place 1 to 3 and
    // the caret stands at 3.
    label_->setText(std::string(text_).insert(offsetOf(caret_), composing_));
    placeholder_->setEnabled(label_->text().empty());

    const float em = label_->style.fontSize;
    const float composedFrom = label_->caretX(caret_);
    const float caretAt = label_->caretX(caret_ + countCodePoints(composing_));
    caretMark_->node().place(anchor::kLeft, {caretAt, 0}, {kStrokeWidth, em * kCaretEms});
    // Shown for the first half of each period. Since an edit sets blinkTime_ to 0, the caret is
    // visible right after typing.
    caretMark_->setEnabled(focused() && std::fmod(blinkTime_, kBlinkPeriod) < kBlinkPeriod / 2);
    underline_->node().place(anchor::kLeft, {composedFrom, -em * kCaretEms / 2},
                             {caretAt - composedFrom, kStrokeWidth});
    underline_->setEnabled(!composing_.empty());
    caretMark_->color = underline_->color = label_->color;

    // As little scrolling as keeps the caret in view and leaves no gap after the text.
    const float room = std::max(view_->size().x - kStrokeWidth, 0.0f);
    const float end = label_->caretX(countCodePoints(label_->text()));
    // With room for 100, a text 250 long and the caret at 180, a scroll of 0 becomes 80. If the
    // text then shrinks to 150 with the caret at its end, 80 becomes 50.
    scroll_ = std::min(std::clamp(scroll_, caretAt - room, caretAt), end - room);
    // A text shorter than the room gives a negative value above, and a field without the focus
    // shows its beginning.
    scroll_ = focused() ? std::max(scroll_, 0.0f) : 0;
    label_->node().setAnchoredPosition({-scroll_, 0});
}

} // namespace engine
