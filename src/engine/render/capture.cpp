/*
 * Keeps the queue of captures that wait for a frame, in which each stands at most once however
 * often it is requested.
 */
#include "engine/render/capture.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Capture*> requested;

} // namespace

Capture::Capture() : texture_(1, 1, Texture::Format::Rgba), sprite_{.texture = &texture_} {}

// The queue holds bare pointers, so a capture that dies while it waits must leave it.
Capture::~Capture() {
    std::erase(requested, this);
}

void Capture::request() {
    if (std::ranges::find(requested, this) == requested.end()) requested.push_back(this);
}

// The flag is set even if the capture is already queued, so a plain request() earlier in the frame
// is raised to one with pixels.
void Capture::requestPixels() {
    wantsPixels_ = true;
    request();
}

Sprite Capture::part(const Rect& viewport, Vec2 size) const {
    return {
        .texture = &texture_, .uv = {sprite_.uvAt(viewport.min), sprite_.uvAt(viewport.max)}, .size = size};
}

bool Capture::anyPending() {
    return !requested.empty();
}

std::span<Capture* const> Capture::pending() {
    return requested;
}

void Capture::clearPending() {
    requested.clear();
}

} // namespace engine
