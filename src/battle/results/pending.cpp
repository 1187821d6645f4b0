/*
 * A battle's results are passed over here: opening the clear window goes straight to
 * ClearWindowClose, opening the arena's result runs its closing action at once, and both builders
 * add a bare component without any widgets.
 */
#include "battle/modes/normal_battle.h"
#include "battle/results/arena_result.h"
#include "battle/results/clear_summary.h"
#include "battle/results/clear_window.h"
#include "engine/scene/node.h"

void StageClearUI::OpenAnimeStart() {
    MainBattleMana_NormalType::inst->ClearWindowClose();
}
StageClearUI& buildClearWindow(engine::Node& layer) {
    return layer.addChild("StageClear").add<StageClearUI>();
}
void StageClearUI_InfoMatme::BattleClearInit(double, double) {}
void SlimeTougizyouTypeClearUI::OpenAnimeStart(const engine::Action& closeAct) {
    closeAct();
}
SlimeTougizyouTypeClearUI& buildArenaResult(engine::Node& layer) {
    return layer.addChild("ArenaResult").add<SlimeTougizyouTypeClearUI>();
}
