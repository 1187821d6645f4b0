// The game's button. kit::button builds one, and ButtonFuncCommonMana (button_look.h) sets its state.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

class GlyphTextCvsW;

namespace theme {
class ButtonSkin;
}

// Draws nothing, and widens the area in which its button can be touched.
class InvisibleGraphicButtonExt : public engine::Graphic {};

class ButtonW : public engine::Button {
public:
    // The face, which takes the touches. Its colour is the button's state, which the skin draws.
    engine::Graphic* image = nullptr;
    theme::ButtonSkin* skin = nullptr;
    // The caption; null on a button that has none.
    GlyphTextCvsW* buttonTextGTX = nullptr;
    // Left unset, it is looked for among the children, once.
    InvisibleGraphicButtonExt* haniExt = nullptr;

    // Takes touches, and lets them pass through.
    void onTuch() { setTouchable(true); }
    void offTuch() { setTouchable(false); }

    // The parent for anything that should move with the button when it is pressed.
    engine::Node& content() const;

    void onStart() override { findHitArea(); }

private:
    void setTouchable(bool touchable);
    void findHitArea();

    bool isInitHaniExt_ = false;
};
