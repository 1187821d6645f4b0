/*
 * Answers whether a tutorial is due from the player's best level, game overs and play counts. The
 * two questions also clean up: when they find the player past a tutorial, they delete it and clear
 * its pointer, so later calls answer no early. The calls that run a tutorial rely on a yes from
 * the matching question just before.
 */
#include "shell/screens/tutorials.h"

#include "battle/tutorial/battle_tutorial.h"
#include "data/enemies/battle_data.h"
#include "hero/guide/equip_guide.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/player_state.h"

namespace {

constexpr int kLastLevelWithTutorial = 3;

int gameOvers() {
    return DataVIro38::inst->gameOverTiems.value();
}

} // namespace

bool TutorialMana::IsBattleTutorial(const BattleData_OnPlayerData* currentBattleData) {
    if (!currentBattleData || !inst->battleTutorialMana) return false;
    const int bestLevel = DataVI38W::AllBestLV();
    if (bestLevel > kLastLevelWithTutorial) {
        std::exchange(inst->battleTutorialMana, nullptr)->Del();
        return false;
    }

    const MapInfoOne_OPD* info = MapSelectMediator::GetInfo(currentBattleData->MapInfoUID);
    // Exactly one recorded play is needed; none at all also means no.
    if (!info || info->playTimes() != 1) return false;
    const int row = info->mapIcoInfoData.ny;
    // Row 0 needs a best level of 0 and no game over. Row 1 allows a best level of 1 and one game
    // over; a second ends it.
    if (row == 0 && bestLevel <= 0) return gameOvers() == 0;
    return row == 1 && bestLevel <= 1 && gameOvers() < 2;
}

bool TutorialMana::OnBattleTutorial(bool fast, const engine::Action& endfunc,
                                    const BattleData_OnPlayerData& currentBattleData) {
    // Neither pointer is checked here, as IsBattleTutorial has tested both for the same battle.
    const MapInfoOne_OPD* info = MapSelectMediator::GetInfo(currentBattleData.MapInfoUID);
    return inst->battleTutorialMana->CHECK(fast, endfunc, info->mapIcoInfoData.ny);
}

bool TutorialMana::IsFirstGameOverGetItemEq() {
    auto& guide = inst->_MapSelectAndHeroEditTutorialMana;
    // Before the first game over the guide is not due yet, so it is kept rather than deleted.
    if (gameOvers() == 0 || !guide) return false;

    const bool secondRunUntouched = gameOvers() == 1 && MapSelectMediator::GetAllPlayTimes() == 0 &&
                                    MapSelectMediator::GetMaxLVClearMapLV() <= 0;
    // A guide already under way stays due whatever the counts say. One not yet started is due only
    // after exactly one game over, with nothing played or cleared since.
    if (!guide->IsEnd() && (guide->IsTutorialStart() || secondRunUntouched)) return true;
    std::exchange(guide, nullptr)->Del();
    return false;
}

void TutorialMana::OnFirstGameOverGetItemEq() {
    inst->_MapSelectAndHeroEditTutorialMana->TutorialStart();
}
