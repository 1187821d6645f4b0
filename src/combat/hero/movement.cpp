/*
 * Keeps one waiting touch and turns it into an attack as soon as none is running. UPD reads the
 * finger and starts the attack; the inherited attack chains then call back here for facing, hit
 * window, pose and tap skill. FUPD lets him fall whenever no attack runs, and a new attack resets
 * the fall. A finger that awakens him is held back from attacking.
 */
#include "combat/hero/movement.h"

#include "battle/field_geometry.h"
#include "battle/stage/cursors.h"
#include "combat/effects/motes.h"
#include "combat/hero/body.h"
#include "combat/skills/awakening.h"
#include "combat/skills/firing.h"
#include "combat/sword/hit_window.h"
#include "combat/sword/sword.h"
#include "engine/core/clock.h"
#include "shell/camera/battle_camera.h"
#include "shell/input/touch.h"
#include "shell/util/shapes.h"
#include "shell/util/transform_extension.h"

using engine::Vec2;
using Clip = MyPartAnime::MyAnimeString;

namespace {

constexpr float kAwakenedSwing = 0.8f;
constexpr float kAwakenedShortestSwing = 0.75f;

constexpr float kCursorDegreesPerSecond = 800;
constexpr float kCursorRestSeconds = 0.25f;

// Where a tap awakens him: a circle about his chest, a little ahead.
constexpr float kChestAhead = 5;
constexpr float kChestHeight = 30;
constexpr float kChestRadius = 42;
constexpr float kFingerRadius = 5;

bool isDown(const AppTouch* touch) {
    return touch && (touch->Info == TouchInfo::Began || touch->Info == TouchInfo::Moved ||
                     touch->Info == TouchInfo::Stationary);
}

} // namespace

void MyMoveMana::battleInit() {
    resetChains();
    // Otherwise a tap skill still waiting from before could wake in the new battle and end an
    // attack that isn't its own.
    engine::stopTasks(*this);
    buff2On = isAwakeningTouch_ = false;
}

void MyMoveMana::KakuseiSTART_Move() {
    setPace(kAwakenedSwing, kAwakenedShortestSwing);
}

void MyMoveMana::KakuseiEND_Move() {
    setPace(1, 1);
}

void MyMoveMana::UPD() {
    auto& cursors = *EnemyPosYazirusi_TargetCursor::inst;
    tag2Tiemr += engine::deltaTime();
    TransformExtension::PlusRoate(cursors.targetCursor2SR->node(),
                                  engine::deltaTime() * kCursorDegreesPerSecond);
    // Read even during an attack, so the newest touch replaces the one that waits.
    readTouch();

    if (isAttackOn() || !buff2On) return;
    // Cleared before the attack starts; a finger that stays down sets it again on the next frame.
    buff2On = false;
    const Vec2 target = withinField(buff2TargetMousePos);
    cursors.Tag1Set(target);
    // The attack gets both the point held within the field and the raw touch.
    moveStart_selectATK_atkStart(target, buff2TargetMousePos, false);
}

void MyMoveMana::readTouch() {
    const AppTouch* touch = AppTouchUtil::GetTouch(0);
    // Leaves a waiting touch as it is, so a tap that is lifted during a swing still strikes
    // afterwards.
    if (!isDown(touch)) return;

    const engine::Camera& battleCamera = GameBattleCamera::inst->battleCameraSE->cameraCmponent;
    // Must be set before touchesHero, which tests this point.
    buff2TargetMousePos = battleCamera.screenToWorld(touch->Vec2);
    // While a finger is down, the waiting cursor moves at most four times a second.
    if (tag2Tiemr >= kCursorRestSeconds) {
        tag2Tiemr = 0;
        EnemyPosYazirusi_TargetCursor::inst->Tag2Set(withinField(buff2TargetMousePos));
    }

    auto& awakening = *MySkill_KakuseiMana::inst;
    if (touch->Info == TouchInfo::Began) {
        // Decided only as the finger lands: a finger that slides onto him later doesn't awaken
        // him, and one that has left him can attack for the rest of its touch.
        isAwakeningTouch_ = awakening.KakuseiGauge->IsGaugeOK() && touchesHero();
        if (isAwakeningTouch_) awakening.kakuseiON();
    } else if (!touchesHero()) {
        isAwakeningTouch_ = false;
    }
    buff2On = !isAwakeningTouch_;
}

bool MyMoveMana::touchesHero() const {
    // A facing of 1 is to the left, so the minus sign puts the circle 5 ahead of him on either
    // side. With the finger's own radius, a touch counts up to about 47 from the centre.
    const Vec2 chest = node().worldPosition() +
                       Vec2(-kChestAhead * static_cast<float>(myAnimeMana->lastMyMukiX), kChestHeight);
    return QVRMath::Hit_MaruMaru(chest.x, chest.y, kChestRadius, buff2TargetMousePos.x, buff2TargetMousePos.y,
                                 kFingerRadius);
}

// He hangs in the air for a moment after an attack, and then drops ever faster.
void MyMoveMana::FUPD() {
    if (isAttackOn()) return;
    float y = node().worldPosition().y;
    if (y >= Config::gameGamenZimenY) {
        airTime += engine::kFixedStep;
        // The drop for one step grows with the time in the air: about 1.2 at 0.2 seconds and 9.3
        // at one second.
        y -= (airTime * 0.5f + airTime * airTime * 0.5f) * 9.2f + 0.1f;
    }
    // On the ground he also dips below the line at each step and is put back here, which keeps the
    // air time at zero and the clip at its default.
    if (y < Config::gameGamenZimenY) {
        myAnimeMana->chAnime(Clip::未設定);
        airTime = 0;
        y = Config::gameGamenZimenY;
    }
    TransformExtension::SetPosY(node(), y);
}

float MyMoveMana::heightOfAttacker() const {
    return node().worldPosition().y;
}

// Clearing the air time makes the fall after this attack start slowly again.
float MyMoveMana::beginAttack(AttackMode mode, Vec2 aim) {
    airTime = 0;
    lastAtkModeNum = static_cast<int>(mode);
    return myAnimeMana->setMoveStart(aim.x);
}

void MyMoveMana::strike(Vec2 center, AttackMode mode) {
    attackRangeColider->on(center, mode);
    const Vec2 hero = node().position();
    effectMapParticleMana->startEffectSordBakuhuu(hero.x, hero.y, attackRangeColider->getAtkLen());
}

void MyMoveMana::showPose(Pose pose) {
    myAnimeMana->chAnime(pose == Pose::Leap ? Clip::ジャンプ : Clip::攻撃);
}

bool MyMoveMana::isTapSkillDue() const {
    return MySkillMana::inst->IsNextTapSkill(MyMoveEndPos);
}

void MyMoveMana::runTapSkill() {
    // The task belongs to this component, so stopTasks in battleInit can end it.
    engine::spawn(*this, ATK_TapSkill());
}

engine::Task<> MyMoveMana::ATK_TapSkill() {
    sword->SordFeadAnime(0, 0.06f);
    showPose(Pose::Strike);
    // The skill itself says how long he holds the pose.
    co_await engine::wait::seconds(MySkillMana::inst->OnTapATK());
    sword->SordFeadAnime(1, 0.1f);
    // Doesn't wait for the sword's second call, so the next attack may start during those 0.1
    // seconds.
    endAttack();
}
