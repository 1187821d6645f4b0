#include "drive/game_state.h"

#include "save/main_record.h"
#include "save/player_state.h"

namespace drive {

GameState GameState::read() {
    const DataVIro38* record = DataVIro38::inst;
    if (!record) return {};
    return {
        .coins = record->coin(),
        .crystals = record->crystal(),
        .hp = DataVI38W::GetBattleNow_HP_s(),
        .bestLevel = DataVI38W::AllBestLV(),
        .gameOvers = record->gameOverTiems.value(),
    };
}

} // namespace drive
