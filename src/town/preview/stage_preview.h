// The window that shows what a stage holds, and starts its battle.
#pragma once

#include "engine/task/task.h"
#include "shell/windows/window.h"
#include "town/preview/item_cell.h"

#include <string_view>

class BattleData_OnPlayerData;
class MapInfoOne_OPD;
class MapKakunin_Kiri;

class MapKakuninWindow : public WindowExt {
public:
    GlyphTextCvsW* setumeiText = nullptr; // the description
    engine::Image* icoImage = nullptr;    // the stage's icon, tinted
    engine::Image* icoBackImage = nullptr;
    ItemCellRow slotList; // the treasure boxes
    ItemCellRow firstClearBunusSlotList;
    MapKakunin_Kiri* mapselectKiri = nullptr;
    engine::Node* animeEndShowObj1 = nullptr; // held back while the window pops open
    ItemKakuteiBoxCostSkillWindow* _ItemKakuteiBoxCostSkillWindow = nullptr;

    // Fills the window for a node and shows it, after a notice if one is due.
    engine::Task<> open(int MapInfoUID);
    void Close();

    void BUTTON_start();
    void BUTTON_close();
    // Open the obtainable items, and the treasure-box points.
    void BUTTON_ItemKakunin();
    void BUTTON_AddKakuteiItemBox();
    void BUTTON_Debug_Tougizyou_Slime();
    void BUTTON_Debug_Tougizyou_PVP();

private:
    // Null, after a report in the log, when the battle cannot be composed.
    const BattleData_OnPlayerData* composeBattle(std::string_view caller) const;
    void fill(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& battle);
    void fillBoxes(const BattleData_OnPlayerData& battle);
    void show();

    int MapInfoUID_ = 0;
};

// Builds the preview and the two windows that it opens, and sets PopWindowMana's fields.
MapKakuninWindow& buildStagePreview(engine::Node& layer);
