/*
 * Sets up the arena and starts its opening and music; with no sword or enemies to step, it readies
 * the hero, camera and skills alone.
 */
#include "battle/modes/pvp_arena.h"

#include "battle/battle_screen.h"
#include "battle/modes/dispatcher.h"
#include "battle/staging/arena_staging.h"
#include "save/battle_stats.h"
#include "shell/audio/music.h"

using Common = MainBattleMana_CommonType;

void MainBattleMana_PvPTougizyouType::BattleManaInit_ParentAnime() {
    // Comes first, as the last battle's outcome stands until this clears it.
    Common::inst->BattleManaInit_Common(Common::ActiveBattleType::PvP);
    GameDataMana::BattleInit_TougizyouType();
    _BattleAnimeMana->BattleInit();
    readyHeroAndCamera();
    readySkills();
}

void MainBattleMana_PvPTougizyouType::BattleAnimeManaStart() {
    _BattleAnimeMana->BattleAnimeStart();
    AudioMana_BGM::BGM_Battle1();
}

void MainBattleMana_PvPTougizyouType::BattleEnd() {
    BattleAnimeMana_CommonType::inst->BattleEnd(BattleEndType::TougizyouBattle_End);
}
