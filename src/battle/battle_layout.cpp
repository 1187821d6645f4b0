/*
 * Assembles the battle screen from one shared set of parts and three modes that plug into it. The
 * stage is built first, because the hero and the enemies take its hit bursts and the staging takes
 * its guarded sword. The interface follows, then the staging that points at it, and the modes come
 * after all of these. Each mode sits on its own node, which is left switched off, and
 * BattleSceneMana holds a pointer to each mode.
 */
#include "battle/battle_screen.h"
#include "battle/draw_order.h"
#include "battle/enemies/enemies_layout.h"
#include "battle/enemies/spawning/normal_spawner.h"
#include "battle/enemies/spawning/slime_spawner.h"
#include "battle/hud/header.h"
#include "battle/hud/hud_layout.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/drivers.h"
#include "battle/modes/normal_battle.h"
#include "battle/modes/pvp_arena.h"
#include "battle/modes/slime_arena.h"
#include "battle/results/arena_result.h"
#include "battle/results/clear_window.h"
#include "battle/stage/guarded_sword.h"
#include "battle/stage/stage_layout.h"
#include "battle/staging/arena_staging.h"
#include "battle/staging/normal_staging.h"
#include "battle/staging/title_banner.h"
#include "battle/tutorial/battle_tutorial.h"
#include "combat/effects/effects_layout.h"
#include "combat/hero/hero.h"
#include "combat/hero/hero_layout.h"
#include "combat/skills/skills_layout.h"
#include "engine/ui/landmark.h"
#include "shell/camera/screen_fitting.h"
#include "shell/startup/explicit_init.h"
#include "theme/box.h"
#include "theme/canvas.h"
#include "theme/layers.h"

using engine::Node;

