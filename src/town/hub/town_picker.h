// The window from which one of the towns last visited is opened again, from anywhere on the map.
#pragma once

#include "shell/windows/window.h"

#include <array>

class MapInfoOne_OPD;

// One town's card.
class ShopSelectPopWindow_IcoOne : public engine::Component {
public:
    static constexpr float defaultAnimeScale = 0.9f;

    void ReInit(const MapInfoOne_OPD& info);
    // It swells under the finger.
    void setPressed(bool pressed);

    engine::Image* icoImage = nullptr;
    GlyphTextCvsW* labelGTX = nullptr; // the town's level
    std::array<engine::Image*, 5> buildIcoImageA{};
};

class ShopSelectPopWindow : public WindowExt {
public:
    // How many towns the history keeps.
    static constexpr std::size_t kTowns = 4;
    // From one card's place to the next.
    static constexpr float kCardStep = 170;

    // The map's button. With only one town to choose from, it opens that.
    void BUTTON_Open();
    void Open();
    // Opens the town at that place of the history.
    void IcoOn(std::size_t buttonID);
    // The town at that place of the history; null when there is no such entry, or it names no town any more.
    static MapInfoOne_OPD* visitedTown(std::size_t index);
    void BUTTON_close();

    GlyphTextCvsW* LabelGTXW_title = nullptr;
    // The cards stand along it one step apart, the first at its origin, and the window is as wide as they
    // are.
    engine::Node* cardRow = nullptr;
    std::array<ShopSelectPopWindow_IcoOne*, kTowns> buttonList{};

private:
    void fitTo(std::size_t cardsAcross);
};

ShopSelectPopWindow& buildTownPicker(engine::Node& layer);
