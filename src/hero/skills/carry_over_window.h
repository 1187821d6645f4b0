// The window that shows the skills carried over into a new run, and lets the player change them.
#pragma once

#include "shell/windows/window.h"

class ItemOne;

class StartBunusSkillWindow : public WindowExt {
public:
    // The second and third may be null.
    void Open(const ItemOne* skill1, const ItemOne* skill2, const ItemOne* skill3);
};
