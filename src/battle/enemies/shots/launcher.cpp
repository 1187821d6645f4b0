/*
 * Fires the volley of an enemy whose wind-up has ended. The attack's code picks a row in a table
 * of shot kinds; that row, the attack's settings and the enemy's size and strength make one order
 * for the whole volley. Each shot takes a copy, gets its own delay, start and target, and perhaps
 * hit points, and goes to a pooled shot object. A flash at the shooter ends the call, even when no
 * shot was sent.
 */
#include "battle/enemies/shots/launcher.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy.h"
#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "battle/staging/common_staging.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/sprites/flip_books.h"
#include "data/enemies/enemy_instance.h"
#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

using engine::Vec2;
using AtkType = EnemySkill_Attack11::AtkType;

namespace {

constexpr int kShotsWithHitPoints = 4;
constexpr float kBetweenShots = 0.25f;

// The pictures of a shot, and the colours that an attack code chooses among.
struct Family {
    std::string_view frames;
    std::array<std::uint32_t, 12> colors;
};
constexpr Family kPhysical{"shots/physical",
                           {0x596268, 0xA68637, 0x378424, 0x3784A6, 0x969645, 0x869F43, 0x4898A1, 0x773787,
                            0x6A3E27, 0x989898, 0x3F6780, 0x3D3E49}};
constexpr Family kFire{"shots/fire",
                       {0xA68837, 0xA68637, 0x378424, 0x3784A6, 0x969645, 0x869F43, 0x4898A1, 0x873D9A,
                        0x874B2B, 0x9A9A9A, 0x3F6780, 0x3D3E49}};
constexpr Family kBeam{"shots/beam",
                       {0x938525, 0xFF6800, 0x378424, 0x3766A6, 0x969645, 0x6C9A24, 0x488EA1, 0x773787,
                        0x50250E, 0x8C8C8C, 0x3F6780, 0x3D3E49}};

// Rows must stand in the order of AtkType, because typeOf turns a row's index into the type, and
// volleyOf uses the type to find the row again.
struct ShotKind {
    int code;
    const Family& family;
    float slowness;
    float size;
    float usualSize; // a smaller shot grows halfway to this
    float leastSize;
    float damage;
};
// By AtkType.
constexpr ShotKind kKinds[] = {
    {11, kPhysical, 1.15f, 1.15f, 1, 0.92f, 1},   {10, kPhysical, 1.25f, 1.25f, 1, 0.92f, 1.2f},
    {40, kPhysical, 1.35f, 1, 1, 0.92f, 0.8f},    {30, kPhysical, 1.1f, 1.05f, 1, 0.92f, 1},
    {20, kPhysical, 1.9f, 1.85f, 1, 0.92f, 1.8f}, {58, kFire, 2.5f, 1.3f, 1.2f, 1.1f, 1.1f},
    {50, kFire, 1.68f, 1.55f, 1.3f, 1.15f, 1.4f}, {55, kBeam, 1.3f, 1, 0.98f, 0.92f, 1.6f},
};

// Fire's box is moved by -3 along y and so spans -11.5 to 5.5; the others are centred on the
// origin.
engine::Rect hitBoxOf(AtkType type) {
    const Vec2 size = type == AtkType::Beam   ? Vec2(10, 25)
                      : type == AtkType::Fire ? Vec2(14, 17)
                                              : Vec2(12, 18);
    const Vec2 middle(0, type == AtkType::Fire ? -3 : 0);
    return {middle - size / 2.0f, middle + size / 2.0f};
}

// Larger enemies fire larger shots.
float EnemySpriteSize0911(const EnemyOneMana& enemy) {
    // An average size of 90 gives 60 / 120 * 0.55 + 0.9 = 1.175. Sizes up to about 41 stay at
    // 0.95, and those from about 183 on at 1.6.
    return std::clamp((enemy.GetEnemyAveSizeWH() - 30) / 120 * 0.55f + 0.9f, 0.95f, 1.6f);
}

// What all the shots of a volley share. The more there are, the weaker each is.
ShotOrder volleyOf(const EnemyOneMana& enemy, const EnemyData_DatabaseOne::LongATKSetting& attack) {
    const AtkType type = EnemySkill_Attack11::typeOf(attack.type);
    const ShotKind& kind = kKinds[static_cast<int>(type)];
    // A negative colour number turns into a huge index, so it falls back to the first colour, just
    // as one past the end does.
    const auto row = static_cast<std::size_t>(attack.colorNum);
    float size = attack.size_s * EnemySpriteSize0911(enemy) * kind.size;
    // With a usual size of 1, a size of 0.8 grows to 0.9, and a least size of 0.92 then lifts it
    // further.
    QVRMath::XUnder(size, kind.usualSize, 0.5f);
    const float drift = type == AtkType::Yurei ? engine::random().range(0.0f, 0.1f) : 0;
    // A flat amount off each shot's damage: in a volley of 3 each loses 3.6, and from 5 shots on
    // the loss stays at 5.
    const float weakening = std::min(static_cast<float>(attack.bulletTimes) * 1.2f, 5.0f);

    return {.shooter = enemy.battleAndEnemyData,
            .frames = engine::spriteFrames(kind.family.frames),
            .color = engine::Color::rgb(kind.family.colors[row < kind.family.colors.size() ? row : 0]),
            .size = std::max(size, kind.leastSize),
            .hitBox = hitBoxOf(type),
            .slowness = attack.bulletSpeed_s * (kind.slowness + drift),
            .damage = enemy.atk * GameConst_Battle::弾丸攻撃倍率 * kind.damage - weakening};
}

// A miss is aimed over the sword: the higher, the nearer and higher up its shooter is.
float missingAim(float aim, float range, float height) {
    // At range 0.5 and height 0.6 the aim is 1.3 to 1.35 plus two steps of 0.05, so 1.4 to 1.45.
    // Within 0.25 the drawn aim is kept and merely raised, so it can stay below 1, and the shot
    // then doesn't count as a miss.
    if (range > 0.25f)
        aim = (range > 0.6f ? 1.25f : range > 0.4f ? 1.3f : 1.35f) + engine::random().range(0.0f, 0.05f);
    for (const float level : {0.3f, 0.5f, 0.7f})
        aim += height >= level ? 0.05f : 0;
    return aim;
}

// An aim is a share of the way up the guarded sword; from 1 on it is a miss.
void aimShot(ShotOrder& shot, const EnemyOneMana& enemy) {
    constexpr float kSteepestMiss = -28 * engine::kDegreesToRadians;
    shot.from = enemy.TF.position() + Vec2(0, enemy.enemySizeH * engine::random().range(0.425f, 0.6f));
    const float distance = Config::GetEnemyABSPosX(shot.from.x);
    const float height = Config::GetEnemyPosY(shot.from.y);
    const auto pointAt = [&](float aim) {
        return Config::GetMapSordPosV2HRand_OutWallX(aim, shot.from.x, 0.9f);
    };

    // This draw stays below 1, so only missingAim can turn the shot into a miss.
    float aim = engine::random().range(0.2f, distance > 0.66f ? 0.9f : 0.7f);
    const bool mayMiss = distance > 0.25f || (distance > 0.1f && height > 0.25f);
    if (mayMiss && QVRRandom::chance(0.33f + StatBattleDataMana::EneHazusu_s()))
        aim = missingAim(aim, enemy.GetMapSordRange_s(), height);
    // A miss from a low shooter that would point too steeply is drawn again with an aim below 1,
    // which makes it a hit.
    if (height <= 0.35f && aim >= 1 && QVRMath::getAim(pointAt(aim), shot.from) < kSteepestMiss)
        aim = engine::random().range(0.2f, 0.7f);
    shot.target = pointAt(aim);
    shot.misses = aim >= 1;
}

// A shot has its shooter's hit points, but only a part of a boss's.
void giveHitPoints(ShotOrder& shot, const EnemyOneMana& enemy) {
    const int outline = enemy.battleAndEnemyData->srOutLine;
    const double share = outline == EnemyData_OnPlayerData::kLastBossOutline   ? 0.15
                         : outline == EnemyData_OnPlayerData::kWaveBossOutline ? 0.5
                                                                               : 1;
    // Both values take the same share, so the shot starts as hurt as its shooter: a last boss at
    // 1000 of 2000 gives 150 of 300.
    shot.hp = enemy.hp * share;
    shot.hpm = enemy.hpm * share;
}

// The flash at the shooter.
void StartEneSkillAddEffect(Vec2 place, float scale, float timeScale) {
    static constexpr float kAlphas[] = {0.55f, 0.9f, 0.75f, 0.4f};
    static constexpr float kScales[] = {0.8f, 1, 1.1f, 1.2f};
    // The angle comes from cosmeticRandom, so a flash takes no draw from the generator that the
    // aims use.
    BattleEffectMana::inst->generalSpriteEffectMana->GetPoolObj_Simple2_DataArray().Set(
        place.x, place.y, scale * 0.25f, engine::cosmeticRandom().range(0.0f, 360.0f), timeScale * 0.1f,
        engine::spriteFrames("shots/flash"), kAlphas, kScales);
}

} // namespace

