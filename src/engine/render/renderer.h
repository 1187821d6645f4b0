// Draws what the cameras see with OpenGL ES 3, into a frame of its own that can be shown or read back.
// There is at most one, made after the Window whose context it uses. The game runs just as well with none.
#pragma once

#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine {

class Window;

class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int textures = 0; // held by GL now
    };

    // Throws std::runtime_error, with a line fit for the player, when GL cannot do what is needed.
    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Draws the running world at that many pixels and fills the pending captures.
    // When the pages held grow too many, those long unused are given back, to be loaded again when needed.
    void draw(int width, int height);
    // Draws at the size that suits the window, and shows the frame there.
    void drawToWindow();

    // Waits until GL has really drawn what it was given, for timing.
    void finish();

    // The last frame drawn, opaque.
    Picture readFrame() const;
    const Statistics& statistics() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
