// Makes a node and the graphics below it a button. How it looks, pressed or not, is the theme's business.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Button : public Component, public PointerListener {
public:
    Action onClick;
    Callback<void(bool pressed)> onPressedChanged;
    // When false it still swallows a touch, but does nothing with it.
    bool interactable = true;

    void onPointerDown() override { setPressed(interactable); }
    void onPointerClick() override {
        if (interactable) onClick();
    }
    void onPointerExit() override { setPressed(false); }
    void onDisable() override { setPressed(false); }

private:
    void setPressed(bool pressed) {
        if (std::exchange(pressed_, pressed) != pressed) onPressedChanged(pressed);
    }

    bool pressed_ = false;
};

} // namespace engine
