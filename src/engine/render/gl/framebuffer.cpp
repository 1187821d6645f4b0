/*
 * Keeps the frame in two renderbuffers, to be read back or stretched over the window. bind() comes
 * first, since it gives them storage and records the size that read() and copyToWindow() use.
 * copyToWindow() leaves the window as the draw target, so bind() is needed again before the next
 * frame.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Framebuffer::Framebuffer() {
    glGenFramebuffers(1, &name_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &stencil_);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &name_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &stencil_);
}

void Framebuffer::bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glViewport(0, 0, width, height);
    if (width == width_ && height == height_) return;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("OpenGL ES 3 cannot draw a frame of {}x{}", width, height));
    // The size is recorded only after the check, so a size that failed is tried afresh next time.
    width_ = width;
    height_ = height;
}

void Framebuffer::clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Picture Framebuffer::read() const {
    Picture picture{width_, height_,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width_ * height_) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    // GL reads from row 0, which is the top row here, so the picture needs no flipping.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending may round the alpha down.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    return picture;
}

void Framebuffer::copyToWindow(const PixelRect& view) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    clear(kBlack);
    const bool sameSize = view.width == width_ && view.height == height_;
    // The window counts y upwards, so the target's y bounds are swapped: with y 20 and height 100,
    // row 0 lands at 120.
    glBlitFramebuffer(0, 0, width_, height_, view.x, view.y + view.height, view.x + view.width, view.y,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace engine
