// The back key. Each open window registers what the key should do; the newest one still showing gets it.
// When none does, the game asks whether to quit.
#pragma once

#include "engine/core/callback.h"

namespace engine {
class Node;
}

namespace AndroidEscapeFunc {

// Starts listening for the key, with no quit box.
void Init();

// Whether the quit box is showing.
bool isAskingToQuit();

// A window may register more than once. A press removes all of its entries before it runs the newest.
void AddEscapeFunc(engine::Node& obj, const engine::Action& f);
void RemoveEscapeFunc(const engine::Node& obj);
// While `obj` is the newest window showing, the key is swallowed.
void SetFuncNull(const engine::Node& obj);
void AllRemoveEscapeFunc();

} // namespace AndroidEscapeFunc
