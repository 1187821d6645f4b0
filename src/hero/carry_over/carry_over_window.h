// The window that shows the skills carried over into a new run, and lets the player change them.
// They are in their slots before it opens, so closing it in any way keeps them.
// PopWindowMediator::GetStartSkillBunusWindow gives it.
#pragma once

#include "shell/windows/window.h"

#include <array>

class ItemInfoInWindow;
class ItemOne;
class StartBunusSkillWindow_Change;

class StartBunusSkillWindow : public WindowExt {
public:
    // The second and third may be null.
    void Open(const ItemOne* skill1, const ItemOne* skill2, const ItemOne* skill3);
    void BUTTON_Change();
    void BUTTON_Close();

    StartBunusSkillWindow_Change* _StartBunusSkillWindow_Change = nullptr;
    engine::Node* mainContentObj = nullptr;       // the first view
    GlyphTextCvsW* skillKakeraTimesGTX = nullptr; // the count of skill fragments
    GlyphTextCvsW* LabelGTXW_setumei2 = nullptr;  // what they do
    // The cell of a lone skill, and those of two or three.
    ItemInfoInWindow* matome1 = nullptr;
    std::array<ItemInfoInWindow*, 3> matome2{};

private:
    void explainFragments() const;
    void showSkills(const std::array<const ItemOne*, 3>& skills) const;
    void popOpen();
};

StartBunusSkillWindow& buildCarryOverWindow(engine::Node& layer);
