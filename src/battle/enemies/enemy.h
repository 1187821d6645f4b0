// One enemy on the field, and the target of every attack of the hero's. Its node stands at its feet.
// Enemies are pooled and keep their addresses; `currentHashID` tells one life of an object from the next.
// The pool steps them, so only their contacts come straight from the engine.
#pragma once

#include "battle/enemies/enemy_animation.h"
#include "engine/scene/node.h"
#include "shell/util/shapes.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
class Collider;
}
class EnemyData_OnPlayerData;
class EnemyGauge;
class EnemyMove;
class ShadowOne;

class EnemyOneMana : public engine::Component {
public:
    // The values of `modeStartATK`.
    static constexpr int kIdle = 0;
    static constexpr int kWindingUp = 1;
    static constexpr int kFired = 2;

    // Begins a life with this record and this movement.
    void SetEnemy(EnemyData_OnPlayerData& data, EnemyMove& move);
    // Derives its strength, size and movement from the record, once it has been placed.
    void SetInitData();
    // Appears in a puff, facing that way.
    void FirstPosAnime(int muki);
    // Its facing (muki): 1 right, -1 left.
    void SetMuki(int muki);
    int GetMuki() const { return TF.scale().x < 0 ? -1 : 1; }

    void UPD(float deltaTime);
    void FUPD(float TimefixedDeltaTime);
    // Notes a touch of the guarded sword or of the hero's swing, for the next UPD.
    void onContact(const engine::Collider& other);

    // In play and not dying.
    bool IsLIFE() const { return !poolReadOK && !isDead; }
    // True when it leaves no hit points. Normal damage is the hero's sword's.
    bool Damage(double dame, bool normalDamage);
    // Knocks it back, unless it blocks. `gensui` is the share of the previous velocity that is kept.
    void SetAtkKnockBack(float x, float y, float gensui);
    // Pushes it, whatever it blocks.
    void SetVecD(float x, float y, float gensui);
    // Jolts it by up to a unit each way.
    void SetZure();
    // While locked it is frozen, and loses hit points without dying.
    void DamageLockON() { isDamageLock = true; }
    void DamageLockOFF() { isDamageLock = false; }

    // Its one to three hit circles, valid until it is asked again.
    std::span<const XYR> GetXYRA() const;
    XYWH GetXYWH() const;
    float GetEnemyMinSizeWH() const { return std::min(enemySizeH, enemySizeW); }
    float GetEnemyMaxSizeWH() const { return std::max(enemySizeH, enemySizeW); }
    float GetEnemyAveSizeWH() const { return enemySizeH / 2 + enemySizeW / 2; }

    // Whether its kind shoots, and whether it could begin to now.
    bool IsATKOK() const;
    bool IsStartATKOK() const;
    // Begins a wind-up. True when the shots will have hit points (muteki), which `mutekiSeigen` forbids.
    bool StartATK(bool mutekiSeigen);
    int GetModeStartATK() const { return modeStartATK; }

    void UpSpeed(float x);
    // How far it is from the guarded sword (0) toward the hero's boundary (1).
    float GetMapSordRange_s() const;

    // Dies, with its reward and as a kill, or with neither.
    void Dead();
    void Dead_Force();
    // Goes back to the pool at once.
    void ForceActiveOff_AndReturnPool();

    engine::Node& TF = node();
    engine::SpriteRenderer* sr = nullptr;
    // The ring that flashes when it resists repeated (renzoku) knock-backs.
    engine::SpriteRenderer* srBlockOutLine_RenzokuAtkProtect = nullptr;
    ShadowOne* shadow = nullptr;
    EnemyGauge* gauge = nullptr;
    engine::Collider* collider2d = nullptr;

    EnemyData_OnPlayerData* battleAndEnemyData = nullptr;
    EnemyMove* enemyMove = nullptr;
    int currentHashID = 0;
    bool poolReadOK = true; // free in the pool
    bool isDead = false;
    bool isFoceAnimeing = false; // appearing or dying
    bool isDamageLock = false;

    double hp = 0;
    double hpm = 0;
    double atk = 0;
    float knockBack = 1;
    // The knock-backs that it still blocks; below 0 it ignores them all.
    int blockKnockBackTimes = 0;
    int modeStartATK = kIdle;
    // How often it has struck the guarded sword.
    int mapSordHitTimes = 0;

    float enemySizeH = 0;
    float enemySizeW = 0;
    float enemySizeR = 0; // of each hit circle
    // Its feet, as of its last step.
    engine::Vec2 currentPos{};
    // The point on the guarded sword that it heads for.
    engine::Vec2 targetV2{};

private:
    void deriveStrength();
    void deriveShape();
    void faceGuardedSword();
    void recoverFromKnockBacks(float deltaTime);
    void resolveContacts(float deltaTime);
    void windUp(float deltaTime);
    void releaseMuteki();
    void flyBack(float deltaTime);
    void leaveTheLiving();
    void shrinkAway(float seconds, float blackeningSeconds);
    void stopTweens();
    void DeadAnimeEnd();

    // A touch that waits for the next UPD, and the time until another one counts.
    struct Contact {
        bool touched = false;
        float rest = 0;

        bool counts(float deltaTime, float restSeconds);
    };

    static inline int tempHashID = 0;

    EnemyOneMana_SrAnime srAnime;
    int xyrTiems = 1;
    mutable std::array<XYR, 3> circles_;

    Contact mySordContact_;
    bool touchWasCritical_ = false;
    Contact mapSordContact_;
    float colliderRecoveryTimer = 0;

    float atkChargeTime_s = 1;
    float startAtkTime = 0;
    float startAtkTimeMax = 0;
    int atkTimes = 0;
    bool atkMuteki = false;

    bool isVecD = false;
    bool isNKVecD = false;
    engine::Vec2 vecD{};
    engine::Vec2 NKVecD{};
    float renzokuSetNKCount = 0;
    float renzokuSetKnockBackRecoveryTimer = 0;
    float renzokuSetKnockBackRecovery_s = 1;
};
