/*
 * Moves an enemy that jumps along the ground. UPD counts the pauses and starts jumps through
 * SetJump, which stores a start, a width, a height and a time; FUPD then follows that curve in
 * fixed steps, or lets the enemy fall when it is in the air without a jump. jumpON tells the two
 * which state holds. Hops and pattern jumps share this one jump but have timers of their own.
 * Strikes and speed-ups change the gait, and so take effect from the next jump.
 */
#include "battle/enemies/movement/ground_movement.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_instance.h"
#include "data/rules/battle_rules.h"
#include "engine/core/clock.h"
#include "shell/util/random.h"

#include <cmath>

using engine::Vec2;
using MoveType = EnemyMove::MoveType;
using enum EnemyMove::MoveType;

namespace {

constexpr float kGround = Config::gameGamenZimenY;
// No pause is given, since hops are timed by moveNormalJumpTime.
constexpr Gait kHop{.width = 7, .height = 1.8f, .seconds = 0.2f};

float between(float from, float to) {
    return engine::random().range(from, to);
}

// Runs from 0 to 1, the further ahead of t the larger `lead` is.
float HHWW(float t, float lead) {
    // Any lead gives 0 at 0 and 1 at 1. Halfway, a lead of 0.2 gives 0.55 and one of 1.2 gives
    // 0.8.
    return 1 - (1 - t) * (1 - t) * lead - (1 - t) * (1 - lead);
}

// The shares of a jump's width and height at the share t of its time.
Vec2 arc(MoveType pattern, float t) {
    const bool fallsFast = pattern == M35落下早いジャンプ;
    // The comparison relies on the order of the enumerators: any that lies between M31 and M33
    // takes this curve as well.
    if (fallsFast || (pattern >= M31横強め低ジャンプ && pattern <= M33横強間隔短滞空長)) {
        const float phase = 1.1f * t - 0.1f * HHWW(t, 1.2f);
        const float bow = phase - phase * phase;
        // The bow is at most 0.25, at phase 0.5, where this gives 2 * (0.75 - 0.25) = 1. The other
        // curve peaks at 1.25 - 0.25 = 1 too, so both reach exactly the jump's height.
        return {HHWW(t, fallsFast ? 1.2f : 0.1f), 2 * (3 * bow - 4 * bow * bow)};
    }
    const float phase = 0.9f * t + 0.1f * HHWW(t, 0.5f);
    const float bow = phase - phase * phase;
    return {HHWW(t, 0.2f), 5 * bow - 4 * bow * bow};
}

// The width of a hop back from x. It stops at the left line, and returns to the right one from beyond it.
float retreat(float x, float width, float line) {
    // With the line at 100, a hop of -50 from -80 is cut to -20, and one from 130 becomes -30.
    if (x + width < -line) return -line - x;
    return x > line ? line - x : width;
}

} // namespace

void EnemyMoveGround::SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                                  EnemyOneMana_SrAnime& animation) {
    EnemyMove::SetInitData(moved, battleAndEnemyData, animation);
    // This object may have been left in mid-jump or in a fall by its last enemy.
    jumpON = Jump::None;
    airTime = 0;
    enemy->targetV2 = Config::mapSordV2;
    if (data_->IsMoveMidStop()) {
        const float place = between(0.35f, 0.6f);
        SetMoveTargetTotyu(place, between(0.15f, 0.25f));
    }

    gait_ = Gait::of(*data_);
    // Comes after the halt above, so that a pattern's own halt has the last word.
    if (gait_.halt > 0) SetMoveTargetTotyu(gait_.halt, kHaltPace);
    // Fixed from the fresh gait, as the floor for later speed-ups.
    moveJumpAirTimeMinValue = 0.8f * gait_.seconds;
    // Part of the first pause is already over, so enemies that arrive together do not jump
    // together. Of a pause of 2, between 0.3 and 1.8 is left.
    moveJumpTime = between(0.1f, 0.85f) * gait_.pause;
    smallJumps_ = gait_.smallJumps;
    hasHoppedBack_ = false;
    setHops();
}

