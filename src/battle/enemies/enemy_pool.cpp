/*
 * Hands out enemies from a capped pool, steps those in play, steers the camera by them and answers
 * searches for the nearest. An enemy comes from GetEneFromPool, enters the lists through
 * SetEnemyActiveAndLifeList, and leaves them through EnemyDead and EnemyActiveFalse. The active
 * list still holds the dying, so searches over it filter with IsLIFE. The list of the living drops
 * the killed only when GetEnemyLifeList is called.
 */
#include "battle/enemies/enemy_pool.h"

#include "battle/field_geometry.h"
#include "battle/stage/cursors.h"
#include "combat/effects/battle_effects.h"
#include "data/enemies/enemy_instance.h"
#include "engine/core/clock.h"
#include "shell/camera/battle_camera.h"
#include "shell/util/arrays.h"
#include "shell/util/math.h"

using engine::Vec2;
using Enemies = EnemyMana_CommonType::Enemies;

namespace {

constexpr float kStepInterval = 0.059f;
constexpr float kCameraInterval = 0.1f;
// What a search takes for a distance that rules an enemy out.
constexpr float kRuledOut = 1e10f;

Vec2 heroPosition() {
    return BattleEffectMana::inst->my->position();
}

// `distance` is given a living enemy and its feet.
template <class Distance>
EnemyOneMana* nearest(const Enemies& enemies, Distance distance) {
    // Stays null when nobody qualifies: a ruled-out enemy measures exactly the starting value,
    // which is not less than it. On a tie the earlier one in the list wins.
    EnemyOneMana* best = nullptr;
    float least = kRuledOut;
    for (EnemyOneMana* enemy : enemies) {
        if (!enemy->IsLIFE()) continue;
        const float measured = distance(enemy, enemy->TF.position());
        if (measured < least) {
            least = measured;
            best = enemy;
        }
    }
    return best;
}

// An enemy that was killed and is already back in play stands in the list twice.
void eraseFirst(Enemies& enemies, const EnemyOneMana* enemy) {
    // Takes out one entry per kill, so the entry for the new life stays: A, B, A becomes B, A. An
    // enemy that is not in the list is ignored.
    const auto place = std::ranges::find(enemies, enemy);
    if (place != enemies.end()) enemies.erase(place);
}

// The enemies on one side of the guarded sword.
struct Side {
    int count = 0;
    float nearestX = 0;

    void add(float x) {
        // The first x is taken as it is, because the initial 0 is no enemy's position.
        if (count++ == 0 || std::abs(x - Config::mapSordX) < std::abs(nearestX - Config::mapSordX))
            nearestX = x;
    }
};

} // namespace

void EnemyMana_CommonType::BattleInit(const Kinds& kinds) {
    enemyTypeList = kinds;
    enemyLifeList.clear();
    enemyLifeList_DeleteFlag.clear();
    enemyTypeActiveTimes.clear();
    for (const EnemyData_DatabaseOne* kind : enemyTypeList)
        enemyTypeActiveTimes[kind] = 0;
    for (Enemies* list : {&enemyActiveList, &enemyLifeList, &enemyLifeList_DeleteFlag, &tempEnemyOneList})
        list->reserve(MAXENEMY);
    GameBattleCamera::inst->SetEneAveX(std::nullopt);
}

void EnemyMana_CommonType::AllForceActiveOFF() {
    // Relies on each call taking the enemy off enemyActiveList; otherwise the loop would not end.
    // The other two lists are cleared afterwards, so that nothing noted on the way is left over.
    while (!enemyActiveList.empty())
        enemyActiveList.front()->ForceActiveOff_AndReturnPool();
    enemyLifeList_DeleteFlag.clear();
    enemyLifeList.clear();
}

// Gives null once MAXENEMY objects exist and none is free, so the caller has to check. The object
// is not marked as taken here: a second call before that happens returns the same one.
EnemyOneMana* EnemyMana_CommonType::GetEneFromPool() {
    const auto free = std::ranges::find(poolEnemy, true, &EnemyOneMana::poolReadOK);
    if (free != poolEnemy.end()) return *free;
    return std::ssize(poolEnemy) < MAXENEMY ? poolEnemy.emplace_back(&PEne.make()) : nullptr;
}

void EnemyMana_CommonType::SetEnemyActiveAndLifeList(EnemyOneMana& enemy, EnemyData_OnPlayerData& enemyData) {
    if (enemyData.Ground_Air != 0) {
        enemy.SetEnemy(enemyData, enemyMoveAirPool.getOrMake());
    } else {
        enemy.SetEnemy(enemyData, enemyMoveGroundPool.getOrMake());
    }
    enemyActiveList.push_back(&enemy);
    enemyLifeList.push_back(&enemy);
    ++enemyActiveTimes;
    ++enemyTypeActiveTimes[enemyData.baseData];
}

