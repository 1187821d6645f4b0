/*
 * Reads a button's state from the colour of its undrawn face and mirrors it on two pictures, a
 * base and a top that can sink onto it. The check runs on enabling and after each frame, and does
 * its work only if the face's colour, the tone or the press has changed. State then decides the
 * picture, the position and the tint, in that order.
 */
#include "theme/button_skin.h"

#include <algorithm>

namespace theme {
namespace {

// How far the top stands above its base.
constexpr float kTravel = 7;
constexpr float kPressedScale = 0.94f;
constexpr Color kPressedShade = Color::grey(0.86f);

bool isRaised(Tone tone) {
    return tone != Tone::Cell && tone != Tone::Bare;
}

// The tint that would turn a touchable face into this one.
Color relativeToTouchable(Color face) {
    // The touchable colour itself becomes white, which leaves the picture untinted. Brighter
    // channels are capped at 1.
    return {std::min(1.0f, face.r / kTouchableFace.r), std::min(1.0f, face.g / kTouchableFace.g),
            std::min(1.0f, face.b / kTouchableFace.b), face.a};
}

const char* restingPicture(Tone tone) {
    switch (tone) {
    case Tone::Gold: return "ui/button_gold";
    case Tone::Violet: return "ui/button_violet";
    default: return "ui/button_blue";
    }
}

} // namespace

// The base is made before the top, so the top covers it. The initial shownPressed_ differs from
// `pressed`, so this first show() is not skipped.
ButtonSkin::ButtonSkin(const engine::Graphic& face, Tone initialTone)
    : tone(initialTone), face_(face), base_(sliced(node(), fill(0, kTravel, 0, 0), "ui/button_base")),
      top_(sliced(node(), fill(), "ui/button_blue")) {
    show();
}

ButtonSkin::State ButtonSkin::state() const {
    // Alpha is left out, so a fading button keeps its state.
    const Color face = face_.color.withAlpha(1);
    // Pure white is not grey: it fails this test and the highlight test, and counts as touchable.
    if (face.r == face.g && face.g == face.b && face.r < 1) return State::Disabled;
    const bool highlighted =
        face.r == 1 && face.g > kTouchableFace.g && face.b > kTouchableFace.b && face.b < 1;
    return face == kSelectedFace || highlighted ? State::Selected : State::Touchable;
}

void ButtonSkin::show() {
    if (face_.color == shownColor_ && tone == shownTone_ && pressed == shownPressed_) return;
    shownColor_ = face_.color;
    shownTone_ = tone;
    shownPressed_ = pressed;

    const State now = state();
    choosePicture(now);
    // A selected raised button stays down without being pressed; a flat one changes only its
    // picture.
    sink(pressed || (now == State::Selected && isRaised(tone)));
    top_.color =
        now == State::Touchable ? relativeToTouchable(face_.color) : engine::kWhite.withAlpha(face_.color.a);
    if (pressed && isRaised(tone)) top_.color = top_.color * kPressedShade;
    base_.color.a = face_.color.a;
}

void ButtonSkin::choosePicture(State state) {
    const bool flat = tone == Tone::Cell;
    const char* name = flat ? (pressed ? "ui/cell_pressed" : "ui/cell") : restingPicture(tone);
    if (state == State::Selected) name = flat ? "ui/cell_selected" : "ui/button_selected";
    if (state == State::Disabled) name = flat ? "ui/cell_disabled" : "ui/button_grey";
    top_.sprite = engine::sprite(name);
    // A bare button hides the image but keeps its node, which still holds the content.
    top_.setEnabled(tone != Tone::Bare);
    base_.setEnabled(isRaised(tone));
}

void ButtonSkin::sink(bool down) {
    const bool raised = isRaised(tone);
    const float drop = down ? kTravel - 1 : 0;
    (raised ? fill(0, drop, 0, kTravel - drop) : fill()).applyTo(content());
    content().setScale(down && !raised ? kPressedScale : 1);
}

} // namespace theme
