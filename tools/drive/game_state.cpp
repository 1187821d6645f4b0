/*
 * Copies figures from the save record and the battle singletons into a plain struct, a snapshot
 * that does not follow later changes.
 */
#include "drive/game_state.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/modes/normal_battle.h"
#include "save/main_record.h"
#include "save/player_state.h"

namespace drive {

GameState GameState::read() {
    const DataVIro38* record = DataVIro38::inst;
    // Returning here also keeps the battle singletons below from being touched before a record
    // exists.
    if (!record) return {};
    return {
        .coins = record->coin(),
        .crystals = record->crystal(),
        .hp = record->hp_s.value(),
        .bestLevel = DataVI38W::AllBestLV(),
        .gameOvers = record->gameOverTiems.value(),
        .battlesWon = MainBattleMana_NormalType::inst->battlesWon,
        .battlesLost = MainBattleMana_NormalType::inst->battlesLost,
        .enemies = static_cast<int>(EnemyMana_CommonType::inst->GetEnemyLifeList().size()),
    };
}

} // namespace drive
