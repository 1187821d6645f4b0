/*
 * Fits the cameras to the screen and moves the battle camera a little toward its goal each frame.
 * rx and ry hold the resting position and a shake is added on top of them, so jolts do not feed
 * back into the following. The camera pointers must be set before InstInit, which takes the
 * resting position from the node and does the first fitting.
 */
#include "shell/camera/battle_camera.h"

#include "battle/field_geometry.h"
#include "engine/core/clock.h"
#include "engine/device/screen.h"
#include "engine/scene/node.h"
#include "shell/camera/screen_fitting.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSmallestBattleSize = 400;
constexpr float kLargestBattleSize = 500;
constexpr float kLead = 60;
constexpr float kStrongestEnemyPull = 120;
constexpr float kViewBeyondField = 15;

int screenSizeSum() {
    return engine::screen::width() + engine::screen::height();
}

} // namespace

void GameBattleCamera::InstInit() {
    inst = this;
    isInit = true;
    rx = node().position().x;
    ry = node().position().y;
    CurrentScreenSet();
}

void GameBattleCamera::CurrentScreenSet() {
    tScreenSize = screenSizeSum();
    mainCameraSE->InitOrReInit(BaseOrthographicSize);

    // Read after the main camera has been fitted above, since its width and height are the bounds
    // of that fitting.
    const float aspect = mainCameraSE->cameraW / mainCameraSE->cameraH;
    // The size at which the battle camera shows the width that the field wants.
    const float fitted =
        BaseOrthographicSize * (Config::mietehosiiBattleCameraW / (2 * BaseOrthographicSize)) / aspect;
    float size = std::max(fitted, kSmallestBattleSize);
    // Beyond 490 the size grows at half the rate, without a jump: 490 stays 490, 500 becomes 495,
    // and 510 reaches the limit of 500.
    if (size > 490) size = 0.5f * size + 245;
    battleOrthographicSize = std::min(size, kLargestBattleSize);

    // No multiplier in use equals -1, so the next call gets past its early return and refits both
    // cameras even if the multiplier was already 1.
    battleOrthographicSize_bairitu = -1;
    ChangeBattleCameraSize(1);
    scrollSpeed_targePlayer_s = 1;
}

void GameBattleCamera::ChangeBattleCameraSize(float s) {
    if (std::exchange(battleOrthographicSize_bairitu, s) == s) return;
    battleCameraSE->InitOrReInit(battleOrthographicSize * s);
    battleFixCameraSE->InitOrReInit(battleOrthographicSize * s);
}

void GameBattleCamera::SetTargetTF(engine::Node* transform, int mukiX) {
    targetTF = transform;
    targetMukiX = mukiX;
}

void GameBattleCamera::BattleInit() {
    forcsdX.reset();
    eneAveX.reset();
}

void GameBattleCamera::ForcsdMyTagetX() {
    if (!targetTF) return;
    rx = targetTF->position().x;
    node().setPosition({rx, node().position().y});
}

void GameBattleCamera::SetEneAveX(std::optional<float> x) {
    // NaN compares false with everything and would pass through the clamp in goal into rx, where
    // it would stay.
    if (!x || !std::isnan(*x)) eneAveX = x;
}

void GameBattleCamera::JobYure(float power) {
    if (ScreenMana::Quality <= 1) shake_.add(power);
}

void GameBattleCamera::SetScrollSpeed(float recoveryTime, float s) {
    scrollSpeed_targePlayer_s = scrollSpeed_SetScale = s;
    scrollSpeed_RecoveryTime = 0;
    scrollSpeed_recoveryTimeMax = recoveryTime;
}

void GameBattleCamera::onFrame() {
    if (!isInit) return;
    follow();
    // follow has just put x back to rest but keeps y, so the zero offset that ends a shake is what
    // returns y to ry.
    if (const auto offset = shake_.step(engine::deltaTime()))
        node().setPosition(engine::Vec2{rx, ry} + *offset);
    recoverSpeed();
    if (tScreenSize != screenSizeSum()) CurrentScreenSet();
}

// A forced goal outranks the followed node, and with neither the camera stays put. For a node at
// 100 facing right (-1) with enemies averaging 300, the lead gives 160 and the pull, cut from 200
// to 120, makes it 280.
float GameBattleCamera::goal() const {
    if (forcsdX) return *forcsdX;
    if (!targetTF) return rx;
    const float x = targetTF->position().x;
    const float pull = eneAveX ? std::clamp(*eneAveX - x, -kStrongestEnemyPull, kStrongestEnemyPull) : 0;
    return x - kLead * static_cast<float>(targetMukiX) + pull;
}

void GameBattleCamera::follow() {
    const float halfWidth = battleCameraSE->cameraW / 2;
    const float delta = goal() - rx;
    // The squared term speeds up a distant camera, and abs keeps its sign. At normal speed a delta
    // of 100 gives 2.5 + 1 = 3.5 units this frame.
    float step = scrollSpeed_targePlayer_s * (0.025f * delta + 0.0001f * delta * std::abs(delta));

    // How far the view's leading edge, on the side it moves toward, is past the border line. At 50
    // beyond, the step is multiplied by 0.5 * 0.85 = 0.425; moving back from the border is not
    // slowed by it.
    const float beyondLine = (step > 0 ? rx : -rx) + halfWidth - Config::kyoukaisen;
    if (beyondLine > 0) step = step * (1 - std::clamp(beyondLine / 100, 0.1f, 0.9f)) * 0.85f;

    const float limit = Config::blackLastKyoukaiLine - halfWidth + kViewBeyondField;
    rx += step;
    rx = rx > limit ? limit : std::max(rx, -limit);
    node().setPosition({rx, node().position().y});
}

void GameBattleCamera::recoverSpeed() {
    // Also keeps the division below from meeting a zero recovery time.
    if (scrollSpeed_RecoveryTime >= scrollSpeed_recoveryTimeMax) return;
    scrollSpeed_RecoveryTime += engine::deltaTime();
    const float share = scrollSpeed_RecoveryTime / scrollSpeed_recoveryTimeMax;
    // The cube holds the altered speed for longer and recovers late: halfway from 0.2 the speed is
    // 0.2 + 0.8 * 0.125 = 0.3.
    scrollSpeed_targePlayer_s = share >= 1 ? 1 : engine::lerp(scrollSpeed_SetScale, 1, share * share * share);
}
