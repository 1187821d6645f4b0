// The desktop's view of the phone: a resizable, letterboxed window with an OpenGL ES 3 context.
// The mouse is the finger and Escape the back key; F11 or Alt+Enter switches full screen.
#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>

namespace engine {

struct Picture;

// In the window's pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest centred part of a window that has the shape of `content`.
PixelRect letterbox(int windowWidth, int windowHeight, Vec2 content);

class Window {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
        // Only a context to draw with: nothing is shown and no display is needed.
        bool offscreen = false;
    };

    // Opens as tall as fits the display. Throws std::runtime_error, with one line fit for the player, when
    // there is no display or no usable GL.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // With straight alpha.
    void setIcon(const Picture& icon);

    // Hands the events that have come to engine::input.
    void pumpEvents();
    // The same, after sleeping until there is one or a quarter of a second has passed: for while the game
    // stands still. False when none came.
    bool waitForEvents();
    // True until the window loses the focus or is minimised, even where it never formally had the focus.
    bool focused() const;
    bool closeRequested() const;

    // Where the phone's screen is in the window.
    PixelRect view() const;
    // Refreshes a second of the display that shows the window, or 0 when that is not known.
    int refreshRate() const;
    // Shows what was drawn. It may or may not wait for the display, so the loop does its own pacing.
    void swap();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
