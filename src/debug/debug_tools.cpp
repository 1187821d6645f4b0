/*
 * Puts a test skill into the player's slots on demand and formats numbers for rich text.
 */
#include "debug/debug_tools.h"

#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "save/player_state.h"

#include <algorithm>

void DebugMana::BUTTON_Debug_AddSkill() {
    constexpr int kTestSkill = 252300;
    const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
    // A negative id marks a slot without a skill. If four slots are all filled, the index becomes
    // 4, one past the last, and needsNewSlot is true.
    const auto freeSlot = std::ranges::find_if(slots, [](int id) { return id < 0; });
    const bool needsNewSlot = freeSlot == slots.end();
    DataVI38W::SetSkill(static_cast<int>(freeSlot - slots.begin()), kTestSkill, needsNewSlot);
    if (needsNewSlot) MapSelectMediator::InfoUPD_HPNum_CoinNum();
}

std::string DebugDataBattle::CF80(double number) {
    return "<color=#F71>" + engine::toText(number) + "</color>";
}
