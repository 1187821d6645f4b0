/*
 * Runs the shadow swords from a request to its hits. RunAutoOneAttack leaves a flag, which UPD
 * takes up once no attack is running, choosing a target and starting the attack. A strike in turn
 * leaves its centre and a flag, and the next UPD tests the enemies against a circle there. Between
 * attacks FUPD bobs the sword where it is.
 */
#include "combat/sword/shadow_swords.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/field_geometry.h"
#include "combat/hits.h"
#include "combat/skills/awakening.h"
#include "combat/sword/slash_trail.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "save/battle_stats.h"
#include "shell/util/transform_extension.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float kSize = 1.8f;
constexpr float kStartScatter = 50;
// So that the two swords don't cover each other on one enemy.
const Vec2 kSecondSwordsAim{7, -2};

// Returns null when no enemy is alive. Of two at the same distance the earlier in the list wins,
// since a later one must be strictly nearer.
const EnemyOneMana* nearestToGuardedSword() {
    const auto distance = [](const EnemyOneMana* enemy) {
        return Config::GetEnemyABSPosX(enemy->TF.position().x);
    };
    const EnemyOneMana* nearest = nullptr;
    for (const EnemyOneMana* enemy : EnemyMana_CommonType::inst->enemyActiveList) {
        if (enemy->IsLIFE() && (!nearest || distance(enemy) < distance(nearest))) nearest = enemy;
    }
    return nearest;
}

} // namespace

void MySordMana_Shadow::BattleInit(Vec2 home) {
    rest();
    drawAtSize(kSize);
    // The reach is thus the same in every battle: 1.224 from reachScale, 1.2128 once evened out,
    // then 126.3 * 0.6667, about 84.
    attackRangeColider_shadow.SetScale(reachScale(kSize));
    slashTrailPlus->SlashTrailInit();

    // Both swords share one home, so without the scatter they would start on top of each other.
    home.x += engine::random().range(-kStartScatter, kStartScatter);
    home.y += engine::random().range(-kStartScatter, kStartScatter);
    node().setPosition(home);
    MoveAttackEnd();
}

void MySordMana_Shadow::MoveAttackEnd() {
    hovering_ = true;
    followTime = 0;
}

void MySordMana_Shadow::FUPD() {
    if (!hovering_) return;
    const float pull = std::min(0.05f * followTime + 0.05f, 0.1f);
    // Adds a step to the height instead of easing toward a goal, so the sword needs no anchor and
    // bobs wherever the attack left it. The step is at most 0.7, once followTime has reached 1.
    TransformExtension::PlusLocalY(node(), 7 * pull * std::sin(3 * followTime));
    followTime += engine::kFixedStep;
}

void MyMoveMana_Shadow::battleInit() {
    resetChains();
    isAutoOn = false;
    isHitOK = false;
    // This node and the sword's have the same parent, so the local position can be handed over as
    // it is.
    mySordMana_Shadow->BattleInit(node().position());
    mySordMana_Shadow->node().setActive(isOwned());
}

bool MyMoveMana_Shadow::isOwned() const {
    return autoNum == 0 ? GameDataMana::inst->isKageKen1 : GameDataMana::inst->isKageKen2;
}

void MyMoveMana_Shadow::UPD() {
    if (isAutoOn && !isAttackOn()) PosSettingOnAuto();
    // The flag is cleared as it is read, so one strike is tested once, however many frames the
    // attack lasts.
    if (std::exchange(isHitOK, false)) hitEnemies();
}

void MyMoveMana_Shadow::PosSettingOnAuto() {
    // Cleared before the search, so a request that finds no enemy does not wait for one to appear.
    isAutoOn = false;
    const EnemyOneMana* enemy = nearestToGuardedSword();
    if (!enemy) return;
    Vec2 aim = enemy->TF.worldPosition();
    if (autoNum == 1) aim += kSecondSwordsAim;
    Auto_MoveStart_selectATK_atkStart(withinField(aim), aim);
}

void MyMoveMana_Shadow::hitEnemies() const {
    const float reach = mySordMana_Shadow->GetAttackLen();
    for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyLifeList()) {
        if (enemy->IsLIFE() && QVRMath::Hit_MaruMaru(enemy->GetXYRA(), hitV3.x, hitV3.y, reach))
            ColliderFuncMyMana::inst->eneHitFuncAuto(*enemy, autoNum);
    }
}

float MyMoveMana_Shadow::heightOfAttacker() const {
    return sword->node().worldPosition().y;
}

float MyMoveMana_Shadow::beginAttack(AttackMode, Vec2 aim) {
    auto& gauges = *MySkill_KakuseiMana::inst;
    if (isOwned()) (autoNum == 0 ? gauges.autoAtkGauge : gauges.auto2AtkGauge)->set(0);
    // Faces the way from the last target to this one: from x 0 to x 40 gives -1, to the right. An
    // equal x gives 1, to the left.
    return aim.x > std::exchange(ttMousePos, aim).x ? -1 : 1;
}

void MyMoveMana_Shadow::strike(Vec2 center, AttackMode) {
    isHitOK = true;
    hitV3 = center;
}

void MyShadowSordMana::battleInit() const {
    for (MyMoveMana_Shadow* shadow : shadowSordList)
        shadow->battleInit();
}

void MyShadowSordMana::UPD() const {
    for (MyMoveMana_Shadow* shadow : shadowSordList)
        shadow->UPD();
}

void MyShadowSordMana::FUPD() const {
    for (MyMoveMana_Shadow* shadow : shadowSordList)
        shadow->mySordMana_Shadow->FUPD();
}

void MyShadowSordMana::BattleSceneEnd() const {
    for (MyMoveMana_Shadow* shadow : shadowSordList)
        shadow->BattleSceneEnd();
}

void MyShadowSordMana::RunAutoOneAttack(int id) const {
    // An id other than 0 or 1 makes at() throw; a negative one becomes a huge index and throws
    // too.
    shadowSordList.at(static_cast<std::size_t>(id))->OnOneAuto();
}
