// How one enemy makes its way to the guarded sword. Movements are pooled, and write the enemy's position.
// A movement code is a pattern and four digits, A to D, whose meaning depends on the pattern.
#pragma once

#include "shell/loop/pools.h"

#include <initializer_list>

class EnemyData_OnPlayerData;
class EnemyOneMana;
class EnemyOneMana_SrAnime;

class EnemyMove : public PoolChildClassMana {
public:
    enum class MoveType {
        M11前向き優先にランダムジャンプ = 11,                   // random jumps, mostly forward
        M15通常ジャンプ = 15,                                   // plain jumps
        M16長時間通常ジャンプ = 16,                             // plain jumps, long in the air
        M18小ジャンプと大きくジャンプの組み合わせ = 18,         // small jumps, then a big one
        M23小ジャンプと横移動強めのジャンプの組み合わせ = 23,   // small jumps, then a long flat one
        M27後ろに少しシャンプして前に横移動強めのジャンプ = 27, // a hop back, then a long jump
        M31横強め低ジャンプ = 31,                               // long low jumps
        M32横強間隔短滞空 = 32,                                 // long jumps with short pauses
        M33横強間隔短滞空長 = 33,                               // the same, long in the air
        M35落下早いジャンプ = 35,                               // jumps that fall fast
        M45通常ジャンプ途中 = 45,                               // plain jumps, halting on the way
        M58上下運動と位置調整 = 58,                             // bobs along at its own height
        M59上下運動と位置調整と低確率逆位置 = 59,               // the same, rarely at the opposite height
        M70ランダム = 70,                                       // flies between random points
        M72近距離ランダム = 72,                                 // the same, near each other
        M74ランダムに飛ぶ上方向 = 74,                           // the same, high up
        M80前方向広ダッシュ = 80,                               // dashes forward, widely spread
        M81前方向ダッシュ = 81,                                 // dashes forward
        M84起伏 = 84,                                           // surges and drifts back
        M98上下運動位置調整途中 = 98,                           // bobs along, halting on the way
    };

    virtual void SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                             EnemyOneMana_SrAnime& animation);
    // `atkPouse` is true while the enemy attacks.
    virtual void UPD(float /*deltaTime*/, bool /*atkPouse*/) {}
    // True when a jump has placed the enemy, so that no velocity may move it.
    virtual bool FUPD(bool atkPouse) = 0;

    virtual void UpSpeed(float x) = 0;
    // Bounces off the guarded sword, toward that side.
    virtual void HitMapSord(int vecMuki) = 0;
    // The enemy was knocked back; for the first time in a row; or pushed.
    virtual void NockBack() = 0;
    virtual void SetAirTime0() {}
    virtual void SetVecD() {}
    // Shifts a jump sideways.
    virtual void JumpZure(float /*x*/, float /*knockBack*/, float /*hRenzokuNiryouGenui5*/) {}
    virtual bool IsJump() const { return false; }
    // Lets a velocity die away (gensui) by one fixed step. True when nothing is left of it.
    virtual bool VecGensui(engine::Vec2& velocity) const = 0;

    // Slows to the factor `slowTime` from the distance `totyu` on.
    void SetMoveTargetTotyu(float totyu, float slowTime);
    float GetMapSordRange_s() const { return mapSordRange_x; }
    // The halt of the patterns that have one of their own, placed by the digit C: where it is (it draws), and
    // the pace at it.
    static float haltPlace(int digit);
    static constexpr float kHaltPace = 0.1f;

    // The distance from the guarded sword (0) toward the hero's boundary (1).
    float mapSordRange_x = 0;

protected:
    // A value that holds beyond a distance.
    struct Band {
        float beyond;
        float value;
    };

    void measureRange();
    // The value of the first band that the enemy is in.
    float byRange(std::initializer_list<Band> bands, float nearest) const;
    // The factor on its pace that the halt on its way calls for.
    float midStopFactor() const;
    void haltAt(int digit) { SetMoveTargetTotyu(haltPlace(digit), kHaltPace); }
    // Those patterns take the last stretch gently: 1, falling to 0.4 at the sword.
    float gentleApproach() const;
    // Until it first strikes the sword, an enemy keeps a random pace of its own.
    bool hasNotStruck() const;
    bool isOneOfFirstStrikes() const;
    // What the next speed-up by x is worth; each counts for less than the one before.
    float takeSpeedUp(float x);
    static bool decay(engine::Vec2& velocity, engine::Vec2 factors);

    EnemyOneMana* enemy = nullptr;
    const EnemyData_OnPlayerData* data_ = nullptr;
    engine::Node* TF = nullptr;
    EnemyOneMana_SrAnime* srAnime = nullptr;
    MoveType moveType1{};

private:
    float MidStop_StopX_s = 0; // 0 for no halt
    float MidStop_SlowTime_s = 1;
    float upSpeedTimes = 0;
};
