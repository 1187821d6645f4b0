/*
 * Draws every collected camera into one framebuffer, then serves the pending captures from it. For
 * each camera the composer makes batches and the player turns them into draw calls. Showing the
 * frame in the window and reading it back both use that same framebuffer, so they give whatever
 * draw() left there.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/composer.h"
#include "engine/render/gl/batch_player.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/texture_store.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {

struct Renderer::State {
    explicit State(Window& shownIn) : window(shownIn) {}

    void drawCamera(const Camera& camera) {
        // Comes before compose(), so that what the callback changes can still reach this camera's
        // picture.
        log::guarded(camera.preRender);
        const Batcher& batcher = composer.compose(camera, frame.height());
        statistics.drawCalls += player.play(batcher, {frame.width(), frame.height()});
        statistics.triangles += static_cast<int>(batcher.indices().size() / 3);
        log::guarded(camera.postRender);
    }

    Window& window;
    Framebuffer frame;
    TextureStore textures;
    // Refers to `textures`, so it must stay declared after it: members are built in order and
    // destroyed in reverse.
    BatchPlayer player{textures};
    Composer composer;
    std::vector<Camera*> cameras;
    Statistics statistics;
};

Renderer::Renderer(Window& window) : state_(std::make_unique<State>(window)) {
    // A single pixel is enough of a target for the rehearsal, before any real size is known.
    state_->frame.bind(1, 1);
    state_->player.rehearse();
}

Renderer::~Renderer() = default;

void Renderer::draw(int width, int height) {
    State& state = *state_;
    state.statistics = {};
    // A window with no area still gives a frame of at least one pixel each way.
    state.frame.bind(std::max(width, 1), std::max(height, 1));
    Camera::collect(state.cameras);
    Framebuffer::clear(kBlack);
    for (const Camera* camera : state.cameras)
        state.drawCamera(*camera);

    // Waits until all cameras have drawn, so that a capture holds the whole frame and not a part
    // of it.
    for (Capture* capture : Capture::pending()) {
        state.textures.copyFramebuffer(capture->texture_, state.frame.width(), state.frame.height());
        // The exchange clears the request as it is read, so one request costs one readback.
        if (std::exchange(capture->wantsPixels_, false)) capture->pixels_ = readFrame();
    }
    Capture::clearPending();
    state.textures.endFrame();
    state.statistics.textures = state.textures.count();
}

void Renderer::drawToWindow() {
    const PixelRect view = state_->window.view();
    // Takes the smaller of view and screen on each axis: a view 2560 wide on a screen of 1920 is
    // drawn 1920 wide, while copyToWindow still gets the full view.
    draw(std::min(view.width, screen::width()), std::min(view.height, screen::height()));
    state_->frame.copyToWindow(view);
    state_->window.swap();
}

void Renderer::finish() {
    glFinish();
}

Picture Renderer::readFrame() const {
    return state_->frame.read();
}

const Renderer::Statistics& Renderer::statistics() const {
    return state_->statistics;
}

} // namespace engine
