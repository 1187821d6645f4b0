// The frame that is drawn into: colour and stencil, with its top row first.
#pragma once

#include "engine/core/color.h"
#include "engine/device/window.h"
#include "engine/render/texture.h"

namespace engine {

class Framebuffer {
public:
    Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    // Makes it the target at that size. Throws std::runtime_error when GL cannot.
    void bind(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Opaque, whatever the colour's alpha.
    static void clear(Color color);
    Picture read() const;
    // Stretches it over that part of the window, with black round it.
    void copyToWindow(const PixelRect& view) const;

private:
    unsigned name_ = 0;
    unsigned color_ = 0;
    unsigned stencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
