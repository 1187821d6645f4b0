// The window that shows every kind of item that a stage can drop, and its treasure boxes.
#pragma once

#include "shell/windows/window.h"
#include "town/preview/item_cell.h"

class BattleData_OnPlayerData;
class MapInfoOne_OPD;

class MapKakuninItemKanouWindow : public WindowExt {
public:
    ItemCellRow ItemSlotList; // placed from their parent's origin
    ItemCellRow TBoxSlotList;

    void Open(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& mapData);
    void Close();
    void BUTTON_close();
};