// One that hops, or hardly leaves the ground, sways less.
void EnemyMoveGround::setHops() {
    const int hopping = data_->MoveType5;
    if (hopping > 0) {
        moveNormalJumpTimeM =
            GameConst_Battle::GetRandamBase1_B() * (0.6f - 0.05f * static_cast<float>(hopping));
        // The interval is set only for enemies with this digit, and UPD calls hop only for them.
        moveNormalJumpTime = between(0, moveNormalJumpTimeM);
    }
    if (hopping > 0 || gait_.height < 3) {
        srAnime->SetHuruHuru_s(0.25f);
    } else if (gait_.height < 7) {
        srAnime->SetHuruHuru_s(gait_.height < 5 ? 0.4f : 0.7f);
    }
}

void EnemyMoveGround::UPD(float deltaTime, bool atkPouse) {
    if (atkPouse) return;
    measureRange();
    const float elapsed = deltaTime * midStopFactor() * StatBattleDataMana::EneJumpTime_s();
    // The pause runs on during a hop or a fall, and stands still during a pattern jump.
    if (jumpON != Jump::Pattern) moveJumpTime += elapsed * eagerness();
    // The margin of 1 lets an enemy that is almost down jump again.
    if (TF->position().y > kGround + 1 || IsJump()) return;

    const float toSword = enemy->targetV2.x < TF->position().x ? -1 : 1;
    // The hop comes first, so a pattern jump due in the same frame replaces it.
    if (data_->MoveType5 > 0) hop(elapsed, toSword);
    if (moveJumpTime <= gait_.pause) return;
    // Cleared before the jump, because two patterns set the timer themselves to change the next
    // pause.
    moveJumpTime = 0;
    jumpByPattern(toSword);
}

// Far from the sword it hurries, and close to it it dawdles.
float EnemyMoveGround::eagerness() const {
    // clang-format off
    const float pace = byRange({{0.99f, 2.6f}, {0.94f, 2}, {0.9f, 1.6f}, {0.86f, 1.28f}, {0.78f, 1.22f},
                                {0.7f, 1.12f}, {0.5f, 1.05f}, {0.2f, 1}, {0.12f, 0.75f}, {0.06f, 0.5f}}, 0.4f);
    // clang-format on
    if (!hasNotStruck()) return pace;
    return pace *
           data_->GetRandomPowerMove(byRange({{0.8f, 1}, {0.6f, 0.75f}, {0.5f, 0.6f}, {0.3f, 0.35f}}, 0));
}

void EnemyMoveGround::hop(float deltaTime, float toSword) {
    float pace = byRange({{0.85f, 1.1f}, {0.2f, 1}, {0.12f, 0.75f}, {0.06f, 0.6f}}, 0.5f);
    if (hasNotStruck()) pace *= data_->GetRandomPowerMove(byRange({{0.8f, 0.75f}, {0.6f, 0.25f}}, 0));
    moveNormalJumpTime += deltaTime * pace;
    if (moveNormalJumpTime <= moveNormalJumpTimeM) return;
    moveNormalJumpTime = 0;
    SetJump(toSword * kHop.width, kHop.height, kHop.seconds, Jump::Hop);
}

void EnemyMoveGround::jumpByPattern(float toSword) {
    switch (moveType1) {
    case M11前向き優先にランダムジャンプ: return jumpAtRandom(toSword);
    case M15通常ジャンプ:
    case M16長時間通常ジャンプ:
    case M31横強め低ジャンプ:
    case M32横強間隔短滞空:
    case M33横強間隔短滞空長:
    case M35落下早いジャンプ: return SetJump(toSword * gait_.width, gait_.height, gait_.seconds);
    case M18小ジャンプと大きくジャンプの組み合わせ:
    case M23小ジャンプと横移動強めのジャンプの組み合わせ: return jumpSmallOrBig(toSword);
    case M27後ろに少しシャンプして前に横移動強めのジャンプ: return jumpBackOrForth(toSword);
    case M45通常ジャンプ途中: {
        // At a size of 0.5 the jump is half as wide and high but still takes 0.8 of the time.
        const float size = gentleApproach();
        return SetJump(size * toSword * gait_.width, size * gait_.height,
                       (0.4f * size + 0.6f) * gait_.seconds);
    }
    default: return;
    }
}