// Only notes the kill and leaves enemyLifeList as it is, so a loop over that list is not upset by
// a kill inside it. The enemy also stays in enemyActiveList and goes on being stepped.
void EnemyMana_CommonType::EnemyDead(EnemyOneMana& enemy) {
    enemyLifeList_DeleteFlag.push_back(&enemy);
}

void EnemyMana_CommonType::EnemyActiveFalse(EnemyOneMana& enemy) {
    eraseFirst(enemyActiveList, &enemy);
    --enemyActiveTimes;
    // Reads the record of the life that is ending, so this has to run before the object is given
    // another.
    --enemyTypeActiveTimes[enemy.battleAndEnemyData->baseData];
}

void EnemyMana_CommonType::UPD_CommonParent(float TimedeltaTime) {
    // Without a skill that reads the living, the killed would pile up in the list.
    GetEnemyLifeList();
    updEnemyLifeAllXYWH = true;

    updDeltaTime1 += TimedeltaTime;
    updDeltaTime2 += TimedeltaTime;
    // Enemies at odd and even places gather time apart, which lets the work of one step be split
    // between frames.
    stepHalf(1, updDeltaTime1);
    stepHalf(0, updDeltaTime2);

    // The camera's timer runs on the engine's own delta and not on the time passed in.
    updDeltaTime_EneX += engine::deltaTime();
    if (updDeltaTime_EneX < kCameraInterval) return;
    updDeltaTime_EneX = 0;
    if (!enemyActiveList.empty()) steerCamera();
}

// Steps every second enemy with all the time gathered since its half's last turn. With frames of
// 0.016 seconds the fourth reaches 0.064, and that is what each enemy is given.
void EnemyMana_CommonType::stepHalf(std::size_t first, float& gathered) {
    if (gathered < kStepInterval) return;
    // Goes by index and reads the size each round, since a change to the list during a step would
    // invalidate an iterator.
    for (std::size_t i = first; i < enemyActiveList.size(); i += 2)
        enemyActiveList[i]->UPD(gathered);
    gathered = 0;
}

// The nearest enemy on the hero's side outweighs all the others, and a sword beset on both sides keeps the
// camera to itself.
void EnemyMana_CommonType::steerCamera() const {
    const float hero = heroPosition().x;
    const float sword = Config::mapSordX;
    float sum = sword;
    Side right;
    Side left;
    for (const EnemyOneMana* enemy : enemyActiveList) {
        const float x = enemy->TF.position().x;
        sum += hero / 2 + x / 2;
        // An enemy exactly at the sword's x counts for neither side.
        if (x != sword) (x > sword ? right : left).add(x);
    }

    auto divisor = static_cast<float>(enemyActiveList.size());
    if (const Side& his = hero > sword ? right : left; his.count > 0) {
        // With the sword at 0, the hero at 100 and one enemy at 60, the sum is 80 and the weight
        // 11; then 740 / 11 puts the target near 67.
        const float weight = divisor + 10;
        sum += weight * his.nearestX;
        divisor += weight - 1;
    }
    const int onEachSide = std::min(right.count, left.count);
    // The smaller side decides: one enemy on each side draws the target 70% of the way to the
    // sword, three on each side 90%.
    const float pull = onEachSide >= 3 ? 0.9f : onEachSide >= 1 ? 0.7f : 0;
    GameBattleCamera::inst->SetEneAveX(engine::lerp(sum / divisor, sword, pull));
}

void EnemyMana_CommonType::FUPD_CommonParent(float TimefixedDeltaTime) {
    updEnemyLifeAllXYWH = true;
    EnemyPosYazirusi_TargetCursor& arrows = *EnemyPosYazirusi_TargetCursor::inst;
    arrows.PreSet();
    const float hero = arrows.myPosX;
    // No arrow points at an enemy between the hero and the middle of the field.
    const auto [bandLeft, bandRight] = std::minmax(hero, Config::mapSordPos_s);

    // The search starts at the outer lines, so enemies beyond them get no arrow, and with no one
    // on a side the line itself is passed on.
    Vec2 right(Config::blackLastKyoukaiLine, 0);
    Vec2 left(-Config::blackLastKyoukaiLine, 0);
    for (EnemyOneMana* enemy : enemyActiveList) {
        enemy->FUPD(TimefixedDeltaTime);
        const Vec2 feet = enemy->currentPos;
        // With the hero at 50 and the middle at 0, an enemy at 30 is passed over, one at 70 beats
        // one at 90, and one at -20 goes to the left.
        if (feet.x > bandRight && feet.x < right.x) right = feet;
        if (feet.x < bandLeft && feet.x > left.x) left = feet;
    }
    arrows.Set(right.x, right.y, left.x, left.y);
}

