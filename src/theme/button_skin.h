// What a button looks like. The game's logic says what state a button is in by tinting its face (see
// palette.h), but a tint can only darken. So the face is never drawn, and the skin shows the picture for
// the face's colour instead: the button's own tone, the selected look, or grey. Any other colour tints it.
#pragma once

#include "theme/pieces.h"

namespace theme {

enum class Tone {
    Blue,   // an ordinary button
    Gold,   // the main action; one to a window
    Violet, // a quiet button, or a tab
    Cell,   // a flat tile that holds an item
    Bare,   // no picture: the button is whatever is put on it
};

class ButtonSkin : public engine::Component {
public:
    // Builds the pictures below its node, which is the button's.
    ButtonSkin(const engine::Graphic& face, Tone initialTone);

    Tone tone;
    bool pressed = false;

    // The parent for the caption and icons, which move with the button's top when it is pressed.
    Node& content() const { return top_.node(); }

    void onEnable() override { show(); }
    void onAfterFrame() override { show(); }

private:
    enum class State { Touchable, Selected, Disabled };

    State state() const;
    void show();
    void choosePicture(State state);
    void sink(bool down);

    const engine::Graphic& face_;
    Image& base_;
    Image& top_;

    // What is showing, so that a frame in which nothing changed costs three comparisons.
    Color shownColor_ = engine::kClear;
    Tone shownTone_ = Tone::Bare;
    bool shownPressed_ = true;
};

} // namespace theme
