// What lies behind and over the map: the last frame of the screen before, the wipe that opens the map out of
// it, and the filter that darkens the edges.
#pragma once

#include "map/start_type.h"
#include "shell/camera/screen_capture.h"
#include "shell/startup/explicit_init.h"

namespace engine {
class Group;
class Image;
} // namespace engine

class MapSelectBackBattleStage : public InstInitExt {
public:
    static inline MapSelectBackBattleStage* inst = nullptr;
    ~MapSelectBackBattleStage() override { inst = nullptr; }
    void InstInit() override { inst = this; }

    // Covers the screen with the still, until the entry takes it away. Null changes nothing.
    void SetSprite(const CameraSS::Still& still);
    // The wipe: a light spreads over the still and fades, leaving the map.
    void Anime2();
    // Takes the still away with no wipe.
    void showMapAtOnce() const;
    // Fades in again what the wipe hid of the menus, except for a game over.
    void EndIcoDrawAnime(MapSelectSceneStartType startType) const;

    bool isMapSelectBackMaskAnimeing() const { return isWiping_; }

    void onAfterFrame() override;

    // The still behind the map, and its copy in front of everything.
    engine::Image* battleWallSR = nullptr;
    engine::Image* battleWall2SR = nullptr;
    engine::Image* frontWhiteAnime = nullptr;
    // The map, and the landscape behind its icons.
    engine::Node* maskTF = nullptr;
    engine::Group* scenery = nullptr;
    engine::Group* backBattleUICG = nullptr;

private:
    engine::Task<> wipe();

    CameraSS::Still still_;
    bool isWiping_ = false;
};

struct MapSelectUIFrontFilterMana {
    // Warm and narrow as a rule; black and wide for a game over.
    void ReInit(MapSelectSceneStartType startType) const;

    engine::Image* image1 = nullptr;
    engine::Image* image2 = nullptr;
};
