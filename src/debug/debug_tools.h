// The developers' controls and checks.
#pragma once

#include "engine/core/log.h"

#include <string>

namespace DebugMana {

// Puts a test skill into the first free or locked skill slot, or into a new one.
void BUTTON_Debug_AddSkill();

} // namespace DebugMana

namespace DebugDataBattle {

// Logs an error when a list of pointers has a null among them.
template <class List>
void DebugAddTypeList(const List& list) {
    for (const auto& entry : list)
        if (!entry) return engine::log::error("エラーあり");
}

// The number, highlighted in rich text.
std::string CF80(double number);

} // namespace DebugDataBattle
