/*
 * Builds the hero's nodes and components and links them by plain pointers. The order matters,
 * because later builders read what earlier ones stored: the glow and the movement need the body,
 * and the movement and the hit resolution need the sword's hit window. Pictures and ribbons start
 * hidden or inactive and are shown by the battle code.
 */
#include "combat/hero/hero_layout.h"

#include "battle/field_geometry.h"
#include "combat/effects/battle_effects.h"
#include "combat/hero/aura.h"
#include "combat/hero/body.h"
#include "combat/hero/hero.h"
#include "combat/hero/movement.h"
#include "combat/hits.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"
#include "combat/sword/swords_layout.h"
#include "engine/render/effects/ribbon_trail.h"
#include "engine/render/sprite.h"

using engine::Node;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

// The head is drawn at the hero's own order, and the rest of him counts down from it.
constexpr int kCloakOrder = Config::My_OrderInLayer - 2;
// The orders hang together: if the hero's own order were 10, the cloak would be at 8, the glow at
// 7, the ribbons at 6 and the awakened overlay at 11.
constexpr int kAuraOrder = kCloakOrder - 1;
constexpr int kAfterimageOrder = kAuraOrder - 1;
constexpr int kOverlayOrder = Config::My_OrderInLayer + 1;
constexpr float kChestY = 26;

// The node takes the picture's name. The caller keeps the renderer and enables it when it is
// wanted.
SpriteRenderer& addHiddenPicture(Node& parent, std::string_view picture, int order) {
    auto& renderer = parent.addChild(picture).add<SpriteRenderer>(engine::sprite(picture), order);
    renderer.setEnabled(false);
    return renderer;
}

void buildBody(MyMana& hero) {
    auto& body = hero.node().add<MyAnimeMana>();
    // This extra node keeps three scales apart: the hero's node carries the facing, this one the
    // breath, and the picture's root the fixed mirroring. On a shared node they would overwrite
    // each other.
    body.mySpriteTF = &hero.node().addChild("Body");
    const HeroPicture picture = buildHeroPicture(*body.mySpriteTF, kCloakOrder);
    // The picture faces right, and a facing of 1 is to the left.
    picture.root.setScale({-1, 1});
    body.karada = &picture.karada;
    body.atama = &picture.atama;
    body.manto = &picture.manto;
    hero.myAnimeMana = &body;
    // Hangs under the picture's root, so it turns and breathes with the picture that it covers.
    hero.meSR = &addHiddenPicture(picture.root, "hero/awakened", kOverlayOrder);
}

MyAura& buildAura(MyMana& hero) {
    SpriteRenderer& glow = addHiddenPicture(hero.node(), "hero/aura", kAuraOrder);
    glow.node().setPosition({0, kChestY});
    // Sits on the glow's own node, since MyAura scales its node to pulse.
    auto& aura = glow.node().add<MyAura>();
    aura.myAnimeMana = hero.myAnimeMana;
    aura.sr = &glow;
    // Hand and arrow hang from the hero rather than the glow, so the pulse doesn't scale them.
    // Their heights come from MyAura::bobHint, and the hand lies one order above the arrow.
    aura.tap1sr = &addHiddenPicture(hero.node(), "hero/tap_hand", Config::myTap_OrderInLayer + 1);
    aura.tap2sr = &addHiddenPicture(hero.node(), "hero/tap_arrow", Config::myTap_OrderInLayer);
    return aura;
}

engine::RibbonTrail& buildAfterimage(Node& hero, Vec2 from, Vec2 to) {
    Node& node = hero.addChild("Afterimage");
    // Stays inactive until MyMana::battleInit.
    node.setActive(false);
    auto& ribbon = node.add<engine::RibbonTrail>();
    ribbon.startPoint = &node.addChild("Start");
    ribbon.startPoint->setPosition(from);
    ribbon.endPoint = &node.addChild("End");
    ribbon.endPoint->setPosition(to);
    ribbon.order = kAfterimageOrder;
    ribbon.sprite = engine::sprite("hero/afterimage");
    ribbon.material = engine::kAdditive;
    ribbon.frames = 10;
    ribbon.granularity = 12;
    return ribbon;
}

// Needs the hero's body and sword to be set already, and BattleEffectMana::inst to exist.
MyMoveMana& buildMovement(MyMana& hero) {
    auto& movement = hero.node().add<MyMoveMana>();
    movement.sword = hero.mySordMana;
    movement.myAnimeMana = hero.myAnimeMana;
    movement.attackRangeColider = hero.mySordMana->attackRangeColider;
    movement.effectMapParticleMana = BattleEffectMana::inst->motes;
    return movement;
}

} // namespace

MyMana& buildHero(Node& field, EnemyDamageEffectMana& hitBursts) {
    Node& node = field.addChild("Hero");
    // Only a first place on the ground; MyAnimeMana::battleInit moves him beside the guarded
    // sword.
    node.setPosition({0, Config::gameGamenZimenY});
    auto& hero = node.add<MyMana>();
    buildBody(hero);
    hero.myAura = &buildAura(hero);
    // The upright ribbon trails sideways moves, and the level one at his chest trails moves up and
    // down.
    hero.zanzouXTrail = &buildAfterimage(node, {0, 4}, {0, 50});
    hero.zanzouYTrail = &buildAfterimage(node, {-16, kChestY}, {16, kChestY});
    hero._MyShadowSordMana = &buildShadowSwords(field);
    hero.mySordMana = &buildHeroSword(field, node);
    hero.myMoveMana = &buildMovement(hero);

    auto& hits = node.add<ColliderFuncMyMana>();
    hits.kougekiHaniTF = &hero.mySordMana->attackRangeColider->node();
    hits.enemyDamageEffectMana = &hitBursts;
    return hero;
}
