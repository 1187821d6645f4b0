/*
 * Fades a line in or out at each side as the hero reaches or leaves his limit, and passes on a hit
 * on the sword to the warning on the side where it is out of view. A Mode for each side makes a
 * fade start on a change and not on every update. The static calls work through inst, so the
 * component must exist.
 */
#include "combat/effects/banners/boundary_lines.h"

#include "battle/field_geometry.h"
#include "battle/stage/sword_warning.h"
#include "engine/tween/tween.h"
#include "shell/camera/battle_camera.h"

#include <cmath>

using engine::Ease;
namespace tween = engine::tween;

namespace {

// How close to his limit the hero counts as standing at it.
constexpr float kTouch = 10;

} // namespace

void BattleKyoukaiLineMana::onEnable() {
    for (engine::SpriteRenderer* line : {myLineLSp, myLineRSp}) {
        tween::kill(*line);
        line->color.a = 0;
    }
    // The modes go back with the lines, since show starts a fade-in only from Hidden.
    MyLineLMode = MyLineRMode = Mode::Hidden;
}

void BattleKyoukaiLineMana::UPD() {
    const float x = myTF->worldPosition().x;
    // Both sides are looked at, since one leap can take the hero from a limit to the other half.
    show(*myLineRSp, MyLineRMode, x >= Config::MyKyoukaiLine - kTouch);
    show(*myLineLSp, MyLineLMode, -x >= Config::MyKyoukaiLine - kTouch);
}

// Leaving the limit during a fade-in changes nothing until the fade is done, so even a brief touch
// shows the line in full. The callback keeps a reference to `mode`, which must therefore outlive
// the tween; both callers pass a member.
void BattleKyoukaiLineMana::show(engine::SpriteRenderer& line, Mode& mode, bool atLimit) {
    if (atLimit && mode == Mode::Hidden) {
        mode = Mode::FadingIn;
        tween::kill(line);
        tween::fade(line, 0.7f, 0.3f).ease(Ease::InOutSine).onComplete([&mode] { mode = Mode::Shown; });
    } else if (!atLimit && mode == Mode::Shown) {
        mode = Mode::Hidden;
        tween::fade(line, 0, 3).ease(Ease::OutQuart);
    }
}

void BattleKyoukaiLineMana::SetKyoukaiScaleX(float x) {
    inst->mapKyoukaiLineTF->setScale({x, 1});
}

void BattleKyoukaiLineMana::CheckActLRYure(float wariai) {
    const GameBattleCamera& camera = *GameBattleCamera::inst;
    // With the sword at 0, the camera at 12 and a half width of 9, this is -12, which is beyond
    // -9, so the left warning shakes.
    const float fromMiddle = Config::mapSordX - camera.node().position().x;
    const float halfWidth = camera.battleCameraSE->cameraW / 2;
    if (fromMiddle < -halfWidth) LYure(wariai);
    if (fromMiddle > halfWidth) RYure(wariai);
}

void BattleKyoukaiLineMana::LYure(float wariai) {
    inst->LWarningObj->setYure(wariai);
}

void BattleKyoukaiLineMana::RYure(float wariai) {
    inst->RWarningObj->setYure(wariai);
}
