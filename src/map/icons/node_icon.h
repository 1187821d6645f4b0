// A node's icon on the map: the stage's picture, its level and counts, a frame, and a line to each successor.
// Icons are pooled. A change of state is noted by checkUPD and stays pending until it is drawn.
#pragma once

#include "engine/ui/pointer.h"
#include "map/icons/icon_state.h"
#include "shell/loop/pools.h"

namespace engine {
class Image;
} // namespace engine

class GlyphTextCvsW;
class MapInfoOne_OPD;
class MapSelectIcoButtonOne_Huti;
class MapSelectIcoButtonOne_Line;
class MapSelectIcoMaskOne;

class MapSelectIcoButtonOne : public PoolObjMana<MapSelectIcoButtonOne>, public engine::PointerListener {
public:
    // The whole route, icons and all, leans to the left by this many degrees.
    static constexpr float kRouteTilt = 8;

    // Binds it to a node, hidden and under the fog.
    void Init(MapInfoOne_OPD& shown);
    // Hides it and returns it to its pool.
    void Delete();
    // Rewrites its texts from the node.
    void MapOptionTextUpdate();
    // Moves it to the node's place.
    void SetXY();
    // Stretches a line to each successor in the same world.
    void drawLines();

    // Whether it is on the screen, with its clearing.
    void setVisible(bool visible);
    // Hides it, and closes its clearing too.
    void OffVisible();

    // Takes the node's state, which becomes pending if it is new or if `kyousei` forces it.
    void checkUPD(bool kyousei, bool isGameOverAnime);
    TENum::ChangeColorType pendingState() const { return isRequiredChangeIcoColor; }
    bool isPending() const { return isRequiredChangeIcoColor != TENum::ChangeColorType::Default; }
    // Draw the pending state, if there is one: at once, or over a second or so.
    void darwUPD(bool maskAnime);
    void darwUPDAnime();
    // One idle step, `sumtime` after the last.
    void UPD_intar(float sumtime);

    // Its position in the map layer, which does not lean.
    engine::Vec2 rotaAssistLocalPos() const { return rotaAssistLocalPos_; }

    void onFrame() override;
    void onPointerDown() override;
    void onPointerClick() override;
    void onPointerExit() override { off(); }

    // Null while it is in the pool.
    MapInfoOne_OPD* info = nullptr;

    engine::Image* icoImage = nullptr;
    engine::Image* icoBackImage = nullptr; // the picture's shadow
    engine::Image* shadowImage = nullptr;
    engine::Node* mapWaku1RTF = nullptr; // swells while it is pressed
    MapSelectIcoButtonOne_Huti* mapWaku3 = nullptr;
    MapSelectIcoMaskOne* mapMask = nullptr;
    GlyphTextCvsW* mapNameText = nullptr;
    GlyphTextCvsW* mapOptionText = nullptr;
    Template<MapSelectIcoButtonOne_Line> lineTemplate;

private:
    void drawAboveParent();
    TENum::ChangeColorType stateOfNode() const;
    // The clear count that colours the line to a successor.
    int clearsBehindLine(std::size_t index) const;
    void off();

    std::vector<MapSelectIcoButtonOne_Line*> nextLineList;
    TENum::ChangeColorType isRequiredChangeIcoColor = TENum::ChangeColorType::Default;
    TENum::ChangeColorType tempIcoMode = TENum::ChangeColorType::Default;
    engine::Vec2 rotaAssistLocalPos_;
    bool isFirstInit = false;
    bool isPressed_ = false;
    engine::Vec2 pressPoint_;
};
