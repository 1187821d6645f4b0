/*
 * Each button here starts as a blankButton, which joins the face, the skin and the press signal,
 * and then gets its caption or picture. Those go on content(), so that they move with the button
 * when it is pressed.
 */
#include "shell/widgets/kit.h"

#include <algorithm>

namespace kit {
namespace {

constexpr float kSmallestTarget = 96;

ButtonW& blankButton(Node& parent, std::string_view name, const Box& box, Tone tone) {
    Node& node = area(parent, name, box);
    auto& made = node.add<ButtonW>();
    // The face has to exist before the skin, which is built on it.
    made.image = &node.add<engine::Graphic>();
    made.image->color = theme::kTouchableFace;
    made.skin = &node.add<theme::ButtonSkin>(*made.image, tone);
    // Presses reach the skin through this callback alone, so replacing it would stop the pressed
    // look.
    made.onPressedChanged = [skin = made.skin](bool pressed) { skin->pressed = pressed; };
    return made;
}

} // namespace

ButtonW& button(Node& parent, std::string_view name, const Box& box, Tone tone, const Words& caption) {
    ButtonW& made = blankButton(parent, name, box, tone);
    made.buttonTextGTX = &label(made.content(), fill(16, 8, 16, 9), kCaption, caption);
    return made;
}

ButtonW& pictureButton(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                       Tone tone, const Words& caption) {
    constexpr float kPictureSize = 56;
    ButtonW& made = button(parent, name, box, tone, caption);
    icon(made.content(), left(kGap, kPictureSize, kPictureSize), picture);
    // The margin of 60 counts from the label's own box, which already starts 16 in, so the caption
    // begins 76 from the left and clears the picture.
    made.buttonTextGTX->style.margins.left = kPictureSize + 4;
    return made;
}

ButtonW& iconButton(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                    Tone tone) {
    ButtonW& made = blankButton(parent, name, box, tone);
    icon(made.content(), fill(tone == Tone::Bare ? 0 : 14), picture);
    const Vec2 size = made.node().size();
    // The shorter side decides. A button of 64 by 80 lacks 32, so it gets 16 on every side and can
    // be touched over 96 by 112.
    const float shortfall = kSmallestTarget - std::min(size.x, size.y);
    if (shortfall > 0) widenHitArea(made, shortfall / 2);
    return made;
}

ButtonW& tab(Node& parent, std::string_view name, const Box& box, const Words& caption) {
    return button(parent, name, box, Tone::Violet, caption);
}

void widenHitArea(ButtonW& button, float margin) {
    // A negative inset makes the area larger than the button. Setting haniExt here also spares the
    // search in findHitArea.
    button.haniExt = &area(button.node(), "HitArea", fill(-margin)).add<InvisibleGraphicButtonExt>();
}

ItemFace itemFace(Node& parent) {
    // Braces are evaluated from left to right, so the star and the text are made after the icon
    // and drawn over it.
    return {icon(parent, fill(18, 14, 18, 22)), icon(parent, topLeft(6, 6, 40, 40)),
            label(parent, acrossBottom(7, 36, 10), kCaption.sized(28).unwrapped())};
}

ItemCell itemCell(Node& parent, std::string_view name, const Box& box) {
    ButtonW& made = blankButton(parent, name, box, Tone::Cell);
    const ItemFace face = itemFace(made.content());
    // `face` is local, but its members are references, so this is the address of the label itself.
    // As the caption, it is dimmed and recoloured with the button's state.
    made.buttonTextGTX = &face.text;
    return {face, made};
}

} // namespace kit
