// The kinds of text. Every one shrinks to fit its box, so that all languages share one layout.
// Vary one by chaining: kBody.sized(26).centered().colored(kLilac).
#pragma once

#include "engine/text/style.h"
#include "theme/palette.h"

namespace engine {
class Label;
}

namespace theme {

struct Text {
    float size = 30; // the largest
    Color color = kCream;
    engine::Align align = engine::Align::Left;
    engine::VerticalAlign verticalAlign = engine::VerticalAlign::Middle;
    bool wrap = true;
    bool outline = false;

private:
    // Defined ahead of its callers: clang cannot evaluate it in the constants below otherwise.
    template <class T>
    constexpr Text with(T Text::*field, T value) const {
        Text changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr Text sized(float largest) const { return with(&Text::size, largest); }
    constexpr Text colored(Color tint) const { return with(&Text::color, tint); }
    constexpr Text alignedLeft() const { return with(&Text::align, engine::Align::Left); }
    constexpr Text centered() const { return with(&Text::align, engine::Align::Center); }
    constexpr Text alignedRight() const { return with(&Text::align, engine::Align::Right); }
    constexpr Text atTop() const { return with(&Text::verticalAlign, engine::VerticalAlign::Top); }
    constexpr Text atBottom() const { return with(&Text::verticalAlign, engine::VerticalAlign::Bottom); }
    // Breaks only where the text itself does.
    constexpr Text unwrapped() const { return with(&Text::wrap, false); }
    // With an ink outline, for text over pictures.
    constexpr Text outlined() const { return with(&Text::outline, true); }

    void applyTo(engine::Label& label) const;
};

// A line or two, on the left and in the middle of its box.
inline constexpr Text kBody;
// Running text, from the top left.
inline constexpr Text kParagraph = kBody.atTop();
// An aside.
inline constexpr Text kNote = kBody.sized(26).colored(kLilac);
// A window's title, and a heading inside it.
inline constexpr Text kTitle = kBody.sized(42).colored(kGold).centered();
inline constexpr Text kHeading = kBody.sized(32).colored(kGold);
// A number at the right of its row.
inline constexpr Text kValue = kBody.sized(34).alignedRight().unwrapped();
// On a button, a bar or a badge, or over the game.
inline constexpr Text kCaption = kBody.sized(34).centered().outlined();

} // namespace theme
