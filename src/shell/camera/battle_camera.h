// The scene's three cameras (see theme/layers.h). It sizes them to the screen, and its own node, which
// carries the battle camera, follows the hero: ahead of where he faces, drawn toward the enemies, and
// slowed at the borders of the field. Following counts frames, not seconds.
#pragma once

#include "shell/camera/camera_shake.h"
#include "shell/camera/camera_view.h"

class GameBattleCamera : public engine::Component {
public:
    static inline GameBattleCamera* inst = nullptr;
    // Half the height of the main camera's view.
    static constexpr float BaseOrthographicSize = 400;

    ~GameBattleCamera() override { inst = nullptr; }

    void InstInit();
    // Fits the cameras to the screen's shape.
    void CurrentScreenSet();
    // Multiplies the two battle cameras' fitted size.
    void ChangeBattleCameraSize(float s);

    // The node to follow, if any, and its facing: -1 (right), 1 (left) or 0.
    void SetTargetTF(engine::Node* transform, int mukiX);
    void SetTargetMukiX(int mukiX) { targetMukiX = mukiX; }
    // Forgets the forced goal and the enemies.
    void BattleInit();
    // Jumps to the followed node.
    void ForcsdMyTagetX();
    // Heads for this x whatever it follows; nothing lets it follow again.
    void ForcsdX(std::optional<float> x) { forcsdX = x; }
    // The enemies' average x, or nothing while there is none. NaN changes nothing.
    void SetEneAveX(std::optional<float> x);
    // Starts or strengthens a shake, except at the lightest quality.
    void JobYure(float power);
    // Follows at `s` times the speed, recovering over `recoveryTime` seconds.
    void SetScrollSpeed(float recoveryTime, float s);

    void onFrame() override;

    CamrraScriptExt* mainCameraSE = nullptr;
    CamrraScriptExt* battleCameraSE = nullptr;
    CamrraScriptExt* battleFixCameraSE = nullptr;
    float battleOrthographicSize = BaseOrthographicSize;

private:
    float goal() const;
    void follow();
    void recoverSpeed();

    bool isInit = false;
    int tScreenSize = 0;
    float battleOrthographicSize_bairitu = -1;

    engine::Handle<engine::Node> targetTF;
    int targetMukiX = 0;
    std::optional<float> forcsdX;
    std::optional<float> eneAveX;
    float rx = 0; // where it rests, shake aside
    float ry = 0;
    CameraShake shake_;

    float scrollSpeed_targePlayer_s = 1;
    float scrollSpeed_SetScale = 1;
    float scrollSpeed_RecoveryTime = 0;
    float scrollSpeed_recoveryTimeMax = 0;
};

// Makes the three cameras, already fitted, so that later builders can measure them.
GameBattleCamera& buildCameras(engine::Node& parent);
