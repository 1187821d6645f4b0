/*
 * Builds three cameras that each draw one layer, stacked by order from the battle up to the main
 * view. The battle camera sits on the node that GameBattleCamera moves, while the other two have
 * their own nodes and stay still.
 */
#include "engine/scene/node.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/screen_capture.h"
#include "theme/layers.h"

namespace {

CamrraScriptExt& addCamera(engine::Node& node, int layer, int order) {
    auto& camera = node.add<engine::Camera>();
    camera.layerMask = 1U << layer;
    camera.order = order;
    return node.add<CamrraScriptExt>(camera);
}

} // namespace

GameBattleCamera& buildCameras(engine::Node& parent) {
    engine::Node& root = parent.addChild("Cameras");
    root.add<CameraSS>();

    engine::Node& follower = root.addChild("BattleCamera");
    auto& cameras = follower.add<GameBattleCamera>();
    cameras.battleCameraSE = &addCamera(follower, theme::layer::kBattle, 0);
    cameras.battleFixCameraSE = &addCamera(root.addChild("BattleFixCamera"), theme::layer::kBattleFixed, 1);
    cameras.mainCameraSE = &addCamera(root.addChild("MainCamera"), theme::layer::kMain, 2);
    // Must follow the three assignments, because it fits the cameras through those pointers.
    cameras.InstInit();
    return cameras;
}
