// The gold crystal's window: its level, its coin bonus, and the absorption (kyusyu) of spare items into it.
// An absorption is stored at once; the count-up that follows moves only what is shown.
#pragma once

#include "engine/core/ordered_map.h"
#include "shell/windows/window.h"

class LayerUI_HaveItemList;

class LayerUI_ItemKyusyu : public WindowExt {
public:
    // The experience of the last absorption, which the online service is told.
    static inline int SumExp = 0;

    void Open();
    // Uses up the units at these places of the owned-item list, and adds their experience.
    void OpenAndKyusyu(const engine::OrderedSet<int>& marked, int sumExp);
    // Back to the status.
    void Close();

    // Leads to the owned-item list, unless the crystal is at its last level.
    void BUTTON_Kyusyu();
    void BUTTON_close();

    LayerUI_HaveItemList* layerUIItemList = nullptr;
    GlyphTextCvsW* titleText = nullptr;
    GlyphTextCvsW* numText = nullptr; // the coin bonus
    GlyphTextCvsW* expText = nullptr;
    engine::Image* BerScaleXImage = nullptr;

private:
    void UPDRefresh(double currentExp);
    void SetNumText() const;

    double shownExp_ = 0;
};

LayerUI_ItemKyusyu& buildAbsorbWindow(engine::Node& layer);
