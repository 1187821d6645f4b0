/*
 * Fades the edge arrows by the positions handed to Set and plays the two touch cursors. PreSet has
 * to run before Set, which measures against the x stored there. Tag1Set and Tag2Set end a cursor's
 * running tweens before starting new ones, and a new first mark hides the second.
 * GameOverYouAnimeON makes Set return early, so that its own fade has the arrows to itself.
 */
#include "battle/stage/cursors.h"

#include "battle/field_geometry.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "shell/camera/camera_view.h"

#include <cmath>

using engine::Ease;
using engine::SpriteRenderer;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kArrowInset = 30;
constexpr float kArrowNudge = 10;
constexpr float kArrowFadeStep = 0.1f;

// Alpha moves by a fixed step per call, so a full fade takes about ten calls. A wanted arrow
// closes a quarter of the gap in y each time: from 0 toward 100 it goes to 25, then 43.75. An
// unwanted one fades where it is.
void point(SpriteRenderer& arrow, bool wanted, Vec2 place) {
    arrow.color.a = engine::clamp01(arrow.color.a + (wanted ? kArrowFadeStep : -kArrowFadeStep));
    if (wanted) arrow.node().setPosition({place.x, 0.25f * place.y + 0.75f * arrow.node().position().y});
}

engine::Node& restart(SpriteRenderer& cursor, Vec2 pos) {
    engine::Node& node = cursor.node();
    // Fades run on the renderer, scaling and turning on its node, so both are killed.
    tween::kill(cursor);
    tween::kill(node);
    node.setPosition(pos);
    node.setScale(0);
    return node;
}

} // namespace

void EnemyPosYazirusi_TargetCursor::onEnable() {
    for (SpriteRenderer* mark : {enemyYazirusiR_SR, enemyYazirusiL_SR, targetCursor1SR})
        mark->color.a = 0;
    targetCursor2SR->setEnabled(false);
}

void EnemyPosYazirusi_TargetCursor::PreSet() {
    myPosX = myTF->worldPosition().x;
}

void EnemyPosYazirusi_TargetCursor::Set(float rx, float ry, float lx, float ly) {
    if (onGameOverYouAnime1) return;
    const float halfWidth = camrraScriptExt->cameraW / 2;
    const auto pulse = static_cast<float>(std::pow(std::sin(2 * engine::gameTime()), 4));
    const float x = halfWidth - kArrowInset - kArrowNudge * pulse;
    // Distance is judged from the hero's x: with a view 1000 wide and the hero at 200, the right
    // arrow needs an enemy beyond 700.
    point(*enemyYazirusiL_SR, lx != -Config::blackLastKyoukaiLine && lx < myPosX - halfWidth, {-x, ly});
    point(*enemyYazirusiR_SR, rx != Config::blackLastKyoukaiLine && rx > myPosX + halfWidth, {x, ry});
}

void EnemyPosYazirusi_TargetCursor::Tag1Set(Vec2 pos) {
    engine::Node& cursor = restart(*targetCursor1SR, pos);
    targetCursor1SR->color.a = 1;
    cursor.setRotation(45);
    tween::rotateWhole(cursor, 405, 0.6f);
    tween::fade(*targetCursor1SR, 0, 1).delay(0.6f).ease(Ease::InExpo);
    tween::scale(cursor, 2.5f, 0.5f).ease(Ease::OutQuad);
    targetCursor2SR->setEnabled(false);
}

void EnemyPosYazirusi_TargetCursor::Tag2Set(Vec2 pos) {
    tween::scale(restart(*targetCursor2SR, pos), 2, 0.1f).ease(Ease::OutQuad);
    targetCursor2SR->setEnabled(true);
}

void EnemyPosYazirusi_TargetCursor::GameOverYouAnimeON() {
    onGameOverYouAnime1 = true;
    for (SpriteRenderer* arrow : {enemyYazirusiR_SR, enemyYazirusiL_SR})
        tween::fade(*arrow, 0, 0.7f);
}

void EnemyPosYazirusi_TargetCursor::GameOverYouAnimeOFF() {
    onGameOverYouAnime1 = false;
    for (SpriteRenderer* arrow : {enemyYazirusiR_SR, enemyYazirusiL_SR})
        tween::kill(*arrow);
}
