// Pointer events for the UI. Each goes to the nearest node, from the front-most hit upward, that has an
// enabled component which is a PointerListener.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Node;

// Derive from it beside Component.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void onPointerDown() {}
    // Released over the node that was pressed, unless a drag took the press.
    virtual void onPointerClick() {}
    // The press left the node, was taken by a drag, or was released; then it follows the click.
    virtual void onPointerExit() {}
};

// Takes a press that began on or below its node once the pointer has moved far enough.
class DragListener {
public:
    virtual ~DragListener() = default;

    // Every frame of the drag, with the pointer's movement in screen pixels.
    virtual void onDrag(Vec2 movement) = 0;
    virtual void onDragEnd() {}
};

// In screen pixels.
void setDragThreshold(float pixels);

// The node whose listeners a press at this screen point would reach, or null.
Node* pointerTargetAt(Vec2 screenPoint);

// Turns the pointer's state into events. Used by the loop, not by game code.
class PointerEvents {
public:
    void dispatch();

private:
    void press();
    void follow();
    void release();
    void leave();

    Handle<Node> pressed_;
    Handle<Node> draggable_;
    Vec2 pressPoint_;
    Vec2 lastPoint_;
    bool inside_ = false;
    bool dragging_ = false;
};

} // namespace engine
