// An enemy's fixed step, and the pushes and knock-backs that move it against its will.
#include "battle/enemies/enemy.h"
#include "battle/enemies/movement/movement.h"
#include "battle/field_geometry.h"
#include "data/rules/battle_rules.h"
#include "shell/util/random.h"

#include <cmath>

using engine::Vec2;
using namespace GameConst_Battle;

namespace {

// The units that a velocity of 1 covers in a second.
constexpr float kVelocityScale = 0.9f * 5;
// Once a run of knock-backs is over, their count falls at this interval.
constexpr float kRecoveryInterval = 0.25f;

// Off a side wall: what is beyond 200 is mostly lost, and a rising enemy is thrown higher.
Vec2 offTheWall(Vec2 velocity) {
    const float speed = std::abs(velocity.x);
    const float kept = speed > 200 ? speed * 0.25f + 150 : speed;
    return {std::copysign(kept + 5, -velocity.x), velocity.y > 0 ? velocity.y * 1.05f + 15 : velocity.y};
}

} // namespace

void EnemyOneMana::FUPD(float TimefixedDeltaTime) {
    if (isDamageLock) return;
    if (!isNKVecD) renzokuSetKnockBackRecoveryTimer -= renzokuSetKnockBackRecovery_s * TimefixedDeltaTime;
    if (isFoceAnimeing && !isDead) return;

    // A dying enemy flies along its velocities even in a jump.
    if (enemyMove->FUPD(modeStartATK != kIdle) && !isDead) {
        currentPos = TF.position();
        return;
    }
    if (!isVecD && !isNKVecD) return;

    currentPos = TF.position();
    if (isNKVecD) flyBack(TimefixedDeltaTime);
    if (isVecD) {
        currentPos += vecD * (TimefixedDeltaTime * kVelocityScale);
        isVecD = !enemyMove->VecGensui(vecD);
    }
    TF.setPosition(currentPos);
}

void EnemyOneMana::flyBack(float deltaTime) {
    currentPos += NKVecD * (deltaTime * kVelocityScale);

    const float wall = Config::blackFirstKyoukaiLine - enemySizeW / 2;
    if ((currentPos.x < -wall && NKVecD.x < 0) || (currentPos.x > wall && NKVecD.x > 0)) {
        currentPos.x = 2 * std::copysign(wall, NKVecD.x) - currentPos.x;
        NKVecD = offTheWall(NKVecD);
    }
    const float ceiling = Config::gameGamenU - enemySizeH;
    if (currentPos.y > ceiling) {
        currentPos.y = 2 * ceiling - currentPos.y;
        if (NKVecD.y > 0) NKVecD.y = -5 - NKVecD.y;
    }
    isNKVecD = !enemyMove->VecGensui(NKVecD);
}

void EnemyOneMana::SetAtkKnockBack(float x, float y, float gensui) {
    if (blockKnockBackTimes < 0) return;
    if (blockKnockBackTimes > 0) {
        if (--blockKnockBackTimes == 0) return srAnime.BlockBrokeAnime();
        return srAnime.SetKnockBack();
    }

    // Each knock-back in a row is resisted more than the one before.
    const float resisted = std::min(renzokuSetNKCount / NK連続防止_NK防止数値, 1.0f);
    srAnime.NKRenzokuProtect(resisted);
    if (renzokuSetNKCount <= NK連続防止_NK防止数値) {
        enemyMove->NockBack();
        isNKVecD = true;
        NKVecD = Vec2(x, y) * ((1 - resisted) * knockBack) + NKVecD * ((1 - resisted) * gensui - resisted);
        if (renzokuSetNKCount <= 0) enemyMove->SetAirTime0();
    }
    renzokuSetNKCount = std::min(renzokuSetNKCount + 1, NK連続防止_最大);
    renzokuSetKnockBackRecoveryTimer = NK連続防止_回復時間;
}

void EnemyOneMana::recoverFromKnockBacks(float deltaTime) {
    if (renzokuSetNKCount <= 0) return;
    renzokuSetKnockBackRecoveryTimer -= deltaTime;
    if (renzokuSetKnockBackRecoveryTimer >= 0) return;
    renzokuSetNKCount = std::max(renzokuSetNKCount - NK連続防止_回復量, 0.0f);
    renzokuSetKnockBackRecoveryTimer = kRecoveryInterval;
}

void EnemyOneMana::SetVecD(float x, float y, float gensui) {
    vecD = Vec2(x, y) + vecD * gensui;
    isVecD = true;
    enemyMove->SetVecD();
}

void EnemyOneMana::SetZure() {
    currentPos = TF.position();
    currentPos.x += QVRRandom::plusMinus_range_base0(0.5f, 0.5f);
    currentPos.y += QVRRandom::plusMinus_range_base0(0.5f, 0.5f);
    TF.setPosition(currentPos);
}
