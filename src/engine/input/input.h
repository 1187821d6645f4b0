// What the player is doing this frame. There is one pointer: the mouse is the finger.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// In screen pixels from the bottom left.
Vec2 pointerPosition();
// A press and its release always fall in different frames, however quick the tap, so both are seen.
bool pointerWentDown();
bool pointerWentUp();
bool pointerHeld();

// The back key was let go in this frame.
bool backPressed();

// One step of editing a text.
struct Edit {
    enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, Enter };

    Kind kind;
    std::string text; // what Insert adds, or the unfinished text that an input method shows for Compose
};
const std::vector<Edit>& edits();

// A text field sets this while it has the caret; the window then turns the input method on.
void setWantsText(bool wanted);
bool wantsText();

// The window's and the driver's side. Events are queued for the coming frames.
// Points are fractions of the screen from its bottom left, so that they outlast a change of resolution.
namespace feed {

void movePointer(Vec2 point);
void press(Vec2 point);
void release(Vec2 point);
void back();
void edit(Edit::Kind kind, std::string_view text = {});

} // namespace feed

// The loop's side.
void beginFrame();
void reset();

} // namespace engine::input
