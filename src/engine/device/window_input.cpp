#include "engine/device/window_input.h"

#include "engine/input/input.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

using Kind = input::Edit::Kind;

constexpr std::pair<SDL_Keycode, Kind> kEditingKeys[] = {
    {SDLK_BACKSPACE, Kind::Backspace}, {SDLK_DELETE, Kind::Delete},  {SDLK_LEFT, Kind::Left},
    {SDLK_RIGHT, Kind::Right},         {SDLK_HOME, Kind::Home},      {SDLK_END, Kind::End},
    {SDLK_RETURN, Kind::Enter},        {SDLK_KP_ENTER, Kind::Enter},
};

Vec2 toScreenFraction(int x, int y, const Rect& view) {
    const Vec2 fromTop = (Vec2(x, y) + 0.5f - view.min) / view.size();
    return {fromTop.x, 1 - fromTop.y};
}

void paste() {
    char* text = SDL_GetClipboardText();
    if (text && *text) input::feed::edit(Kind::Insert, text);
    SDL_free(text);
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

} // namespace

void WindowInput::handle(const SDL_Event& event, const Rect& view) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouse(event, view); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_KEYUP:
        // A phone's back key acts when it is let go, as a button does; one pressed to end a composition
        // belongs to the input method.
        if (isBackKey(event.key.keysym.sym) && std::exchange(backHeld_, false)) input::feed::back();
        break;
    case SDL_TEXTINPUT:
        composing_ = false;
        input::feed::edit(Kind::Insert, event.text.text);
        break;
    case SDL_TEXTEDITING:
        composing_ = event.edit.text[0] != '\0';
        input::feed::edit(Kind::Compose, event.edit.text);
        break;
    default: break;
    }
}

void WindowInput::followTextWish() {
    if (input::wantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    composing_ = false;
    input::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

// A press on the black bars is no touch, but a drag that began on the screen may end there.
void WindowInput::handleMouse(const SDL_Event& event, const Rect& view) {
    if (event.type == SDL_MOUSEMOTION) {
        input::feed::movePointer(toScreenFraction(event.motion.x, event.motion.y, view));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = toScreenFraction(event.button.x, event.button.y, view);
    if (std::exchange(held_, false)) input::feed::release(point);
    if (event.type == SDL_MOUSEBUTTONDOWN && Rect{{0, 0}, {1, 1}}.contains(point)) {
        held_ = true;
        input::feed::press(point);
    }
}

void WindowInput::handleKey(const SDL_Event& event) {
    // The keys belong to the input method while it has unfinished text.
    if (composing_) return;
    const SDL_Keysym& key = event.key.keysym;
    if (isBackKey(key.sym)) backHeld_ = true;
    if (!input::wantsText()) return;
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) paste();
    for (const auto& [code, kind] : kEditingKeys) {
        if (key.sym == code) input::feed::edit(kind);
    }
}

} // namespace engine
