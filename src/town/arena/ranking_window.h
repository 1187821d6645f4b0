// The ranking as a pyramid, with a marker at the player's height.
#pragma once

#include "shell/windows/window.h"

struct ArenaStanding;

class RankingPyramidWindow : public WindowExt {
public:
    // The marker's travel, from the foot to the tip.
    static constexpr float kPyramidHeight = 300;

    void Open(const ArenaStanding& standing);
    void BUTTON_close();
    void Close();

    GlyphTextCvsW* SetumeiGTXW = nullptr;  // the record
    GlyphTextCvsW* YouValueGTXW = nullptr; // the top share, on the marker
    engine::Node* YouPostionRTF = nullptr; // the marker, anchored at the pyramid's middle
};
