// Equipping (soubi syori): asks for confirmation, then fills the slot, recomputes the stats and saves.
// No item ends up in more slots than units of it are owned: a worn unit moves to the slot it is picked for.
#pragma once

#include "engine/scene/component.h"

class LayerUI_HaveItemList;

class ItemSoubiSyori : public engine::Component {
public:
    // Shows the item in detail (syousai), beside what the slot holds if it holds anything.
    void ItemSyousaiOnSoubi(int slotID, int itemID);

    LayerUI_HaveItemList* layerUIItemList = nullptr;

private:
    void SoubiFunc() const;
    // Says why the item is refused.
    void ErrorFunc() const;
    bool isRefused() const;

    int settingSoubiSlotID = 0;
    int currentItemID = 0;
};