// The nearer the sword and the lower its digit C, the likelier it is to hop back.
void EnemyMoveGround::jumpAtRandom(float toSword) {
    const auto boldness = static_cast<float>(data_->MoveType4);
    // At a range of 0.2 the digit 3 gives 0.89. The same number then bounds the width, here about
    // 0.93 to 1.05 of the stride.
    const float forward = mapSordRange_x < 0.25f   ? 0.08f * boldness + 0.65f
                          : mapSordRange_x < 0.5f  ? 0.06f * boldness + 0.75f
                          : mapSordRange_x < 0.75f ? 0.02f * boldness + 0.8f
                                                   : 1;
    const float stride = toSword * gait_.width;
    if (QVRRandom::chance(forward))
        return SetJump(stride * between(forward, 1) * 1.05f, gait_.height, gait_.seconds);
    SetJump(retreat(TF->position().x, -stride * between(0.25f, 0.6f), Config::MyKyoukaiLine), gait_.height,
            gait_.seconds);
}

// The digit A counts the small jumps, the last of which comes after a double pause.
void EnemyMoveGround::jumpSmallOrBig(float toSword) {
    const float stride = toSword * gait_.width;
    if (++smallJumps_ <= data_->MoveType2) {
        // With the digit 3 this happens at the second small jump. Starting at minus one pause, the
        // timer needs two to come due, and then the third follows. The count after that brings the
        // big jump.
        if (smallJumps_ + 1 == data_->MoveType2) moveJumpTime = -gait_.pause;
        return SetJump(1.05f * stride, 0.975f * gait_.height, 0.98f * gait_.seconds);
    }
    smallJumps_ = 0;
    if (moveType1 == M23小ジャンプと横移動強めのジャンプの組み合わせ)
        return SetJump(5 * stride, 0.75f * gait_.height, 0.9f * gait_.seconds);
    const float size = between(0.8f, 1);
    // A size of 1 gives 6.75 times the height in 3.1 times the time; 0.8 gives 5.4 times in about
    // 2.85.
    SetJump(4.5f * stride, size * 6.75f * gait_.height, (0.4f * size + 0.6f) * 3.1f * gait_.seconds);
}

void EnemyMoveGround::jumpBackOrForth(float toSword) {
    const float stride = toSword * gait_.width;
    // SetInitData leaves this false, so the first jump goes back.
    hasHoppedBack_ = !hasHoppedBack_;
    if (!hasHoppedBack_) return SetJump(stride, gait_.height, gait_.seconds);
    SetJump(retreat(TF->position().x, -0.25f * stride, Config::kyoukaisen), 0.5f * gait_.width,
            0.85f * gait_.seconds);
    // Half the pause is credited, so the jump forward follows sooner.
    moveJumpTime = 0.5f * gait_.pause;
}

void EnemyMoveGround::SetJump(float width, float height, float time, Jump kind) {
    // At the edge of the field jumps are quicker and short ones longer, so that nobody lingers out of reach.
    struct Hurry {
        float beyond, pull, width, time;
    };
    constexpr Hurry kHurries[] = {{0.99f, 0.74f, 30, 0.85f},
                                  {0.95f, 0.7f, 27, 0.9f},
                                  {0.92f, 0.65f, 25, 0.92f},
                                  {0.875f, 0.6f, 20, 0.96f}};
    // The lines stand from the outermost inward, and the first one passed applies. At a range of
    // 0.96 a width of -10 becomes -21.9, and the time shrinks to 0.9.
    const auto hurry =
        std::ranges::find_if(kHurries, [&](const Hurry& h) { return mapSordRange_x > h.beyond; });
    if (hurry != std::end(kHurries)) {
        time *= hurry->time;
        if (std::abs(width) < hurry->width)
            width = std::copysign(engine::lerp(std::abs(width), hurry->width, hurry->pull), width);
    }
    if (hasNotStruck()) {
        const float share = byRange({{0.75f, 0.4f}, {0.6f, 0.35f}, {0.5f, 0.25f}, {0.25f, 0.1f}}, 0);
        // Until its first strike an enemy may also jump quicker, not just more often.
        time /= data_->GetRandomPowerMove2(share, 0.5f);
    }

    jumpON = kind;
    jumpTempV2 = TF->position();
    jumpW = width;
    jumpBestH = height;
    // followJump divides by this, so the time must be above 0.
    jumpTimeM = time * StatBattleDataMana::EneJumpingTime_s();
    jumpingTime = 0;
    airTime = 0;
    srAnime->takeOff();
}

