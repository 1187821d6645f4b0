// The level buttons that the collection book (zukan) lays over the item window.
#pragma once

#include "engine/scene/component.h"

class ItemPopWindow;

class ItemZukanSyousaiWindow_OverlapItemPopWindow : public engine::Component {
public:
    // Hides the buttons. The item window calls it at every opening.
    void Disabled();
};

// The item window's builder calls it last.
ItemZukanSyousaiWindow_OverlapItemPopWindow& buildItemLevels(ItemPopWindow& window);
