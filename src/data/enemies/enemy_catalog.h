// Every kind of enemy, by name and by roster, and the makers of a battle's enemies.
#pragma once

#include "data/enemies/enemy_record.h"
#include "data/enemies/enemy_setting.h"
#include "data/enemies/roster.h"

#include <unordered_map>

class EnemyDataMana {
public:
    static inline EnemyDataMana* inst = nullptr;
    ~EnemyDataMana();

    // Builds the records and becomes `inst`. Throws TableError when two rows share a name.
    void Init2(const DO_Excel_Enemy& table = DO_Excel_Enemy::load());

    // These throw TableError for a name that the table lacks.
    static const EnemyData_DatabaseOne* GetEnemyFromName(const std::string& name);
    static const EnemyRoster& roster(const std::string& name);
    // Drawn over an enemy that blocks knock-backs.
    static const engine::Sprite* blockSp();

    EnemyDataMana_Tool tool;
    EnemyDataMana_EnemySetting enemySetting{tool};

private:
    std::unordered_map<std::string, EnemyData_DatabaseOne> enemyDict_name;
    std::unordered_map<std::string, EnemyRoster> rosters_;
};
