#include "battle/battle_screen.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/stage_layout.h"
#include "battle/staging/common_staging.h"
#include "combat/effects/effects_layout.h"
#include "combat/hero/hero_layout.h"
#include "shell/startup/explicit_init.h"
#include "theme/canvas.h"
#include "theme/layers.h"

using engine::Node;

BattleSceneMana& buildBattleScreen(Node& scene) {
    Node& root = addScreenRoot(scene, "battle");
    root.add<InstInitManaInScene>();
    auto& screen = root.add<BattleSceneMana>();
    root.add<MainBattleMana_CommonType>();
    root.add<BattleAnimeMana_CommonType>();

    Node& field = root.addChild("Field");
    field.setLayer(theme::layer::kBattle);
    [[maybe_unused]] Node& hud = theme::canvas(root, "Hud", theme::order::kScreenUi);
    [[maybe_unused]] Node& windows = theme::canvas(root, "Windows", theme::order::kScreenWindows);

    buildBattleEffects(field);
    const BattleStage stage = buildBattleStage(field);
    introduceHero(stage, buildHero(field, stage.hitBursts));

    return screen;
}
