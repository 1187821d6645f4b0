/*
 * Places, turns and animates the hero's body. The facing is the x scale of the hero's own node, so
 * whatever hangs under that node is mirrored with him, while the breath changes only the y scale
 * of the inner node. Clip changes and updates go to body, head and cloak together, which keeps
 * them in step.
 */
#include "combat/hero/body.h"

#include "battle/field_geometry.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "shell/camera/battle_camera.h"
#include "shell/util/transform_extension.h"

namespace {

constexpr std::array kBreath{1.25f, 1.240625f, 1.21875f, 1.25625f};
constexpr float kBreathStepSeconds = 0.12f;
// He starts this far from the guarded sword, on the side that has more room.
constexpr float kStartToTheLeft = 70;
constexpr float kStartToTheRight = 110;

} // namespace

void MyAnimeMana::battleInit() {
    engine::tween::kill(node());
    const float swordX = Config::mapSordV2.x;
    const bool onTheLeft = swordX >= 0;
    // A sword at 100 puts him at 30 with facing 1, and one at -100 puts him at 10 with facing -1:
    // he starts with his back to it.
    node().setPosition(
        {onTheLeft ? swordX - kStartToTheLeft : swordX + kStartToTheRight, Config::gameGamenZimenY});
    face(onTheLeft ? 1 : -1);
    // Comes after face, because the camera is given the new facing.
    GameBattleCamera::inst->SetTargetTF(&node(), lastMyMukiX);
    chAnime(MyPartAnime::MyAnimeString::未設定);
    mySpriteTF->setScale(kBreath.front());
}

void MyAnimeMana::chAnime(MyPartAnime::MyAnimeString s) {
    if (s == tempS) return;
    tempS = s;
    for (MyPartAnime* part : {karada, atama, manto})
        part->chAnime(s);
}

void MyAnimeMana::UPD() {
    for (MyPartAnime* part : {karada, atama, manto})
        part->UPD();

    time += engine::deltaTime();
    if (time < kBreathStepSeconds) return;
    // The excess is dropped, so at 60 frames a second a breath step lasts eight frames, about
    // 0.133 seconds.
    time = 0;
    TransformExtension::SetScaleY(*mySpriteTF, kBreath[pattern]);
    pattern = (pattern + 1) % kBreath.size();
}

float MyAnimeMana::setMoveStart(float tMousePosX) {
    // A target exactly at his own x counts as being to the right.
    face(tMousePosX >= node().worldPosition().x ? -1 : 1);
    GameBattleCamera::inst->SetTargetMukiX(lastMyMukiX);
    return static_cast<float>(lastMyMukiX);
}

void MyAnimeMana::face(int muki) {
    lastMyMukiX = muki;
    TransformExtension::SetScaleX(node(), muki);
}
