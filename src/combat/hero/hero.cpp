/*
 * Joins the hero's parts: it resets them for a battle, steps them each frame and fixed step, and
 * switches them together into and out of awakening. The parts do the work and this root sets their
 * order. It also roughens the two afterimage ribbons by moving their ends at short intervals.
 */
#include "combat/hero/hero.h"

#include "battle/modes/dispatcher.h"
#include "battle/staging/common_staging.h"
#include "combat/hero/aura.h"
#include "combat/hero/body.h"
#include "combat/hero/movement.h"
#include "combat/skills/awakening.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/shadow_swords.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/effects/ribbon_trail.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"

using engine::Vec2;

namespace {

constexpr float kPictureHeight = 42;
constexpr float kJitterSeconds = 0.1f;

// Gives each end of a ribbon a whole-numbered place along one axis, below `top`, and the ribbon a new alpha.
void jitter(engine::RibbonTrail& ribbon, float Vec2::*axis, int bottom, int top) {
    // Each end draws its own number, so a ribbon also tilts: one end may land on -9 and the other
    // on -2. The other coordinate stays as it was built.
    engine::Random& random = engine::cosmeticRandom();
    for (engine::Node* end : {ribbon.startPoint.get(), ribbon.endPoint.get()}) {
        Vec2 position = end->position();
        position.*axis = static_cast<float>(random.range(bottom, top));
        end->setPosition(position);
    }
    ribbon.color.a = random.range(0.1f, 0.7f);
}

} // namespace

Vec2 MyMana::GetPos(float myH_s) {
    // Uses the current scale, so the point moves with his breath: at a scale of 1.25 he is 52.5
    // high, and a share of 0.5 lies 26.25 above his feet.
    const float height = inst->myAnimeMana->mySpriteTF->scale().y * kPictureHeight;
    return inst->node().position() + Vec2(0, height * myH_s);
}

void MyMana::battleInit() {
    mySordMana->SordInit(GameDataMana::GetSordLen(true));
    // This also makes the sword shrink from its awakened size as the battle opens.
    MySkill_KakuseiMana::inst->KakuseiFocedEnd();
    myAnimeMana->battleInit();
    myMoveMana->battleInit();
    mySordMana->BattleInit();
    _MyShadowSordMana->battleInit();
    myAura->battleInit();
    // The ribbons are built inactive and are switched on only here, after the body has taken its
    // starting place.
    for (engine::RibbonTrail* ribbon : {zanzouXTrail, zanzouYTrail}) {
        ribbon->node().setActive(true);
        ribbon->restart();
    }
}

void MyMana::UPD() {
    mySordMana->UPD();
    // A pause or a decided battle stops new attacks and the shadow swords, while the sword, body,
    // glow and ribbons go on.
    if (!BattleAnimeMana_CommonType::isEnemyAndPlayer_UpdPause && !MainBattleMana_CommonType::isDecided()) {
        myMoveMana->UPD();
        _MyShadowSordMana->UPD();
    }
    myAnimeMana->UPD();
    myAura->UPD();
    jitterAfterimages();
}

// Has no such check for a pause, so a hero left in the air still drops to the ground.
void MyMana::FUPD() const {
    myMoveMana->FUPD();
    mySordMana->FUPD();
    _MyShadowSordMana->FUPD();
}

void MyMana::BattleSceneEnd() const {
    myMoveMana->BattleSceneEnd();
    _MyShadowSordMana->BattleSceneEnd();
}

// KakuseiEND undoes these steps one by one, with the two sword lengths in the opposite order. A
// change made to one belongs in the other too.
void MyMana::KakuseiSTART() const {
    myMoveMana->KakuseiSTART_Move();
    mySordMana->SordReInit(GameDataMana::GetSordLen(true), GameDataMana::GetKakuseiSordLen());
    mySordMana->trailColor(1, 0, 0);
    myAura->kakuseiStart();
    meSR->setEnabled(true);
    AudioMana_Sound::Sound_Player_Kakusei();
}

void MyMana::KakuseiEND() const {
    myMoveMana->KakuseiEND_Move();
    mySordMana->SordReInit(GameDataMana::GetKakuseiSordLen(), GameDataMana::GetSordLen(true));
    mySordMana->trailColor(1, 1, 1);
    myAura->kakuseiEnd();
    meSR->setEnabled(false);
}

void MyMana::jitterAfterimages() {
    zanzou1Time += engine::deltaTime();
    // The ribbons change a little more than 0.1 seconds apart, not at every frame.
    if (zanzou1Time <= kJitterSeconds) return;
    zanzou1Time = 0;
    jitter(*zanzouXTrail, &Vec2::x, -12, 0);
    jitter(*zanzouYTrail, &Vec2::y, 24, 40);
}
