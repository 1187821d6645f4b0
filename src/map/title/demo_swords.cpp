/*
 * Drops the swords and sets off their impacts. ReInit() fixes a sword's start, and for a meteor
 * the whole flight, so it has to come before the fall; ON() or On() then starts the tween. When
 * that completes, the sword takes its resting picture and place, blows the crowd away, plays its
 * particles and shakes the camera. ForcedEND() and End(true) give the same resting state without
 * those effects.
 */
#include "map/title/demo_swords.h"

#include "battle/field_geometry.h"
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "map/title/demo_crowd.h"
#include "shell/camera/battle_camera.h"
#include "shell/util/math.h"

#include <cmath>

using engine::cosmeticRandom;
using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kGround = Config::gameGamenZimenY;
constexpr float kSteepestShallowAngle = 18;

void shakeCamera(float power, int times) {
    for (int i = 0; i < times; ++i)
        GameBattleCamera::inst->JobYure(power);
}

// How far a meteor sword leans. The last three stay in the final picture, so theirs is not left to chance.
float drawSlant(std::size_t num) {
    if (num == 5) return cosmeticRandom().range(0.05f, 0.15f);
    // Sword 5 has already been drawn steep; 4 and 6 are always shallow, and the others take either
    // at even odds.
    const bool steep = num != 4 && num != 6 && cosmeticRandom().value() < 0.5f;
    return steep ? cosmeticRandom().range(0.1f, 0.35f) : cosmeticRandom().range(0.75f, 1.1f);
}

Vec2 GetEndMapSordPos() {
    return Config::mapSrod_baseMapSord + Vec2{mapSordOffSetX, 65};
}

} // namespace

float nearnessToGround(float y) {
    return 1 - engine::clamp01(Config::GetEnemyPosY(y));
}

// The picture is a square with the sword along its diagonal.
float Title_MySkill_MeteoSord_one::GetSRSizeH() const {
    // The factor is the square root of 2: a picture 100 high at scale 1 holds a sword 141.4 long.
    // The root's scale is left out, so ReInit() multiplies by size itself.
    return sr->sprite->size.y * 1.414f * sr->node().scale().x;
}

float Title_MySkill_MeteoSord_one::footX(float x) const {
    return x - 0.65f * kenW * muki;
}

void Title_MySkill_MeteoSord_one::ReInit(float targetPosX, int side, std::size_t num) {
    muki = static_cast<float>(side);
    const bool large = cosmeticRandom().value() < 0.5f;
    const float size = large ? cosmeticRandom().range(0.98f, 1.0f) : cosmeticRandom().range(0.9f, 0.92f);
    // This measures the sprite that is set now, so it has to run before the landing swaps it.
    const float length = size * GetSRSizeH();
    const float slant = drawSlant(num);
    hitRange = length * 0.3f + 70;
    kenW = size * (27.5f * slant + 29);

    const Vec2 tipStart{targetPosX + (160 * slant + 160) * muki, Config::gameGamenU};
    // The tip ends 36 to 40 below the ground, so the sword looks stuck in it.
    const Vec2 tipEnd{targetPosX, kGround - 36 - 4 * cosmeticRandom().value()};
    const float angle = QVRMath::getAim(tipStart, tipEnd);
    sentanOffSet = Vec2{std::cos(angle), std::sin(angle)} * length;
    // A fall straight down has an angle of -90 degrees and gives 0; one from the right at -120
    // gives -30.
    rota = angle * engine::kRadiansToDegrees + 90;
    // The node marks the sword's upper end, and the tip lies sentanOffSet away from it.
    taget = tipEnd - sentanOffSet;

    node().setRotation(rota);
    node().setPosition(tipStart - sentanOffSet);
    node().setScale({-muki * size, size});
    meteoSordParticle1->node().setPosition({footX(taget.x), kGround});
    meteoSordParticle1->node().setRotation(rota / 2);
}

void Title_MySkill_MeteoSord_one::ON() {
    node().setActive(true);
    tween::move(node(), taget, 0.76f).ease(Ease::InSine).onComplete([this] { particleOn(); });
}

void Title_MySkill_MeteoSord_one::ForcedEND() {
    tween::kill(node());
    sr->sprite = std::abs(rota) <= kSteepestShallowAngle ? zimen1Sp : zimen2Sp;
    // A sword whose fall never began is still inactive here, and has to show in the closing
    // picture too.
    node().setActive(true);
    node().setPosition(taget);
}

void Title_MySkill_MeteoSord_one::particleOn() {
    ForcedEND();
    // The centre is at the height of the node, not of the buried tip, so the blast comes down on
    // enemies that stand on the ground.
    enemyMana->meteoSordHit(footX(taget.x), taget.y, hitRange);
    meteoSordParticle1->play();
    shakeCamera(2.5f, 3);
}

void Title_MySkill_MeteoSord_one::onAfterFrame() {
    const Vec2 place = node().position();
    const float h = nearnessToGround(place.y + sentanOffSet.y);
    shadow1SR->color.a = 0.3f * h;
    shadow1SR->node().setPosition({place.x - kenW * muki, kGround});
    shadow2SR->color.a = 0.45f * h;
    shadow2SR->node().setPosition({footX(place.x), kGround});
}

void Title_MapSord::ReInit() {
    sr->setEnabled(false);
    // The start is 95 to the right of the resting place and 902 - 65 = 837 above it.
    node().setPosition(Config::mapSrod_baseMapSord + Vec2{mapSordOffSetX + 95, 902});
    kenZimenPS->node().setPosition({mapSordOffSetX, kGround});
}

void Title_MapSord::On() {
    sr->setEnabled(true);
    tween::move(node(), GetEndMapSordPos(), 0.8f).ease(Ease::InSine).onComplete([this] { End(false); });
}

void Title_MapSord::End(bool isForced) {
    // This matters when the end is forced during the fall: the tween would otherwise move the
    // sword again and finish with End(false), effects included.
    tween::kill(node());
    sr->setEnabled(true);
    sr->sprite = zimenSp;
    node().setPosition(GetEndMapSordPos());
    if (isForced) return;
    kenZimenPS->play();
    enemyMana->EneHuttobi({mapSordOffSetX, kGround});
    shakeCamera(3.2f, 6);
}

void Title_MapSord::onAfterFrame() {
    const Vec2 place = node().position();
    shadowSR->color.a = nearnessToGround(place.y - 255) * 0.85f;
    shadowSR->node().setPosition({place.x - 20, kGround});
}
