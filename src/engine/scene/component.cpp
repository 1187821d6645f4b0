/*
 * Tracks a component's life in flags and sends the callbacks that a change makes due. Each flag is
 * set before its callback runs, so a callback that leads back here finds the new state and is not
 * sent twice.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

#include <cassert>

namespace engine {
namespace {

std::uint64_t componentsMade = 0;

} // namespace

// Node::add sets this pointer just before construction; taking it away lets the assert catch
// components made otherwise.
Component::Component() : node_(std::exchange(nodeBeingExtended_, nullptr)), serial_(++componentsMade) {
    assert(node_ && "components are made by Node::add");
}

Component::~Component() {
    // If a derived constructor throws, this runs before the component was ever counted.
    if (counted_) Scheduler::current().leave(phases_);
}

// A builder may switch a component off before its references are set, so that alone does not create it.
void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) refresh();
}

void Component::destroy() {
    Scheduler::current().destroyLater(*this);
}

void Component::refresh() {
    if (retired_) return;
    if (!created_ && node_->activeInTree()) {
        created_ = true;
        log::guarded([this] { onCreate(); });
    }
    // Worked out after onCreate, which may itself have changed either switch.
    const bool live = enabled_ && node_->activeInTree();
    if (live == live_) return;
    live_ = live;
    if (live) Scheduler::current().enlist(*this);
    log::guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (std::exchange(retired_, true)) return;
    if (std::exchange(live_, false)) log::guarded([this] { onDisable(); });
    if (created_) log::guarded([this] { onDestroy(); });
}

} // namespace engine
