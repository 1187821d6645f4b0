#include "engine/device/window.h"

#include "engine/device/screen.h"
#include "engine/device/window_input.h"
#include "engine/render/texture.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Of the display's usable area; the rest is for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 160;
constexpr int kOffscreenSide = 16;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// SDL's video subsystem, for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody would read the quit event that SDL makes of a signal.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself, SDL falls back to a window that nobody can see. The environment overrides this.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
            // Through EGL the surface can be asked for its real size: see State::measure.
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 phoneSize() {
    return {screen::phone().width, screen::phone().height};
}

PixelRect openingSize() {
    SDL_Rect display{0, 0, screen::phone().width, screen::phone().height};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 room = Vec2(display.w, display.h) * kLargestShareOfDisplay;
    return letterbox(toInt(room.x), toInt(room.y), phoneSize());
}

SDL_Window* openWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const PixelRect size =
        options.offscreen ? PixelRect{0, 0, kOffscreenSide, kOffscreenSide} : openingSize();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags);
}

struct Size {
    int width = 0;
    int height = 0;
};

// What the surface that is drawn on really measures, or nothing where it cannot be asked.
std::optional<Size> surfaceSize() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
    Size size;
    if (eglQuerySurface(display, surface, EGL_WIDTH, &size.width) != EGL_TRUE ||
        eglQuerySurface(display, surface, EGL_HEIGHT, &size.height) != EGL_TRUE || size.width <= 0 ||
        size.height <= 0)
        return std::nullopt;
    return size;
}

bool asksForFullscreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

} // namespace

PixelRect letterbox(int windowWidth, int windowHeight, Vec2 content) {
    const Vec2 fits = Vec2(windowWidth, windowHeight) / content;
    const Vec2 size = content * std::min(fits.x, fits.y);
    const int width = std::max(roundToInt(size.x), 1);
    const int height = std::max(roundToInt(size.y), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            closeRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            noteFocus(event.window.event);
            measure();
        } else if (asksForFullscreen(event)) {
            const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            measure();
        } else {
            input.handle(event, viewForMouse());
        }
    }

    // SDL's own idea of the size can be the display's while the window has kept its own: around full
    // screen it takes the size that it asked for as the size that it got, and with no window manager to
    // grant the wish that lasts. The surface knows the truth, so the view is laid out for that. The mouse's
    // units keep SDL's ratio to the pixels, which is right even where its sizes are not.
    void measure() {
        Size sdlPixels;
        SDL_GL_GetDrawableSize(window.get(), &sdlPixels.width, &sdlPixels.height);
        Size sdlPoints;
        SDL_GetWindowSize(window.get(), &sdlPoints.width, &sdlPoints.height);
        pixels = surfaceSize().value_or(sdlPixels);
        points = pixels;
        if (sdlPixels.width <= 0 || sdlPixels.height <= 0) return;
        const auto scale = [](int value, int to, int from) {
            return roundToInt(static_cast<float>(value) * static_cast<float>(to) / static_cast<float>(from));
        };
        points = {scale(pixels.width, sdlPoints.width, sdlPixels.width),
                  scale(pixels.height, sdlPoints.height, sdlPixels.height)};
    }

    void noteFocus(int change) {
        if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) focused = false;
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
    }

    // On a dense display the mouse's units are larger than pixels.
    Rect viewForMouse() const {
        const PixelRect view = letterbox(points.width, points.height, phoneSize());
        return {{view.x, points.height - view.y - view.height},
                {view.x + view.width, points.height - view.y}};
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    WindowInput input;
    // In pixels, and in the mouse's units.
    Size pixels;
    Size points;
    bool focused = true;
    bool closeRequested = false;
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options.offscreen)) {
    state_->window.reset(openWindow(options));
    if (state_->window) state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    if (!state_->context) fail("OpenGL ES 3 is needed and is not available");
    state_->measure();
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(state_->window.get(), kSmallestSide, kSmallestSide);
    // A frame waits for the display's refresh, so that none is shown torn.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::setIcon(const Picture& icon) {
    // SDL copies the pixels and does not write to them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state_->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::pumpEvents() {
    state_->input.followTextWish();
    // Once a frame as well: SDL sends no event for a change to the size that it thought it had already.
    state_->measure();
    for (SDL_Event event; SDL_PollEvent(&event);)
        state_->handle(event);
}

bool Window::waitForEvents() {
    // A signal does not end the wait, so it ends by itself often enough for the loop to see one.
    constexpr int kLongestWaitMs = 250;
    const bool came = SDL_WaitEventTimeout(nullptr, kLongestWaitMs) != 0;
    pumpEvents();
    return came;
}

bool Window::focused() const {
    return state_->focused;
}

bool Window::closeRequested() const {
    return state_->closeRequested;
}

PixelRect Window::view() const {
    return letterbox(state_->pixels.width, state_->pixels.height, phoneSize());
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(state_->window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(mode.refresh_rate, 0);
}

void Window::swap() {
    SDL_GL_SwapWindow(state_->window.get());
}

} // namespace engine
