// The records (kiroku): what the player has reached and collected, and what the hero wore on the best run.
#pragma once

#include "shell/windows/window.h"
#include "town/preview/item_cell.h"

class Option_KirokuWindow : public WindowExt {
public:
    struct Values {
        GlyphTextCvsW* bestLevel;
        GlyphTextCvsW* gameOvers;
        GlyphTextCvsW* stageKinds;
        GlyphTextCvsW* itemKinds;
        GlyphTextCvsW* itemLevels;
        GlyphTextCvsW* skillKinds;
        GlyphTextCvsW* skillLevels;
    };

    Values values{};
    engine::Node* sordTF = nullptr; // the sword, which is shown at its true length
    // Each is placed from its parent's origin.
    ItemCellRow itemSlotList;
    ItemCellRow skillSlotList;

    void Open();
    void BUTTON_Close();

    void onFrame() override;

private:
    void UpdNum() const;
    void showCollections() const;
    // The window ends a margin below the grid's origin and `depth` further.
    void endBelow(ItemCellRow& cells, float depth);

    float time_ = 0;
    float tallest_ = 0; // the window's height as it was built, with room for every row
};

Option_KirokuWindow& buildRecords(engine::Node& layer);