// An unknown code falls back to Knife.
AtkType EnemySkill_Attack11::typeOf(int code) {
    const auto kind = std::ranges::find(kKinds, code, &ShotKind::code);
    return kind == std::end(kKinds) ? AtkType::Knife : static_cast<AtkType>(kind - std::begin(kKinds));
}

void EnemySkill_Attack11::SkillON_Attack11(const EnemyOneMana& ene, bool isMuteki) const {
    // The enemy's kind must have ranged attack settings, as they are read at once.
    const auto& attack = *ene.battleAndEnemyData->baseData->GetLongATKSetting();
    const auto count = static_cast<float>(attack.bulletTimes);
    const ShotOrder volley = volleyOf(ene, attack);

    for (int i = 0; i < attack.bulletTimes; ++i) {
        // A paused or decided battle takes no more shots, though the shooter still flashes.
        if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause() || MainBattleMana_CommonType::isDecided())
            continue;
        ShotOrder shot = volley;
        // Three shots get delays of 0.42, 0.67 and 0.92; a larger volley begins a little sooner.
        shot.delay = 0.45f - 0.01f * count + kBetweenShots * static_cast<float>(i);
        aimShot(shot, ene);
        if (isMuteki && i < kShotsWithHitPoints) giveHitPoints(shot, ene);
        EnemySkill_Attack11_One::GetObj(attack11_ObjCP).OjbON(shot);
    }
    // The size comes from the shared order, so the flash doesn't depend on any shot having been
    // sent. Three shots give a time scale of 0.27 + 0.95 = 1.22.
    StartEneSkillAddEffect(ene.TF.position() + Vec2(0, ene.enemySizeH / 2),
                           std::max(volley.size * 0.925f, 1.0f), count * 0.09f + 0.95f);
}

void EnemySkill_Attack11::AllBreak() {
    // The list belongs to the shot class, so this needs no launcher and reaches shots whoever
    // fired them.
    for (EnemySkill_Attack11_One* shot : EnemySkill_Attack11_One::GetList())
        shot->StageClearOrGameOverBreak();
}
