// A still of a finished frame, which any number of sprites and images can show.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <span>

namespace engine {

class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    // Asks for the next frame that is drawn: this one, unless its drawing is already over. So request, wait
    // for the end of the frame, and the still is there. Without a renderer it just stays transparent.
    void request();
    // The same, and the still's pixels are also read back, which is slow.
    void requestPixels();
    // Empty until a frame has been drawn for requestPixels.
    const Picture& pixels() const { return pixels_; }

    // The whole still, one unit square with its pivot in the centre. It lives as long as the capture.
    const Sprite* sprite() const { return &sprite_; }
    // A part of the still, given in fractions of the screen from the bottom left, as a sprite of `size`.
    Sprite part(const Rect& viewport, Vec2 size) const;

    // Whether a frame has to be drawn for some capture's sake.
    static bool anyPending();

private:
    friend class Renderer;

    static std::span<Capture* const> pending();
    static void clearPending();

    Texture texture_;
    Sprite sprite_;
    Picture pixels_;
    bool wantsPixels_ = false;
};

} // namespace engine
