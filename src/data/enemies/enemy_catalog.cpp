/*
 * Turns the enemy table into one record per name and files each record under the rosters that its
 * row lists. The lookups by name read the catalogue that was initialised last, through `inst`, so
 * Init2() must run before them.
 */
#include "data/enemies/enemy_catalog.h"

#include "debug/debug_log.h"
#include "engine/render/sprite.h"

EnemyDataMana::~EnemyDataMana() {
    if (inst == this) inst = nullptr;
}

void EnemyDataMana::Init2(const DO_Excel_Enemy& table) {
    inst = this;
    rosters_.clear();
    enemyDict_name.clear();
    for (const auto& row : table.param) {
        // The number of earlier rows, since a duplicate throws: the third row gets id 2.
        const int id = static_cast<int>(enemyDict_name.size());
        const auto [entry, isNew] = enemyDict_name.try_emplace(row.Name, row, id);
        if (!isNew) throw TableError("Two enemies are called " + row.Name);
        for (const std::string& roster : row.ER_MAP) {
            // The first blank cell ends the list, so a roster named after a gap is not read.
            if (roster.empty()) break;
            rosters_[roster].add(entry->second);
        }
    }
    QDEBUG_LOG(ENEMY(std::to_string(enemyDict_name.size()) + " enemies in " +
                     std::to_string(rosters_.size()) + " rosters"));
}

const EnemyData_DatabaseOne* EnemyDataMana::GetEnemyFromName(const std::string& name) {
    const auto entry = inst->enemyDict_name.find(name);
    if (entry == inst->enemyDict_name.end()) throw TableError("No enemy is called " + name);
    // The address stays valid until Init2() clears the map.
    return &entry->second;
}

const EnemyRoster& EnemyDataMana::roster(const std::string& name) {
    const auto entry = inst->rosters_.find(name);
    if (entry == inst->rosters_.end()) throw TableError("No enemy is in the roster " + name);
    return entry->second;
}

const engine::Sprite* EnemyDataMana::blockSp() {
    return engine::sprite("enemies/block_ring");
}
