/*
 * Collects input in queues as it is fed in and releases it frame by frame. beginFrame moves what
 * one frame may see into the fields that the queries read, so presses, backs and edits hold still
 * until its next call.
 */
#include "engine/input/input.h"

#include "engine/device/screen.h"

#include <utility>

namespace engine::input {
namespace {

struct PointerEvent {
    enum class Kind { Move, Press, Release };

    Kind kind;
    Vec2 point;
};

struct State {
    std::vector<PointerEvent> queuedPointerEvents;
    std::vector<Edit> queuedEdits;
    int queuedBacks = 0;

    Vec2 point;
    bool held = false;
    bool heldBefore = false;
    bool back = false;
    std::vector<Edit> edits;
    bool wantsText = false;
};

State state;

// Stops after a press or a release, which thereby gets a frame of its own, at its own position.
void takePointerEvents() {
    auto& queue = state.queuedPointerEvents;
    auto next = queue.begin();
    // With press, move and release queued, one frame takes the press and the next the other two,
    // so a click shorter than a frame still shows as down, then up.
    while (next != queue.end() && state.held == state.heldBefore) {
        state.point = next->point;
        if (next->kind != PointerEvent::Kind::Move) state.held = next->kind == PointerEvent::Kind::Press;
        ++next;
    }
    queue.erase(queue.begin(), next);
}

} // namespace

Vec2 pointerPosition() {
    // The point is a fraction of the screen: (0.5, 0.5) at 1080 by 1920 gives (540, 960).
    return state.point * screen::size();
}

bool pointerWentDown() {
    return state.held && !state.heldBefore;
}

bool pointerWentUp() {
    return !state.held && state.heldBefore;
}

bool pointerHeld() {
    return state.held;
}

bool backPressed() {
    return state.back;
}

const std::vector<Edit>& edits() {
    return state.edits;
}

void setWantsText(bool wanted) {
    state.wantsText = wanted;
}

bool wantsText() {
    return state.wantsText;
}

void feed::movePointer(Vec2 point) {
    state.queuedPointerEvents.push_back({PointerEvent::Kind::Move, point});
}

void feed::press(Vec2 point) {
    state.queuedPointerEvents.push_back({PointerEvent::Kind::Press, point});
}

void feed::release(Vec2 point) {
    state.queuedPointerEvents.push_back({PointerEvent::Kind::Release, point});
}

void feed::back() {
    ++state.queuedBacks;
}

void feed::edit(Edit::Kind kind, std::string_view text) {
    state.queuedEdits.push_back({kind, std::string(text)});
}

void beginFrame() {
    // Must precede takePointerEvents, whose loop runs only while the two are equal.
    state.heldBefore = state.held;
    takePointerEvents();
    state.back = state.queuedBacks > 0;
    // One back a frame; the others wait their turn.
    if (state.back) --state.queuedBacks;
    // Cleared before the swap, or the last frame's edits would go back into the queue and be seen
    // again.
    state.edits.clear();
    std::swap(state.edits, state.queuedEdits);
}

void reset() {
    state = {};
}

} // namespace engine::input
