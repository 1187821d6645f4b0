/*
 * Keeps the enabled drawables in one list in which each knows its place, so that leaving needs no
 * search: the last one moves into the gap.
 */
#include "engine/render/drawable.h"

namespace engine {
namespace {

std::vector<Drawable*> liveDrawables;

} // namespace

Drawable::~Drawable() {
    unlist();
}

void Drawable::onEnable() {
    if (place_ >= 0) return;
    place_ = static_cast<int>(liveDrawables.size());
    liveDrawables.push_back(this);
}

void Drawable::onDisable() {
    unlist();
}

const std::vector<Drawable*>& Drawable::live() {
    return liveDrawables;
}

void Drawable::unlist() {
    if (place_ < 0) return;
    // If this is the last one itself, it is moved onto itself, so place_ may be reset only
    // afterwards.
    liveDrawables.back()->place_ = place_;
    liveDrawables[static_cast<std::size_t>(place_)] = liveDrawables.back();
    liveDrawables.pop_back();
    place_ = -1;
}

} // namespace engine
