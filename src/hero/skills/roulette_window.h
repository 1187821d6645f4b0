// The roulette that follows a skill conversion at the temple. It is staging only: the result is decided
// (kakutei) and stored before it opens.
#pragma once

#include "shell/windows/window.h"

#include <array>
#include <span>

class CurrentSkillSelectWindow_ChangeButtonOne;
class ItemOne;

class SkillRandWindow : public WindowExt {
public:
    // From one skill given up, or from up to three.
    void Open(const ItemOne* changeSkill, const ItemOne* result);
    void Open(std::span<const ItemOne* const> changeSkill, const ItemOne* result);
    void BUTTON_Close();

    void onFrame() override;

    // The cells of the skills given up, which are centred on their parent, and of the result.
    std::array<CurrentSkillSelectWindow_ChangeButtonOne*, 3> sources{};
    CurrentSkillSelectWindow_ChangeButtonOne* item2 = nullptr;
    // These two appear with the result.

private:
    // Shows a random skill of the result's rarity.
    void RR();
    void reveal();

    const ItemOne* kakuteiSkill = nullptr;
    bool revealed_ = false;
    float sinceOpen_ = 0;
    float sinceFlicker_ = 0;
};

// The temple builds its own, in front of its window.
SkillRandWindow& buildSkillRoulette(engine::Node& layer);