// A jump under way is finished even while the enemy attacks; UPD merely starts no new one. True
// means that the jump set the position, its last step included.
bool EnemyMoveGround::FUPD(bool /*atkPouse*/) {
    if (!IsJump()) {
        if (TF->position().y > kGround) fall();
        return false;
    }
    followJump();
    return true;
}

void EnemyMoveGround::followJump() {
    // Read before the clock moves on, so the first step stands at the start. The last one lands on
    // exactly the full width at the starting height, whatever the step length.
    const float t = jumpingTime / jumpTimeM;
    jumpingTime += engine::kFixedStep;
    TF->setPosition(jumpTempV2 + (t < 1 ? arc(moveType1, t) : Vec2(1, 0)) * Vec2(jumpW, jumpBestH));
    if (t < 1) return;
    jumpON = Jump::None;
    srAnime->land();
}

void EnemyMoveGround::fall() {
    constexpr float kGravity = 9.1f;
    airTime += engine::kFixedStep;
    Vec2 feet = TF->position();
    // The drop per step grows with the time in the air: about 0.46 after 0.2 seconds and 4.65
    // after 1. The fixed 0.1 makes even the first step count.
    feet.y -= (0.25f * airTime + 0.75f * airTime * airTime) * kGravity * 0.5f + 0.1f;
    if (feet.y <= kGround) {
        feet.y = kGround;
        airTime = 0;
        srAnime->land();
    }
    TF->setPosition(feet);
}

void EnemyMoveGround::HitMapSord(int vecMuki) {
    struct Bounce {
        Vec2 least, most;
    };
    // By the adjustment that the sword's suffering has earned.
    static const Bounce kBounces[] = {{{120, 140}, {200, 200}},
                                      {{130, 130}, {150, 150}},
                                      {{160, 160}, {190, 180}},
                                      {{170, 180}, {200, 200}}};
    const int adjustment = StatBattleDataMana::IsHitMapSordTyosei();
    // The adjustment is a row number and must lie from 0 to 3.
    const Bounce& bounce = kBounces[adjustment];
    const float sideways = between(bounce.least.x, bounce.most.x);
    enemy->SetVecD(sideways * static_cast<float>(vecMuki), between(bounce.least.y, bounce.most.y), 0.5f);

    // Adjustment 1 is asked first and quickens slightly, even on a first strike. The factors
    // multiply into the gait, so repeated strikes add up.
    const float slowing = adjustment == 1 ? 0.99f : isOneOfFirstStrikes() ? 1.05f : 1;
    gait_.seconds *= slowing;
    gait_.pause *= slowing;
}

void EnemyMoveGround::UpSpeed(float x) {
    // A jump that began at 1 second is not brought below 0.8 here.
    gait_.seconds = std::max(gait_.seconds / (0.15f * takeSpeedUp(x) + 0.85f), moveJumpAirTimeMinValue);
}

// Drops the jump where it is; the next fixed step falls from there with a fresh clock.
void EnemyMoveGround::SetVecD() {
    airTime = 0;
    jumpON = Jump::None;
}

void EnemyMoveGround::JumpZure(float x, float knockBack, float hRenzokuNiryouGenui5) {
    // Moves the start of the curve, because followJump recomputes the position from it and would
    // undo a shift of the enemy itself. With x 10, a knockback of 100 and a factor of 1, it moves
    // by 20.
    jumpTempV2.x += ((x > 0 ? 1.0f : -1.0f) * (0.07f * knockBack + 3) + x) * hRenzokuNiryouGenui5;
}

bool EnemyMoveGround::VecGensui(Vec2& velocity) const {
    constexpr float kSliding = 0.8f;
    // airTime is above 0 only in a fall, so a jump under way slows sideways like sliding on the
    // ground.
    return decay(velocity,
                 {airTime > 0 ? GameConst_Battle::NK_X減衰 : kSliding, GameConst_Battle::NK_Y減衰_Ground});
}
