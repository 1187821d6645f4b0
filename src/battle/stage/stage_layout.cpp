/*
 * Builds the stage's nodes and wires their components together with plain pointers.
 * buildBattleStage puts the cursors, boundaries, hit bursts, backgrounds and guarded sword under
 * one node, and reads BattleEffectMana::inst and GameBattleCamera::inst unchecked, so both have to
 * exist first. The hero comes later: introduceHero fills in the pointers that need him, and has to
 * run before the cursors' PreSet, which reads his node without a check.
 */
#include "battle/stage/stage_layout.h"

#include "battle/contact_kinds.h"
#include "battle/draw_order.h"
#include "battle/stage/background_table.h"
#include "battle/stage/backgrounds.h"
#include "battle/stage/cursors.h"
#include "battle/stage/guarded_sword.h"
#include "battle/stage/hit_bursts.h"
#include "battle/stage/sword_warning.h"
#include "combat/effects/banners/boundary_lines.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/effects_layout.h"
#include "combat/effects/shadows.h"
#include "combat/hero/hero.h"
#include "combat/hero/movement.h"
#include "combat/sword/hero_sword.h"
#include "engine/physics/collider.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/placement.h"
#include "theme/layers.h"

using engine::Node;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

// White rather than black, so that raising the alpha alone brings a sprite up in its own colours.
constexpr engine::Color kUnseen = engine::kWhite.withAlpha(0);
// Places on the guarded sword; see docs/art.md.
const Vec2 kGaugePlace{-68, -258};
const Vec2 kPiecesPlace{-38.27f, -169.17f};
// On a field of width 1: just outside the hero's reach, and where the dark of the field's end begins.
constexpr float kLineX = 672;
constexpr float kFieldEndX = 790;
constexpr float kWarningY = -200;

// The same string names the new node and picks its sprite, and the place is relative to the
// parent.
SpriteRenderer& picture(Node& parent, std::string_view name, int order, Vec2 position = {0, 0}) {
    Node& node = parent.addChild(name);
    node.setPosition(position);
    return node.add<SpriteRenderer>(engine::sprite(name), order);
}

// Leaves the renderer enabled, so a fade is enough to show it as long as its node is active.
SpriteRenderer& unseen(SpriteRenderer& sprite) {
    sprite.color = kUnseen;
    return sprite;
}

CamrraScriptExt& fixedCamera() {
    return *GameBattleCamera::inst->battleFixCameraSE;
}

// For what stays in one place on the screen.
Node& overlay(Node& parent) {
    Node& node = parent.addChild("Overlay");
    node.setLayer(theme::layer::kBattleFixed);
    return node;
}

BattleMapMana& buildBackgrounds(Node& stage) {
    // A faulty table shows at start-up, not at the first battle.
    shippedBackgrounds();
    Node& root = stage.addChild("Backgrounds");
    auto& backgrounds = root.add<BattleMapMana>();
    // MapON uses this pointer and the next without a check, so both are set before the component
    // is handed out.
    backgrounds.battleMapList = &root.add<BattleMapList>();
    backgrounds.effectMapQVRParticleMana = BattleEffectMana::inst->motes;
    return backgrounds;
}

// The upper piece is drawn over the lower one, and the crack over both. Showing any of them takes
// two steps: switching on its node, or the pieces' parent, and raising its alpha.
void buildBrokenSword(MapSordObj& sword) {
    constexpr int kOrder = Config::Map_SordObj_GameOver_OrderInLayer;
    Node& pieces = sword.node().addChild("Pieces");
    pieces.setPosition(kPiecesPlace);
    pieces.setActive(false);
    SpriteRenderer& upper =
        unseen(picture(pieces, "sword/piece_upper", kOrder + 1, MapSordObj::kUpperPieceRest));
    SpriteRenderer& crack = unseen(picture(sword.node(), "sword/crack", kOrder + 2));
    crack.node().setActive(false);

    sword.GameOverEnsyutuYou_MapSordBunretuSR = &crack;
    sword.GameOverEnsyutuYou_MapSordBunretu1Obj = &pieces;
    sword.GameOverEnsyutuYou_MapSordBunretu1SR = &unseen(picture(pieces, "sword/piece_lower", kOrder));
    sword.GameOverEnsyutuYou_MapSordBunretu2SR = &upper;
    // The node of the same upper piece, kept so that MapSordObj::init can put it back at rest with
    // its rotation undone.
    sword.GameOverEnsyutuYou_MapSordBunretu2TF = &upper.node();
}

MapSordObj& buildGuardedSword(Node& stage) {
    Node& root = stage.addChild("GuardedSword");
    root.setPosition(Config::mapSrod_baseMapSord);
    // The leaning blade, from the ground up.
    root.add<engine::Collider>(contact::kGuardedSword)
        .setPolygon({{-47, -228}, {7, -228}, {27, -10}, {-27, -10}});

    auto& sword = root.add<MapSordObj>();
    sword.sr = &picture(root, "sword/guarded", Config::Map_SordObj_OrderInLayer);
    // Transparent until MukouStart fades it in.
    sword.shieldSR = &unseen(picture(root, "sword/shield", drawOrder::kShield));

    Node& gauge = root.addChild("Gauge");
    picture(gauge, "sword/gauge_back", Config::hpGauge_OrderInLayer, kGaugePlace);
    sword.mapSordGauge = &gauge.add<MapSordGauge>();
    // Only the front bar's node is handed over, so that scaling it leaves the backing at full
    // width.
    sword.mapSordGauge->gaugeTF =
        &picture(gauge, "sword/gauge", Config::hpGauge_OrderInLayer + 1, kGaugePlace).node();
    buildBrokenSword(sword);
    return sword;
}

