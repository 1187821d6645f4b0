/*
 * Turns the state of one pointer into calls on components. A press remembers two nodes found
 * upward from the front-most hit: the nearest with a PointerListener and the nearest with a
 * DragListener, which may differ. While it is held, moving far enough takes the press from the
 * first and gives it to the second. The release ends a drag or clicks, then forgets both.
 */
#include "engine/ui/pointer.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

float dragThreshold = 10;

Node* frontHit(Vec2 screenPoint) {
    static std::vector<Graphic*> hits;
    Canvas::raycast(screenPoint, hits);
    return hits.empty() ? nullptr : &hits.front()->node();
}

template <class Listener>
Node* nearestWith(Node* node) {
    for (; node; node = node->parent()) {
        for (Component* component : node->components()) {
            if (component->isLive() && dynamic_cast<Listener*>(component)) return node;
        }
    }
    return nullptr;
}

// The size and the component are read afresh in each round, since a handler may add components to
// the node while this runs.
template <class Listener, class... Args>
void tell(const Node* node, void (Listener::*event)(Args...), Args... args) {
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component* component = node->components()[i];
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->enabled()) log::guarded([&] { (listener->*event)(args...); });
    }
}

} // namespace

void setDragThreshold(float pixels) {
    dragThreshold = pixels;
}

Node* pointerTargetAt(Vec2 screenPoint) {
    return nearestWith<PointerListener>(frontHit(screenPoint));
}

void PointerEvents::dispatch() {
    if (input::pointerWentDown()) {
        press();
    } else if (input::pointerHeld()) {
        follow();
    } else if (input::pointerWentUp()) {
        release();
    }
}

void PointerEvents::press() {
    pressPoint_ = lastPoint_ = input::pointerPosition();
    Node* hit = frontHit(pressPoint_);
    pressed_ = nearestWith<PointerListener>(hit);
    draggable_ = nearestWith<DragListener>(hit);
    dragging_ = false;
    inside_ = true;
    tell(pressed_.get(), &PointerListener::onPointerDown);
}

void PointerEvents::follow() {
    const Vec2 point = input::pointerPosition();
    // The distance counts from where the press began, not from the last frame, so slow movement
    // adds up. At a threshold of 10, a pointer 6 across and 8 down from there starts the drag.
    if (draggable_ && !dragging_ && length(point - pressPoint_) >= dragThreshold) {
        dragging_ = true;
        // Must come before pressed_ is cleared, as it is pressed_ that hears of the exit.
        leave();
        pressed_ = nullptr;
    }
    if (dragging_) tell(draggable_.get(), &DragListener::onDrag, point - lastPoint_);
    // The hit test is skipped while the pointer rests. pressed_ is kept after the exit, so coming
    // back and releasing there still clicks.
    if (inside_ && pressed_ && point != lastPoint_ && pointerTargetAt(point) != pressed_) leave();
    lastPoint_ = point;
}

// The exit comes even when the click has switched the node off, so that nothing stays looking pressed.
void PointerEvents::release() {
    if (dragging_) tell(draggable_.get(), &DragListener::onDragEnd);
    if (pressed_ && pointerTargetAt(input::pointerPosition()) == pressed_)
        tell(pressed_.get(), &PointerListener::onPointerClick);
    leave();
    pressed_ = draggable_ = nullptr;
}

void PointerEvents::leave() {
    if (std::exchange(inside_, false)) tell(pressed_.get(), &PointerListener::onPointerExit);
}

} // namespace engine