namespace {

// What every mode is built from.
struct Shared {
    // The stage and enemies structs are local variables of buildBattleScreen. A component may keep
    // the address of an object they refer to, but not of the structs or of Shared itself, which
    // are gone once the screen is built.
    Node& root;
    Node& field;
    Node& hud;
    const BattleStage& stage;
    const BattleEnemies& enemies;
    BattleAnimeMana_CommonType& staging;
};

// Returns the inner area and not the canvas, so that whatever is added to it falls under the
// safe-area adjustment.
Node& buildSafeCanvas(Node& root, std::string_view name, int order) {
    Node& safe = theme::area(theme::canvas(root, name, order), "SafeArea", theme::fill());
    safe.add<SafeAreaUIAdjust>(false);
    return safe;
}

// It covers the view wherever the camera stands.
engine::SpriteRenderer& buildCurtain(Node& parent, std::string_view name, int layer,
                                     int order = drawOrder::kCurtain) {
    // Starts switched off, so it hides nothing until its node is activated.
    Node& node = parent.addChild(name);
    node.setActive(false);
    node.setLayer(layer);
    node.setScale({5000, 2000});
    return node.add<engine::SpriteRenderer>(engine::whiteSprite(), order);
}

// The result windows get a canvas of their own beside the HUD, with its own place in the drawing
// order. The header keeps pointers to both, so code that holds the header can reach them.
BattleMainUI& buildInterface(Node& root, Node& hud) {
    BattleMainUI& header = buildBattleHeader(hud);
    buildBattleLog(hud);
    Node& windows = buildSafeCanvas(root, "Windows", theme::order::kScreenWindows);
    header.stageClearUI = &buildClearWindow(windows);
    header._SlimeTougizyouTypeClearUI = &buildArenaResult(windows);
    return header;
}

// Builds the staging that all modes share, which is why it sits on the root and not on a mode's
// node. The start curtain hangs from the root with its own draw order; the other two hang from the
// field, use the default order and differ in layer.
BattleAnimeMana_CommonType& buildCommon(Node& root, Node& field, BattleMainUI& header, MapSordObj& sword) {
    auto& staging = root.add<BattleAnimeMana_CommonType>();
    staging.battleMainUI = &header;
    staging._MapSordObj = &sword;
    staging._MapStartTitleAnime = &buildTitleBanner(header.node());
    staging.start_frontBlackSR =
        &buildCurtain(root, "StartCurtain", theme::layer::kMain, drawOrder::kStartCurtain);
    staging.clear_FrontBlackSR = &buildCurtain(field, "ClearVeil", theme::layer::kBattleFixed);
    // On the field's own layer, so that the breaking sword can stand in front of it.
    staging.gameOver_FrontBlackSR = &buildCurtain(field, "GameOverCurtain", theme::layer::kBattle);

    root.add<MainBattleMana_CommonType>().mapSordObj = &sword;
    return staging;
}

// The node is switched off before the component is added, so the mode is never added to an active
// node of its own.
template <class Mode>
Mode& addMode(const Shared& shared, std::string_view name) {
    Node& node = shared.root.addChild(name);
    node.setActive(false);
    return node.add<Mode>();
}

// The staging goes on the mode's own node, so the two are switched on and off together. Each one
// points back to the single common staging.
template <class Staging>
Staging& addStaging(const Shared& shared, const BattleMode& mode) {
    auto& staging = mode.node().add<Staging>();
    staging._BattleAnimeMana_CommonType = &shared.staging;
    return staging;
}

// Links the mode and its spawner in both directions. A spawner remembers one mode only, so two
// modes must not share one: the second would replace the first. The update component is added
// last, when the links it may need are in place.
template <class Mode, class Spawner>
Mode& addDefenceMode(const Shared& shared, std::string_view name, Spawner& spawner) {
    Mode& mode = addMode<Mode>(shared, name);
    mode.mapSordObj = &shared.stage.guardedSword;
    mode.battleMainUI = shared.staging.battleMainUI;
    mode._EnemyMana = &spawner;
    spawner._MainBattleMana = &mode;
    // The type of mode.node() depends on Mode, so the word template is needed for add<...> to be
    // read as a template call.
    mode.node().template add<BattleUpdateMana_DefenceType<Mode>>(mode, shared.stage.hitBursts);
    return mode;
}

// Mode and staging need each other's address, so both are created before either is linked. Only
// the normal mode has a staging that points back to it, with a boss warning and a bonus quest
// intro.
void buildModes(const Shared& shared, BattleSceneMana& screen) {
    auto& normal = addDefenceMode<MainBattleMana_NormalType>(shared, "Normal", shared.enemies.normalSpawner);
    auto& staging = addStaging<BattleAnimeMana_NormalType>(shared, normal);
    staging._MainBattleMana = &normal;
    staging.warningTextAnime = &buildBossWarning(shared.field, shared.hud);
    staging._BattleStartBonusEffect = &buildBonusQuestIntro(shared.field);
    normal.battleAnimeMana = &staging;
    screen._MainBattleMana_NormalType = &normal;

    // Same defence set-up as the normal mode, but with the slime spawner.
    auto& slime =
        addDefenceMode<MainBattleMana_SlimeTougizyouType>(shared, "Slime", shared.enemies.slimeSpawner);
    slime._BattleAnimeMana = &addStaging<BattleAnimeMana_SlimeTougizyouType>(shared, slime);
    screen._MainBattleMana_SlimeTougizyouType = &slime;

    // This mode has no spawner, so it takes addMode and the plain BattleUpdateMana, which receives
    // the guarded sword directly.
    auto& pvp = addMode<MainBattleMana_PvPTougizyouType>(shared, "PvP");
    pvp._BattleAnimeMana = &addStaging<BattleAnimeMana_PVPTougizyouType>(shared, pvp);
    pvp.node().add<BattleUpdateMana>(shared.stage.hitBursts, shared.stage.guardedSword);
    screen._MainBattleMana_PvPTougizyouType = &pvp;
}

} // namespace

BattleSceneMana& buildBattleScreen(Node& scene) {
    Node& root = addScreenRoot(scene, "battle");
    // The landmark comes with the root that addScreenRoot returns. It reports ready only while
    // enemies and player are not paused, so the screen being visible is not enough.
    root.get<engine::Landmark>()->isReady = [] {
        return !BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause();
    };
    // buildScene looks this component up on the screen manager's node, so both must stay on the
    // root.
    root.add<InstInitManaInScene>();
    auto& screen = root.add<BattleSceneMana>();

    Node& field = root.addChild("Field");
    field.setLayer(theme::layer::kBattle);
    Node& hud = buildSafeCanvas(root, "Hud", theme::order::kScreenUi);

    buildBattleEffects(field);
    const BattleStage stage = buildBattleStage(field);
    screen.battleMapMana = &stage.backgrounds;
    MyMana& hero = buildHero(field, stage.hitBursts);
    // The stage exists before the hero, who needs its hit bursts, so the stage can only be told of
    // the hero afterwards.
    introduceHero(stage, hero);
    const BattleEnemies enemies = buildBattleEnemies(field, stage.hitBursts);
    buildSkills(field, hud);

    // The interface is built within this call, so its header exists before the staging stores a
    // pointer to it.
    auto& staging = buildCommon(root, field, buildInterface(root, hud), stage.guardedSword);
    buildModes({root, field, hud, stage, enemies, staging}, screen);
    // The tutorial is given the nodes of the sword and the hero, so both must be built by now.
    buildBattleTutorial(root, stage.guardedSword.node(), hero.node());
    buildBattleControls(hud, screen);
    return screen;
}
