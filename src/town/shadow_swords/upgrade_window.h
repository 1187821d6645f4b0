// The window in which the shadow swords are upgraded with the experience of spare items.
#pragma once

#include "engine/core/ordered_map.h"
#include "save/player_state.h"
#include "shell/windows/window.h"

class LayerUI_ZidouKougekiKyouka : public WindowExt {
public:
    // Opens on sword `t`, uses up the units at these places of the owned-item list, and adds their
    // experience.
    void OpenAndPlusEXP(DataVI38W::ItemEXPType t, const engine::OrderedSet<int>& marked, double plusCost);
};