// The touch cursors mark places on the field. The arrows go under the overlay instead, because Set
// places them by half the camera's width, whatever part of the field is in view.
void buildCursors(Node& stage) {
    Node& root = stage.addChild("Cursors");
    auto& cursors = root.add<EnemyPosYazirusi_TargetCursor>();
    cursors.camrraScriptExt = &fixedCamera();
    cursors.targetCursor1SR = &picture(root, "effects/cursor", drawOrder::kTouchCursors);
    cursors.targetCursor2SR = &picture(root, "effects/cursor_next", drawOrder::kTouchCursors);

    Node& arrows = overlay(root);
    // Only a starting height, since each arrow's y drifts toward its enemy while it is wanted.
    const Vec2 onTheGround{0, Config::gameGamenZimenY};
    cursors.enemyYazirusiR_SR = &picture(arrows, "effects/enemy_arrow", drawOrder::kCursors, onTheGround);
    cursors.enemyYazirusiL_SR = &picture(arrows, "effects/enemy_arrow", drawOrder::kCursors, onTheGround);
    cursors.enemyYazirusiL_SR->flipX = true;
}

// `side` is -1 for the left and 1 for the right.
SpriteRenderer& upright(Node& parent, std::string_view name, int order, float x, float side) {
    // The side mirrors both place and picture: an x of 672 with a side of -1 stands at -672,
    // flipped.
    SpriteRenderer& sprite = picture(parent, name, order, {x * side, 0});
    sprite.flipX = side < 0;
    auto& fit = sprite.node().add<SpriteCameraXYSet>(fixedCamera());
    fit.ymin = fit.ymax = true;
    fit.plusHScale = 0.1f; // for when the camera shakes
    return sprite;
}

MapSordWarning& buildWarning(Node& parent, float side) {
    // One step below the arrows, so that an arrow stays visible over the flare. The flare is made
    // at x 0, and its shaking tells left from right by the sign of the resting x, so the left one
    // depends on the camera fit having moved it before the first shake.
    SpriteRenderer& flare = unseen(picture(parent, "sword/warning", drawOrder::kCursors - 1, {0, kWarningY}));
    flare.flipX = side > 0;
    auto& fit = flare.node().add<SpriteCameraXYSet>(fixedCamera());
    (side < 0 ? fit.xmin : fit.xmax) = true;
    return flare.node().add<MapSordWarning>(flare);
}

void buildBoundaries(Node& stage) {
    Node& root = stage.addChild("Boundaries");
    auto& lines = root.add<BattleKyoukaiLineMana>();

    Node& ends = root.addChild("Ends");
    // The lines and field ends of both sides hang under this node, and the warnings don't, so
    // moving or scaling it leaves the warnings where they are.
    lines.mapKyoukaiLineTF = &ends;
    constexpr int kLineOrder = Config::leftRightLineWall_OrderInLayer;
    lines.myLineLSp = &upright(ends, "effects/boundary_line", kLineOrder, kLineX, -1);
    lines.myLineRSp = &upright(ends, "effects/boundary_line", kLineOrder, kLineX, 1);
    // No pointer to the field ends is kept; they move only with their parent and their camera fit.
    for (const float side : {-1.0f, 1.0f})
        upright(ends, "effects/field_end", Config::Map4_OrderInLayer, kFieldEndX, side);

    Node& warnings = overlay(root);
    lines.LWarningObj = &buildWarning(warnings, -1);
    lines.RWarningObj = &buildWarning(warnings, 1);
}

} // namespace

BattleStage buildBattleStage(Node& field) {
    Node& stage = field.addChild("Stage");
    buildCursors(stage);
    buildBoundaries(stage);
    auto& hitBursts = stage.add<EnemyDamageEffectMana>();
    hitBursts.generalEneDamageEffect = BattleEffectMana::inst->hitSparks;
    // Braced initialisers run from left to right, so the backgrounds' node is added before the
    // sword's. The struct holds references, so a copy of it still refers to the same components.
    return {buildBackgrounds(stage), buildGuardedSword(stage), hitBursts};
}

void introduceHero(const BattleStage& stage, MyMana& hero) {
    BattleEffectMana::inst->my = &hero.node();
    BattleKyoukaiLineMana::inst->myTF = &hero.node();
    // This inst is null until buildCursors has made the component, so the stage has to be built
    // before the hero is introduced.
    EnemyPosYazirusi_TargetCursor::inst->myTF = &hero.node();
    // Shared by address, so each burst reads the mode as it is when the burst starts. The hero's
    // movement component therefore has to outlive the bursts that read it.
    stage.hitBursts.lastAtkModeNum = &hero.myMoveMana->lastAtkModeNum;

    auto& shadows = hero.node().add<ShadowMana>();
    shadows.myShadow = &buildShadow(hero.node());
    // Built on the sword's own node, apart from the hero's shadow, though one ShadowMana on the
    // hero holds both.
    shadows.mySordShadow = &buildShadow(hero.mySordMana->node());
    shadows.mySordMana = hero.mySordMana;
}
