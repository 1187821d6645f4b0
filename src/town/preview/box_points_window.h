// The window in which treasure-box points make one of a stage's boxes sure to hold an item.
// Nothing grants such points yet, so only the developer buttons lead here.
#pragma once

#include "town/preview/item_cell.h"

class ItemKakuteiBoxCostSkillWindow : public engine::Component {
public:
    GlyphTextCvsW* LabelGTXW_setumei1 = nullptr; // the points held
    ItemCellRow TBoxSlotList;

    void Open(int MapInfoUID);
    // Asks whether to spend the points on this box.
    void OnTakarabako(int mapItemNum);
    void Close();
    void BUTTON_close();

private:
    void exchange(int mapItemNum, int blv);

    int MapInfoUID_ = 0;
};
