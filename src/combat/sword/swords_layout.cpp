/*
 * Builds the node trees of the hero's sword and the shadow swords and wires their parts together.
 * In each sword the node carries size and facing, the pivot below it the turn, and the blade below
 * that the side of the edge, with the picture and the trail's end points as its children. Things
 * that must not follow the sword, such as the hit window, hang from the field node instead.
 * Nothing here starts a battle: sizes and visibility are set later by the swords' own methods.
 */
#include "combat/sword/swords_layout.h"

#include "battle/contact_kinds.h"
#include "battle/field_geometry.h"
#include "combat/sword/blade_wake.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/shadow_swords.h"
#include "combat/sword/slash_trail.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/ribbon_trail.h"
#include "engine/render/sprite.h"

using engine::Node;
using engine::Vec2;

namespace {

// Along the blade from the grip, at size 1. They are chosen so that the tip, the rim of a slash and the edge
// of the hit window all fall together.
constexpr float kBladeBase = 9;
constexpr float kBladeTip = 50;
// The picture is scaled by 50 / 68, about 0.74, so that its tip lands on kBladeTip. Change one of
// the two and the drawn tip leaves the trail's.
constexpr float kTipInPicture = 68;
constexpr float kGroundSlamRadius = 70;

constexpr int kTrailFrames = 9;
constexpr int kSlashRows = 12;

constexpr int kShadowSwordOrder = Config::MySord_OrderInLayer - 1;
const Vec2 kShadowSwordsHome{0, Config::gameGamenZimenY + 170};

Node& addPoint(Node& parent, std::string_view name, Vec2 position) {
    Node& point = parent.addChild(name);
    point.setPosition(position);
    return point;
}

SlashTrailPlus& buildTrails(Node& field, Node& sword, Node& blade, int order) {
    auto& trails = sword.add<SlashTrailPlus>();
    // Children of the blade, so they turn, mirror and grow with it, and the distance between them
    // is the blade's length: 41 at size 1.
    trails.trailTruePos1 = &addPoint(blade, "Base", {0, kBladeBase});
    trails.trailTruePos2 = &addPoint(blade, "Tip", {0, kBladeTip});
    // Outside the sword's tree, so that a stopped trail keeps its place while the sword flies on.
    trails.tempPos1 = &field.addChild("SlashTrailTempPos1");
    trails.tempPos2 = &field.addChild("SlashTrailTempPos2");

    auto& streak = sword.add<engine::RibbonTrail>();
    streak.order = order;
    streak.sprite = engine::sprite("hero/streak");
    streak.highlight = engine::sprite("hero/streak_core");
    // Invisible until Main_Start gives it an alpha.
    streak.color.a = 0;
    streak.tailOpacity = 1;
    streak.frames = kTrailFrames;
    // With 9 frames the streak covers 9 / 45, or 0.2 seconds of movement.
    streak.framesPerSecond = 45;
    streak.granularity = 18;
    trails.traicSclipt = &streak;

    auto& slash = sword.add<BladeWake_NoTF>();
    slash.sprite = engine::sprite("hero/slash");
    slash.highlight = engine::sprite("hero/slash_core");
    // A sweep has six places, so its last one enters on the sixth frame, and by the thirteenth it
    // has filled all nine points and the slash has shrunk away.
    slash.MaxFrame = kTrailFrames;
    slash.Granularity = kSlashRows;
    trails.traicSclipt_NoTF = &slash;
    return trails;
}

template <class Kind>
Kind& buildSword(Node& field, std::string_view name, std::string_view picture, int order) {
    Node& node = field.addChild(name);
    auto& sword = node.add<Kind>();
    // Must come before buildTrails, which hangs the end points on the blade.
    sword.yaibaTF = &node.addChild("Pivot").addChild("Blade");
    sword.slashTrailPlus = &buildTrails(field, node, *sword.yaibaTF, order);

    Node& pictureNode = sword.yaibaTF->addChild("Picture");
    pictureNode.setScale(kBladeTip / kTipInPicture);
    sword.mySordSR = &pictureNode.add<engine::SpriteRenderer>(engine::sprite(picture), order);
    return sword;
}

// Forward is toward negative x.
AttackRangeColider& buildHitWindow(Node& field, const Node& sword) {
    // Beside the sword and not under it: the window stays on the strike's point while open, and
    // has a scale of its own.
    Node& node = field.addChild("HitWindow");
    auto& window = node.add<AttackRangeColider>();
    window.sword = &sword;
    for (auto** shape : {&window.atkmode0Collider, &window.atkmode1Collider, &window.atkmode2Collider}) {
        *shape = &node.add<engine::Collider>(contact::kHitWindow);
        (*shape)->setEnabled(false);
    }
    // The air slash gets no circle here, because fitShapes sets it anew each time the window
    // opens, before the shape is switched on.
    window.atkmode0Collider->setCircle(kGroundSlamRadius);
    // The blade where it lands, and the air through which it has come down from behind.
    window.atkmode2Collider->setPolygon({{-76, -14}, {18, -14}, {28, 50}, {18, 115}, {-58, 115}, {-74, 60}});
    return window;
}

MyMoveMana_Shadow& buildShadowSword(Node& parent, int number) {
    auto& mover = addPoint(parent, "Home", kShadowSwordsHome).add<MyMoveMana_Shadow>(number);
    auto& sword =
        buildSword<MySordMana_Shadow>(parent, "ShadowSword", "hero/shadow_sword", kShadowSwordOrder);
    sword.trailColor(0.66f, 0.45f, 1);
    // Hidden until battleInit shows the swords that the player owns.
    sword.node().setActive(false);
    // The attack chains and the shadow's own code each hold a pointer, and both must lead to the
    // same sword.
    mover.sword = mover.mySordMana_Shadow = &sword;
    return mover;
}

} // namespace

MySordMana& buildHeroSword(Node& field, const Node& hero) {
    auto& sword = buildSword<MySordMana>(field, "HeroSword", "hero/blade", Config::MySord_OrderInLayer);
    // BattleInit moves the sword to the hero's x and leaves y alone, so in the first battle it
    // rises from the ground.
    sword.node().setPosition({0, Config::gameGamenZimenY});
    sword.hero = &hero;
    sword.attackRangeColider = &buildHitWindow(field, sword.node());
    return sword;
}

MyShadowSordMana& buildShadowSwords(Node& field) {
    Node& node = field.addChild("ShadowSwords");
    auto& swords = node.add<MyShadowSordMana>();
    // The place in the list must equal the number passed in: RunAutoOneAttack picks by place,
    // while ownership and gauge go by number.
    swords.shadowSordList = {&buildShadowSword(node, 0), &buildShadowSword(node, 1)};
    return swords;
}
