// What a skill slot's level, bought from the blacksmith, is worth.
#pragma once

namespace KaziyaMana {

// The share by which the cooldown of the slot's skill is cut.
constexpr float GetSkillSlotPower(int lv) {
    return static_cast<float>(lv) * 0.01f;
}

} // namespace KaziyaMana
