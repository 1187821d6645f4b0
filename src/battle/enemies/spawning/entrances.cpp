/*
 * Works out where an enemy starts and, for a throw, the velocity it gets. bringIn chooses between
 * warpIn and throwIn, and both turn the record's addTobidasiPos into a Spot that narrows their
 * random draws; placeAtStart uses neither. left_right serves as a sign throughout: it mirrors the
 * place, and its negative gives the direction inward. Every path sets the position first, then
 * calls SetInitData, and only then turns or throws the enemy.
 */
#include "battle/enemies/spawning/entrances.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_instance.h"
#include "data/enemies/enemy_record.h"
#include "shell/util/random.h"

using engine::Vec2;
using QVRRandom::plusMinus_range_base0;
using StatBattleDataMana::MoveTypeAirAdjustMaxH_Light;

namespace entrance {
namespace {

// The spots 1 to 9 are three rows of three, from the bottom and from the guarded sword outward.
struct Column {
    float warpX;     // as a share of the way to the boundary
    float push;      // of a throw, which is weaker for a spot further out
    float extraPush; // half of the time
};
// The higher the row, the lower a ground enemy's throw has to start and the harder it is lifted.
struct Row {
    float warpY; // as a share of the air
    float warpSpread;
    float throwTop; // the share of the air below which a ground enemy's throw starts
    float lift;
};
constexpr Column kColumns[] = {{0.46f, 160, 8}, {0.62f, 110, 14}, {0.82f, 70, 18}};
constexpr Row kRows[] = {{0.15f, 0.02f, 0.85f, 30}, {0.3f, 0.03f, 0.6f, 160}, {0.5f, 0.03f, 0.5f, 400}};
constexpr float kUsualThrowTop = 0.7f;
constexpr float kStartMargin = 250;

struct Spot {
    const Column* column = nullptr;
    const Row* row = nullptr;

    explicit Spot(const EnemyData_OnPlayerData& data) {
        // Number 6 gives index 5, hence the third column and the second row. A number outside 1 to
        // 9 leaves both pointers null, so a Spot must be tested before its rows are read.
        const int index = data.addTobidasiPos - 1;
        if (index < 0 || index >= 9) return;
        column = &kColumns[index % 3];
        row = &kRows[index / 3];
    }
    explicit operator bool() const { return column != nullptr; }
};

// As shares of the way to the boundary and of the air.
Vec2 drawWarpPlace(Spot spot) {
    if (!spot) return {engine::random().range(0.5f, 0.65f), engine::random().range(0.15f, 0.5f)};
    return {spot.column->warpX + plusMinus_range_base0(0.01f, 0.01f),
            spot.row->warpY + plusMinus_range_base0(spot.row->warpSpread, spot.row->warpSpread)};
}

Vec2 drawThrow(Spot spot, bool flies) {
    // The upper bound is exclusive: extra is 0 or 1 with a spot, 0 to 4 without. Spot 1 thus
    // starts from a push of 160 or 168, and a ground enemy without a spot from 100 to 132.
    const auto extra = static_cast<float>(engine::random().range(0, spot ? 2 : 5));
    Vec2 push = spot    ? Vec2(spot.column->push + spot.column->extraPush * extra, spot.row->lift)
                : flies ? Vec2(50 + 12 * extra, 220)
                        : Vec2(100 + 8 * extra, 50);
    push.x *= engine::random().range(1.4f, 1.6f);
    push.y *= engine::random().range(1.0f, 1.5f);
    return push;
}

void warpIn(EnemyOneMana& enemy, const EnemyData_OnPlayerData& data) {
    const Vec2 place = drawWarpPlace(Spot(data));
    enemy.TF.setPosition({Config::GetMapPosX(place.x * static_cast<float>(data.left_right)),
                          Config::GetMapPosY(place.y * MoveTypeAirAdjustMaxH_Light)});
    enemy.SetInitData();
    enemy.FirstPosAnime(-data.left_right);
    enemy.SetMuki(-data.left_right);
}

void throwIn(EnemyOneMana& enemy, const EnemyData_OnPlayerData& data) {
    const Spot spot(data);
    const bool flies = data.Ground_Air != 0;
    const auto side = static_cast<float>(data.left_right);
    const float top = spot && !flies ? spot.row->throwTop : kUsualThrowTop;
    // Half of this width is added beyond the boundary line, so that a sprite centred on its
    // position starts wholly outside.
    const float width = data.baseData->sp()->size.x * data.GetSrScaleAndRand();
    enemy.TF.setPosition(
        {(Config::blackLastKyoukaiLine + width / 2) * side,
         Config::GetMapPosY(engine::random().range(0.0f, top * MoveTypeAirAdjustMaxH_Light))});
    enemy.SetInitData();
    enemy.SetMuki(-data.left_right);

    const Vec2 push = drawThrow(spot, flies);
    const float room = side > 0 ? Config::mapSordPosWL_s : Config::mapSordPosWR_s;
    // The minus sign sends the enemy inward: with a side of 1 the horizontal push is negative.
    enemy.SetVecD(push.x * -side * room, push.y, 0.5f);
}

} // namespace

void placeAtStart(EnemyOneMana& enemy) {
    const EnemyData_OnPlayerData& data = *enemy.battleAndEnemyData;
    const auto side = static_cast<float>(data.left_right);
    // Margin and share both carry the side's sign, so that one formula serves left and right.
    const float x = kStartMargin * side + Config::GetMapPosX(engine::random().range(0.2f, 0.9f) * side);
    const float y = data.Ground_Air != 0 ? Config::GetMapPosY(engine::random().range(0.16f, 0.8f)) *
                                               StatBattleDataMana::MoveTypeAirAdjustMaxH
                                         : Config::GetMapPosY(engine::random().range(0.0f, 0.1f));
    enemy.TF.setPosition({x, y});
    enemy.SetInitData();
    enemy.SetMuki(-data.left_right);
}

void bringIn(EnemyOneMana& enemy) {
    const EnemyData_OnPlayerData& data = *enemy.battleAndEnemyData;
    // Zero means a throw, any other value a warp.
    if (data.addOut_addWarp != 0) return warpIn(enemy, data);
    throwIn(enemy, data);
}

} // namespace entrance
