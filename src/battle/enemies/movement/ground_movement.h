// The patterns that advance in jumps. A sets the size of the jumps, B the pause between them, and D the
// small hops in the pauses. An unknown pattern makes only those hops.
#pragma once

#include "battle/enemies/movement/gait.h"
#include "battle/enemies/movement/movement.h"

class EnemyMoveGround : public EnemyMove {
public:
    void SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                     EnemyOneMana_SrAnime& animation) override;
    void UPD(float deltaTime, bool atkPouse) override;
    bool FUPD(bool atkPouse) override;

    void UpSpeed(float x) override;
    void HitMapSord(int vecMuki) override;
    void NockBack() override { jumpON = Jump::None; }
    void SetAirTime0() override { airTime = 0; }
    void SetVecD() override;
    void JumpZure(float x, float knockBack, float hRenzokuNiryouGenui5) override;
    bool IsJump() const override { return jumpON != Jump::None; }
    bool VecGensui(engine::Vec2& velocity) const override;

private:
    enum class Jump { None, Pattern, Hop };

    void setHops();
    float eagerness() const;
    void hop(float deltaTime, float toSword);
    void jumpByPattern(float toSword);
    void jumpAtRandom(float toSword);
    void jumpSmallOrBig(float toSword);
    void jumpBackOrForth(float toSword);
    // By `width` sideways, `height` at the top.
    void SetJump(float width, float height, float time, Jump kind = Jump::Pattern);
    void followJump();
    void fall();

    Gait gait_;
    float moveJumpAirTimeMinValue = 0; // speed-ups make a jump no shorter
    float moveJumpTime = 0;            // of the pause so far
    int smallJumps_ = 0;               // since the last big one
    bool hasHoppedBack_ = false;

    // The pause between hops: so far, and in all.
    float moveNormalJumpTime = 0;
    float moveNormalJumpTimeM = 0;

    // The jump that it is in.
    Jump jumpON = Jump::None;
    engine::Vec2 jumpTempV2{};
    float jumpW = 0;
    float jumpBestH = 0;
    float jumpingTime = 0;
    float jumpTimeM = 0;
    float airTime = 0; // spent falling
};
