// The hub of the lasting bonuses, which the status screen's bonus button opens.
// Each of its four buttons sums one up and leads to its window, or says at which level it is won.
#pragma once

#include "shell/windows/window.h"
#include "town/hub/town_picker.h"

#include <array>

class PlayerKyoukaLayer;

class StatBonusWindow : public WindowExt {
public:
    void Open();
    void BUTTON_close();

    void BUTTON_MaxLVBunus();
    void BUTTON_GoldCrystal();
    // The shadow swords, which attack on their own.
    void BUTTON_ZidouKougeki();
    // The upgrade stones.
    void BUTTON_Kyoukaseki();
    // Leads to that entry of the towns last visited, if it still is a town.
    void IcoOn(int buttonID);

    // The row of towns under the entries, and the step from one town to the next.
    static constexpr float kTownRowHeight = 176;
    static constexpr float kTownStep = 170;

    // One icon for each town of the history, in its order; a tap on one calls IcoOn with its place.
    struct TownIcon {
        ButtonW* button = nullptr;
        engine::Image* picture = nullptr;
        GlyphTextCvsW* level = nullptr;
    };

    ButtonW* lvbonusButtonW = nullptr;
    ButtonW* coinZoukaButtonW = nullptr; // the gold crystal's coin bonus
    ButtonW* ZidouKOugekiButtonW = nullptr;
    ButtonW* KyoukaSekiButtonW = nullptr;
    engine::Image* coinZoukaIcoImage = nullptr;
    engine::Image* zidouKougekiIcoImage = nullptr;
    PlayerKyoukaLayer* _PlayerKyoukaLayer = nullptr;
    std::array<TownIcon, ShopSelectPopWindow::kTowns> townIcons{};
    // The window's height with the row of towns, and without it when no town is left to show.
    float heightWithTowns = 0;
    float heightWithoutTowns = 0;

private:
    void showTowns();
};

// `layer` is the hero screen's canvas for windows. Also builds the upgrade-stone screen.
StatBonusWindow& buildBonusHub(engine::Node& layer);
