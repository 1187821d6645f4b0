/*
 * Builds an enemy's record from its table row and decodes the row's attack code into ready
 * multipliers. The constructor takes over the row, copies the much-used columns into fields of
 * their own and makes an attack only for rows that shoot, so the presence of that attack is what
 * tells shooters from the rest.
 */
#include "data/enemies/enemy_record.h"

#include "data/rules/battle_rules.h"
#include "engine/render/sprite.h"
#include "shell/util/rich_text.h"
#include "shell/util/strings.h"

#include <fmt/format.h>

using engine::toText;

namespace {

constexpr int kAttackCodeDigits = 8;
// By digit. A 0 means the plain attack's value.
constexpr float bairitu_bulletSpeed[] = {1, 0.75f, 0.79f, 0.85f, 0.9f, 1, 1.2f, 1.4f, 1.6f, 1.8f};
constexpr float bairitu_interval[] = {1, 0.1f, 0.25f, 0.5f, 0.75f, 1, 1.4f, 1.8f, 2.2f, 2.4f};
constexpr float bairitu_size[] = {1, 0.92f, 0.94f, 0.955f, 0.975f, 1, 1.025f, 1.05f, 1.1f, 1.1f};

// The values of the USE column that shoot; the second falls back to a fireball.
constexpr int kShoots = 2;
constexpr int kCasts = 3;
constexpr int kFireballCode = 50000000;

} // namespace

EnemyData_DatabaseOne::LongATKSetting::LongATKSetting(int code) {
    if (QVRNum::GetIntLength(code) != kAttackCodeDigits) return;
    // From the left, the digits are two for type, one for size, two for colour, then one each for
    // interval, bullet speed and shots. 12345678 gives type 12, size 0.955, colour 45, interval
    // 1.4, speed 1.4 and 8 shots. A last digit of 0 still fires once.
    type = code / 1000000;
    size_s = bairitu_size[code / 100000 % 10];
    colorNum = code / 1000 % 100;
    interval_s = bairitu_interval[code / 100 % 10];
    bulletSpeed_s = bairitu_bulletSpeed[code / 10 % 10];
    bulletTimes = std::max(code % 10, 1);
}

std::string EnemyData_DatabaseOne::LongATKSetting::ToString() const {
    return fmt::format("タイプ:{} 弾丸速度:{} 弾数:{} 攻撃間隔:{}", type, toText(bulletSpeed_s), bulletTimes,
                       toText(interval_s));
}

// The row is moved into parame, so the other fields must read parame and not row. This works
// because parame is declared first and is therefore initialised first.
EnemyData_DatabaseOne::EnemyData_DatabaseOne(DO_Excel_Enemy::Param row, int id)
    : parame(std::move(row)), ID(id), HP(parame.HP), ATK(parame.ATK), SPEED(static_cast<float>(parame.SPEED)),
      NK(parame.NK), MoveType(parame.MT), SCALE(parame.SCALE), color(parame.Col), ER_Group(parame.ER_G),
      AddOKLVMin(parame.ER_MinLV), AddOKLVMax(parame.ER_MaxLV) {
    if (parame.USE == kShoots || parame.USE == kCasts)
        attack_.emplace(parame.USE == kCasts && parame.AT == 0 ? kFireballCode : parame.AT);
}

const engine::Sprite* EnemyData_DatabaseOne::sp() const {
    return engine::sprite(parame.SP);
}

float EnemyData_DatabaseOne::BlockNK_s() const {
    return GameConst_Battle::NK_BlockNK_s(NK);
}

bool EnemyData_DatabaseOne::IsMapLVOK(int baseLV) const {
    // With limits 10 and 20, level 10 passes and level 20 does not. A maximum of 0 switches off
    // the minimum too.
    return AddOKLVMax == 0 || (AddOKLVMin <= baseLV && baseLV < AddOKLVMax);
}

std::string EnemyData_DatabaseOne::ToString() const {
    return fmt::format("{} USE:{} ERLV:{} ERForceID:{} ERGroup:{} 出現可能LV:{}-{}", parame.Name,
                       StrC::CF00(parame.USE), StrC::C880(parame.ER_LV), StrC::CF00(parame.ER_FA),
                       StrC::C880(parame.ER_G), AddOKLVMin, AddOKLVMax);
}

std::string EnemyBattleData_DatabaseOne::ToString() const {
    return fmt::format("{} 敵LVタイプ:{} overWrite_blockNK:{}", enemyBaseData->parame.Name,
                       static_cast<int>(NormalEnemy_WaveBoss_LastBoss), toText(OverWrite_BlockNK_s));
}
