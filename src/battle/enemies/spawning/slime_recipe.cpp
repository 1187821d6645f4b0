/*
 * Makes a slime from its serial number. Size, base strength and whether it blocks follow from the
 * serial and the colour type, while the colour type itself and the quirks are drawn at random.
 * MakeAllOneEnemy takes a type such as drawColorType returns, looks up the size and breed rows,
 * multiplies their factors with those that grow with the serial, and adds the quirks last. A level
 * here is a tenth of the serial.
 */
#include "battle/enemies/spawning/slime_recipe.h"

#include "battle/enemies/spawning/slime_spawner.h"
#include "data/rules/battle_rules.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <algorithm>

using engine::toInt;
using QVRRandom::chance;

namespace slimeRecipe {
namespace {

constexpr int kSerialsPerLevel = 10;
constexpr int kFirstGiant = 3;
constexpr int kFirstOutlined = 4;
constexpr int RandomMT[] = {111300, 111200, 112300, 112200, 113400, 113300};

struct Size {
    // It comes at every so many serials from this one on; the largest size that fits is taken.
    int from;
    int every;
    float scale;
    float hp;
    float speed;
    float block;
};
// sizeOf searches from the last row down and settles the first two by parity. Serial 130 fits both
// the row of every 10 and that of every 65, and gets the latter, size 3.
constexpr Size kSizes[] = {
    {0, 2, 1, 0.8f, 1.05f, 1},      {0, 1, 1, 1, 1, 1},
    {0, 10, 1, 1, 1.05f, 1},        {0, 65, 1, 1, 1, 1.3f},
    {2500, 65, 1.1f, 2, 1, 1.6f},   {3500, 430, 1.7f, 3.5f, 1, 2},
    {4500, 1030, 3.5f, 8.8f, 1, 3}, {7500, 2060, 4.8f, 11.5f, 1, 3},
    {20000, 3090, 6.2f, 14, 1, 3},
};

// Type 3, for example, is faster and hits harder than type 0 but has half the hit points. The type
// is the index into kBreeds, so it must be 0 to 5.
struct Breed {
    float speed;
    float hp;
    float atk;
};
// By colour type.
constexpr Breed kBreeds[] = {{1, 1, 1},          {0.5f, 1.75f, 1},   {1, 1.2f, 1.2f},
                             {1.8f, 0.5f, 1.2f}, {1.5f, 1.2f, 0.5f}, {1.4f, 1.4f, 1.4f}};

// From a serial or a level on, a factor joins those before it, and a bonus takes the place of the last.
struct Rise {
    int from;
    float factor;
    float bonus;
};
// clang-format off
constexpr Rise kAttackRises[] = {
    {500, 1, 100},      {1000, 1.03f, 200}, {1500, 1.03f, 200}, {2000, 1.03f, 200},
    {2500, 1.03f, 250}, {3500, 1.03f, 250}, {4000, 1, 400},     {4500, 1.06f, 400},
    {5500, 1.03f, 400}, {7500, 1.06f, 400}, {9500, 1.03f, 400}};
// These are read by level, the attack and speed rises by serial: the row of 200 begins at serial
// 2000.
constexpr Rise kHitPointRises[] = {
    {200, 1, 100},        {220, 1.05f, 100},   {240, 1.05f, 100},   {250, 1.25f, 300},
    {260, 1.05f, 300},    {300, 1.3f, 500},    {320, 1.1f, 500},    {340, 1.1f, 650},
    {360, 1.1f, 650},     {380, 1, 800},       {500, 1.5f, 800},    {520, 1, 1300},
    {540, 1, 2000},       {580, 1, 2500},      {650, 1, 3500},      {700, 1.4f, 4500},
    {730, 1.05f, 5500},   {760, 1, 7500},      {900, 1.35f, 7500},  {1000, 1.35f, 25500},
    {1200, 1.2f, 25500},  {1500, 1.3f, 25500}, {2000, 1.3f, 25500}, {2500, 1.3f, 25500},
    {3000, 1.3f, 25500},  {3500, 1.3f, 25500}, {4000, 1.3f, 25500}};
// clang-format on
constexpr Rise kSpeedRises[] = {{100, 1, 40}, {1500, 1, 80}, {2000, 1, 140}, {3000, 1, 180}};

float risen(int base, std::span<const Rise> rises, int reached) {
    auto value = static_cast<float>(base);
    float bonus = 0;
    for (const Rise& rise : rises) {
        // Rows must ascend, because the first one not reached ends the loop. Serial 1200 brings a
        // base of 25 + 120 = 145 to kAttackRises and passes 500 and 1000: 145 * 1.03 + 200 =
        // 349.35.
        if (reached < rise.from) break;
        value *= rise.factor;
        bonus = rise.bonus;
    }
    return value + bonus;
}

float attackFactor(int serial) {
    float level = risen(25 * (serial / 750) + serial / kSerialsPerLevel, kAttackRises, serial);
    QVRMath::XOver(level, 600, 0.2f);
    QVRMath::XOver(level, 900, 0.4f);
    QVRMath::XOver(level, 1300, 0.5f);
    QVRMath::XOver(level, 1800, 0.6f);
    return 0.0038f * level + 4.5f;
}

float speedFactor(int serial, const Size& size) {
    float speed = 0.0008f * risen(serial / kSerialsPerLevel, kSpeedRises, serial) * size.speed + 1.2f;
    QVRMath::XOver(speed, 1.4f, 0.3f);
    for (const float line : {1.6f, 1.8f, 2.0f, 2.2f})
        QVRMath::XOver(speed, line, 0.5f);
    // The cap comes before the breed's factor, so a slime of type 3 can still reach 1.8 * 2.4 =
    // 4.32.
    return std::min(speed, 2.4f);
}

// Every giant blocks, no small slime does, and ever more of the others do.
bool blocks(int serial, int size) {
    struct Rule {
        int from;
        int every;
    };
    constexpr Rule kRules[] = {{0, 7},     {0, 17},   {0, 23},    {510, 29}, {510, 41},
                               {1010, 51}, {2510, 6}, {2510, 13}, {2510, 19}};
    const auto holds = [serial](Rule rule) { return serial >= rule.from && serial % rule.every == 0; };
    // Size 0 has the even serials that no larger size claims, so 14 doesn't block although 7
    // divides it, while 21 and 70 do.
    return size >= kFirstGiant || (size > 0 && std::ranges::any_of(kRules, holds));
}

int mostBlocks(int serial, const Size& size) {
    int base = serial / kSerialsPerLevel + 20;
    if (serial >= 110) {
        // Each bend sets in about where it meets the line before it, at 30, 60 and 90, so growth
        // slows without a leap. Serial 1000 goes from 120 to 75 and then to 67.
        base = base / 2 + 15;
        if (base > 60) base = base / 2 + 30;
        if (base > 90) base = base * 3 / 5 + 36;
    }
    // The remainder drops to zero at each multiple of 40, so the count doesn't rise steadily: a
    // base of 79 gives 68, one of 80 gives 30.
    const int blocks = base % 40 + base / 4 + 10;
    return toInt(static_cast<float>(blocks) * size.block);
}

int drawAnyColorType(int serial) {
    if (serial < 710) return 0;
    // Holds for the last 20 of every 800 levels, first at serials 7800 to 7999; only types 3 to 5
    // come then.
    if (serial >= 6410 && serial / kSerialsPerLevel % 800 >= 780) return engine::random().range(3, 6);
    if (chance(serial < 2110 ? 0.3f : 0.1f)) return 0;
    const int types = serial < 2110   ? 3
                      : serial < 4810 ? 4
                      : serial < 6410 ? (chance(0.5f) ? 3 : 5)
                                      : (chance(0.35f) ? 3 : 6);
    return engine::random().range(0, types);
}

void drawQuirks(EnemyData_OnPlayerData& slime, int serial) {
    slime.setMoveType(QVRRandom::GetAryRand(RandomMT));
    slime.randomPower = QVRRandom::plusMinus_range_base1(0.04f, 0.04f);
    // The outline must be set before this call, since an outlined slime draws its move factor from
    // a range of its own.
    if (slime.srOutLine != EnemyData_OnPlayerData::kNoOutline) {
        slime.randomPowerMove = engine::random().range(0.8f, 1.2f);
    } else {
        slime.randomPowerMove = QVRRandom::plusMinus_range_base1(0.3f, 0.2f);
        if (slime.randomPowerMove > 1) slime.randomPowerMove *= engine::random().range(1.0f, 1.1f);
    }
    slime.randomOtherParameterEnemyMove = engine::random().value();

    slime.addTobidasiPos = serial >= 3000 && chance(0.2f) ? 1 : engine::random().range(2, 4);
    slime.left_right = 1;
    slime.addOut_addWarp = chance(0.5f) ? 1 : 0;
}

} // namespace

int sizeOf(int serial) {
    for (int size = static_cast<int>(std::size(kSizes)) - 1; size > 1; --size) {
        if (serial >= kSizes[size].from && serial % kSizes[size].every == 0) return size;
    }
    return serial % 2;
}

// The outlined giants come in only three of the colours.
int drawColorType(int serial) {
    const int type = drawAnyColorType(serial);
    if (sizeOf(serial) < kFirstOutlined || type == 0 || type == 2 || type == 3) return type;
    // Types 1, 4 and 5 are replaced: by 0 in 30 of 100 cases, by 2 in 45 and by 3 in 25.
    const float roll = engine::random().value();
    return roll <= 0.3f ? 0 : roll <= 0.75f ? 2 : 3;
}

engine::Color tintOf(int colorType) {
    return EnemyMana_SlimeTougizyouType::colorList.at(static_cast<std::size_t>(colorType));
}

float GetHPLV(int lv) {
    // Every 5th, 50th and 250th level adds an extra step: level 100 gives 100 + 40 + 48 = 188,
    // still below the first rise.
    return risen(lv + 2 * (lv / 5) + 24 * (lv / 50) + 85 * (lv / 250), kHitPointRises, lv);
}

EnemyData_OnPlayerData MakeAllOneEnemy(int createNumber, const EnemyData_DatabaseOne& kind, int colorType) {
    const int sizeIndex = sizeOf(createNumber);
    const Size& size = kSizes[sizeIndex];
    const Breed& breed = kBreeds[colorType];

    EnemyData_OnPlayerData slime;
    slime.baseData = &kind;
    slime.color = tintOf(colorType);
    slime.SetATK_x(breed.atk * attackFactor(createNumber), 1);
    // For type 0 and serial 1000, level 100 gives 188 * 0.03 + 0.85 = 6.49, which size 2 leaves
    // unchanged.
    slime.SetHPM_x(breed.hp * (GetHPLV(createNumber / kSerialsPerLevel) * 0.03f + 0.85f) * size.hp, 1);
    slime.set_lv_speed_x(breed.speed * speedFactor(createNumber, size));
    slime.srScale = size.scale;
    if (sizeIndex == kFirstOutlined) slime.srOutLine = EnemyData_OnPlayerData::kWaveBossOutline;
    if (sizeIndex > kFirstOutlined) slime.srOutLine = EnemyData_OnPlayerData::kLastBossOutline;
    if (blocks(createNumber, sizeIndex))
        slime.blcokNKTimes = GameConst_Battle::GetBlockNKTimes(mostBlocks(createNumber, size));
    drawQuirks(slime, createNumber);
    return slime;
}

} // namespace slimeRecipe
