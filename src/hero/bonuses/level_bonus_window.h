// The list of all level bonuses, in which those that the player has reached stand out.
#pragma once

#include "shell/windows/window.h"

#include <vector>

// One threshold of the list.
class LayerUI_MaxLVBunus_Row : public engine::Component {
public:
    // The last row, which only promises more.
    static constexpr int kToCome = -1;

    explicit LayerUI_MaxLVBunus_Row(int threshold) : lv(threshold) {}

    // Paints it for the player's best level.
    void ReOpen() const;
    bool IsLVOK() const;

    GlyphTextCvsW* lvGTX = nullptr;
    GlyphTextCvsW* textGTX = nullptr;
    // The whole row's ground, and the level's.
    engine::Image* backImage = nullptr;
    engine::Image* backImage2 = nullptr;
    engine::Image* icon = nullptr; // null when the bonus gives no item

private:
    int lv;
};

class LayerUI_MaxLVBunus : public WindowExt {
public:
    void Open();
    void BUTTON_close();
    void Close() { node().setActive(false); }

    engine::Image* titleIcoImage = nullptr;
    GlyphTextCvsW* currentBestLVGTX = nullptr;
    std::vector<LayerUI_MaxLVBunus_Row*> rowList;
};

// `layer` is the hero screen's canvas for windows.
LayerUI_MaxLVBunus& buildLevelBonusWindow(engine::Node& layer);