const Enemies& EnemyMana_CommonType::GetEnemyLifeList() {
    for (const EnemyOneMana* killed : enemyLifeList_DeleteFlag)
        eraseFirst(enemyLifeList, killed);
    enemyLifeList_DeleteFlag.clear();
    return enemyLifeList;
}

// Every call refills the same list, so a result holds only until the next call.
Enemies& EnemyMana_CommonType::GetEnemyOneList_LifeOn() {
    tempEnemyOneList.clear();
    std::ranges::copy_if(enemyActiveList, std::back_inserter(tempEnemyOneList), &EnemyOneMana::IsLIFE);
    return tempEnemyOneList;
}

EnemyOneMana* EnemyMana_CommonType::GetEnemyOne_LifeOn_NearXY(float px, float py) const {
    return GetEnemyOne_LifeOn_NearXY_LimitH(px, py, std::numeric_limits<float>::infinity());
}

// Here the limit is a height in field coordinates and the feet must be below it;
// GetEnemyOne_LifeOn_LimitH_NearPlayerX measures from the ground and includes the limit itself.
EnemyOneMana* EnemyMana_CommonType::GetEnemyOne_LifeOn_NearXY_LimitH(float px, float py, float limitH) const {
    return nearest(enemyActiveList, [&](EnemyOneMana*, Vec2 feet) {
        return feet.y < limitH ? QVRMath::getLen2(feet, px, py) : kRuledOut;
    });
}

EnemyOneMana* EnemyMana_CommonType::GetEnemyOne_LifeOn_NearPlayerX() const {
    return GetEnemyOne_LifeOn_NearPlayerX_ZyogaiFunc({});
}

EnemyOneMana*
EnemyMana_CommonType::GetEnemyOne_LifeOn_NearPlayerX_ZyogaiFunc(std::span<EnemyOneMana* const> zyogai) const {
    return nearest(enemyActiveList, [zyogai, hero = heroPosition()](EnemyOneMana* enemy, Vec2 feet) {
        // The excluded enemies are given the ruled-out distance, so if they are all that is left
        // the result is null.
        return QVRArray::IsEqual_1vsN(enemy, zyogai) ? kRuledOut : std::abs(hero.x - feet.x);
    });
}

EnemyOneMana* EnemyMana_CommonType::GetEnemyOne_LifeOn_NearPlayerXY_ZyogaiFunc(
    std::span<EnemyOneMana* const> zyogai) const {
    return nearest(enemyActiveList, [zyogai, hero = heroPosition()](EnemyOneMana* enemy, Vec2 feet) {
        return QVRArray::IsEqual_1vsN(enemy, zyogai) ? kRuledOut : QVRMath::getLen2(hero, feet);
    });
}

EnemyOneMana* EnemyMana_CommonType::GetEnemyOne_LifeOn_LimitH_NearPlayerX(float limitH) const {
    return nearest(enemyActiveList, [limitH, hero = heroPosition()](EnemyOneMana*, Vec2 feet) {
        return feet.y <= Config::gameGamenZimenY + limitH ? std::abs(hero.x - feet.x) : kRuledOut;
    });
}

// Measures again only after UPD_CommonParent or FUPD_CommonParent has marked the box as stale;
// calls in between get the stored one. If no enemy is living, the earlier box stays.
const XYWH& EnemyMana_CommonType::GetEnemyLifeAllXYWH() {
    if (!std::exchange(updEnemyLifeAllXYWH, false)) return tEnemyLifeAllXYWH;
    bool isFirst = true;
    XYWH& all = tEnemyLifeAllXYWH;
    for (const EnemyOneMana* enemy : enemyActiveList) {
        if (!enemy->IsLIFE()) continue;
        const XYWH box = enemy->GetXYWH();
        // The first living enemy replaces the old box, so that nothing of the last measurement is
        // mixed in.
        if (std::exchange(isFirst, false)) all = box;
        all.setXMax(std::max(all.xMax(), box.xMax()));
        all.setYMax(std::max(all.yMax(), box.yMax()));
        all.x = std::min(all.x, box.x);
        all.y = std::min(all.y, box.y);
    }
    return all;
}

// Measures to the feet and not to the hit circles; n has to be in the same measure as getLen2.
bool EnemyMana_CommonType::IsTargetPosInEne(Vec2 pos, float n) const {
    return std::ranges::any_of(enemyActiveList, [&](const EnemyOneMana* enemy) {
        return enemy->IsLIFE() && QVRMath::getLen2(enemy->TF.position(), pos) < n;
    });
}
