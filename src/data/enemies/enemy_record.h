// A kind of enemy as the enemy table describes it, and its entry in a battle's make-up.
// docs/authoring-world.md explains the digit codes.
#pragma once

#include "data/tables/enemy_table.h"

#include <optional>
#include <string>

namespace engine {
struct Sprite;
}

class EnemyData_DatabaseOne {
public:
    // A ranged attack.
    struct LongATKSetting {
        // A code that does not have eight digits gives the plain attack.
        explicit LongATKSetting(int code);
        std::string ToString() const;

        int type = 0;
        int colorNum = 0;
        float size_s = 1;
        float bulletSpeed_s = 1;
        int bulletTimes = 1; // shots in one attack
        float interval_s = 1;
    };

    EnemyData_DatabaseOne(DO_Excel_Enemy::Param row, int id);

    const engine::Sprite* sp() const;
    // The speed as a factor.
    float JMP() const { return SPEED * 0.01f; }
    // The share of its copies that block knock-backs.
    float BlockNK_s() const;
    // Whether it may appear on a stage of this base level.
    bool IsMapLVOK(int baseLV) const;
    bool IsLongATKOK() const { return attack_.has_value(); }
    // Null when it does not shoot.
    const LongATKSetting* GetLongATKSetting() const { return attack_ ? &*attack_ : nullptr; }
    std::string ToString() const;

    DO_Excel_Enemy::Param parame;
    int ID; // its row in the table
    double HP;
    double ATK;
    float SPEED; // in percent
    float NK;    // knock-back resistance; below 0 every copy blocks
    int MoveType;
    float SCALE;
    engine::Color color;
    int ER_Group; // enemies that share one above 0 are not picked together
    int AddOKLVMin;
    int AddOKLVMax; // excluded; 0 for no limits

private:
    std::optional<LongATKSetting> attack_;
};

// A kind of enemy in one battle, with what its group overrides. An override of 0 or less is none.
struct EnemyBattleData_DatabaseOne {
    enum class Role { Normal, WaveBoss, LastBoss };

    // A last boss's strength, in percent of the kind's own.
    struct BossData {
        float atk = 100;
        float hp = 100;
        float speed = 100;
        float knockBack = 100;
    };

    std::string ToString() const;

    const EnemyData_DatabaseOne* enemyBaseData = nullptr;
    Role NormalEnemy_WaveBoss_LastBoss = Role::Normal;
    int overWrite_enemyMoveType = -1;
    float overWrite_enemyScale = -1;
    int overWrite_enemyAddFlyPos = -1; // spawn cell
    float overWrite_AddWarp = 0;       // the chance that a copy warps in
    float OverWrite_BlockNK_s = 0;
    BossData bossData;
};
