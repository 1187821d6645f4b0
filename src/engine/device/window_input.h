// Turns the desktop's mouse, keys and input method into what the game expects of a phone.
#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class WindowInput {
public:
    // `view` is where the phone's screen lies in the window, in the mouse's units from the top left.
    void handle(const SDL_Event& event, const Rect& view);
    // Turns the input method on while a text field has the caret.
    void followTextWish();

private:
    void handleMouse(const SDL_Event& event, const Rect& view);
    void handleKey(const SDL_Event& event);

    bool held_ = false;
    bool composing_ = false;
    bool backHeld_ = false; // pressed while no composition was open
};

} // namespace engine
