// The header and the buttons round the map.
#pragma once

#include "engine/scene/component.h"
#include "map/screen/backdrop.h"
#include "map/start_type.h"

class ButtonW;
class GlyphTextCvsW;

class MapSelectUIMana : public engine::Component {
public:
    // The new-item mark rests turned this far, and its picture is drawn to read upright there.
    static constexpr float kNewItemMarkDegrees = 160;

    // Empties the header's five values.
    void InfoInit_HPNum_CoinNum_BestStage_BattleTimes() const;
    // Refresh the best level and the battle count; and the hit points, the wallet and the new-item mark.
    void InfoUPD_BestStage_BattleTimes() const;
    void InfoUPD_HPNum_CoinNum();
    // Looks in three frames for an item that could fill an empty slot.
    void NewItemIcoCheck() { isNextFrameNewItemIcoCheck = 3; }

    // Sets the filter, and hides the shop and status buttons until the icons are drawn.
    void MapSelectSceneStart(MapSelectSceneStartType startType);
    // Shows those buttons. At an entry they slide in.
    void MenuButton_BackAnime_Start(bool isInit, MapSelectSceneStartType startType);
    // Centres the best cleared node; each quick press after that goes one node further back.
    void BUTTON_MapTopMove();

    void onFrame() override;

    // These lead to the town picker, the status screen, the options and sharing; the last offers a video,
    // and starts switched off. Whoever builds what lies behind one sets its onClick.
    ButtonW* ButtonW_LabelGTXW_ShopButton = nullptr;
    ButtonW* ButtonW_LabelGTXW_StatButton = nullptr;
    ButtonW* optionsButton = nullptr;
    ButtonW* shareButton = nullptr;
    ButtonW* bonusVideoButton = nullptr;

    // The buttons, the header and the landscape, which a game over fades out.
    engine::Group* utigawaMenuCG = nullptr;
    engine::Group* sotogawaMenuCG = nullptr;
    engine::Group* battleBackMaskCG = nullptr;
    // The invitation to choose, and the flag button, which wait for the end of a tour.
    engine::Group* prompt = nullptr;
    MapSelectUIFrontFilterMana _MapSelectUIFrontFilterMana;

    GlyphTextCvsW* bestStageText = nullptr;
    GlyphTextCvsW* battleTimesGTX = nullptr;
    GlyphTextCvsW* hpText = nullptr;
    GlyphTextCvsW* coinText = nullptr;
    GlyphTextCvsW* crystalText = nullptr;
    engine::Node* newItemMark = nullptr;

private:
    void updateNewItemMark();

    // Frames until that check; 0 when none is due.
    int isNextFrameNewItemIcoCheck = 10;
    float NewItemAnimeTime = 0;
    int mapTopMoveNum = 0;
    float mapTopMoveNumTimer = 0;
};

// The height of the bar that holds the buttons, from the bottom of the safe area; the map's landscape stands
// on it.
inline constexpr float kMapMenusFooterHeight = 260;

// Builds the header and the buttons on a canvas.
MapSelectUIMana& buildMapMenus(engine::Node& canvas);
