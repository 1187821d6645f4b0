/*
 * Builds the effects tree under the field and stores most of its services in BattleEffectMana,
 * where other code finds them. Damage numbers and fragment bursts are not built here: their
 * managers get a parent and a build function and make nodes when they first need them. The sprite
 * effects are built at once and share one scheduler. buildShadow stands apart and serves a single
 * actor.
 */
#include "combat/effects/effects_layout.h"

#include "battle/draw_order.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/damage_numbers.h"
#include "combat/effects/fragments.h"
#include "combat/effects/motes.h"
#include "combat/effects/shadows.h"
#include "combat/effects/sprites/attack_warning.h"
#include "combat/effects/sprites/flip_books.h"
#include "combat/effects/sprites/hit_spark.h"
#include "combat/effects/sprites/pickup.h"

using engine::Node;
using engine::SpriteRenderer;

namespace {

// The digits start without a sprite; SetCount gives each the one it needs and disables those left
// over. The loop takes the pointers by reference to fill the number's own array.
DamegeText& buildNumber(Node& parent) {
    Node& root = parent.addChild("Number");
    auto& number = root.add<DamegeText>();
    for (SpriteRenderer*& digit : number.num19SR)
        digit = &root.addChild("Digit").add<SpriteRenderer>(nullptr, drawOrder::kDamageNumbers);
    return number;
}

EffectNumMana& buildDamageNumbers(Node& parent) {
    Node& root = parent.addChild("NumLayer");
    auto& numbers = root.add<EffectNumMana>();
    // SetCount uses a digit's value as the index into these frames, so each set must hold the
    // sprites of 0 to 9 in that order.
    numbers.num1 = engine::spriteFrames("effects/digits/plain");
    numbers.num2 = engine::spriteFrames("effects/digits/golden");
    numbers.PNum1 = {&root, buildNumber};
    return numbers;
}

// A burst is scaled up about sixteen times.
engine::ParticleSystem& buildFragments(Node& parent) {
    // These values apply before StartHahen scales the burst's node. A fragment lives at most 0.55
    // seconds and shrinks over its life to 0.4 of its first size, so one of size 1 ends at 0.4.
    const engine::ParticleStyle style{.sprite = engine::sprite("effects/fragment"),
                                      .burst = 12,
                                      .extent = {0.3f, 0.3f},
                                      .lifetime = {0.3f, 0.55f},
                                      .speed = {8, 24},
                                      .gravity = {0, -22},
                                      .drag = 4,
                                      .size = {0.6f, 1.15f},
                                      .rotation = {0, 360},
                                      .spin = {-540, 540},
                                      .sizeOverLife = {{0, 1}, {1, 0.4f}}};
    return parent.addChild("Burst").add<engine::ParticleSystem>(style, drawOrder::kFragments);
}

void buildSpriteEffects(Node& parent, BattleEffectMana& effects) {
    Node& root = parent.addChild("SpriteEffects");
    // The scheduler comes first because each effect below takes it in its constructor.
    auto& scheduler = root.add<GeneralSpriteEffectMana>();
    effects.generalSpriteEffectMana = &scheduler;
    effects.enemyAddEffect =
        &root.add<GeneralSpriteEffectMana_EneAddEffect>(scheduler, engine::spriteFrames("effects/puff"));
    effects.eneAttackWarningEffect = &root.add<GeneralSpriteEffectMana_EneAttackWarning>(
        scheduler, engine::sprite("effects/attack_warning"));
    effects.hitSparks =
        &root.add<GeneralSpriteEffectMana_EneDamageEffect>(scheduler, engine::spriteFrames("effects/spark"));
    effects.getBattleItemCoinOtherEffect =
        &root.add<GeneralSpriteEffectMana_GetBattleItemCoinOther>(scheduler);
    // These two are of one class on one node, so only the pointers tell them apart.
    effects.smoke = &root.add<GeneralSpriteEffectMana_SimpleSpParaPara>(scheduler);
    effects.flashes = &root.add<GeneralSpriteEffectMana_SimpleSpParaPara>(scheduler);
}

} // namespace

BattleEffectMana& buildBattleEffects(Node& field) {
    Node& root = field.addChild("Effects");
    // The constructor sets BattleEffectMana::inst, so it is there while the rest is built, but its
    // pointers are filled only line by line.
    auto& effects = root.add<BattleEffectMana>();
    effects.effectNumMama = &buildDamageNumbers(root);
    effects.motes = &root.addChild("Motes").add<EffectMapQVRParticleMana>();
    buildSpriteEffects(root, effects);

    Node& fragments = root.addChild("Fragments");
    // No pointer to this manager is kept in BattleEffectMana, unlike the other services.
    fragments.add<ParticleSystemMana>().hahenPS = {&fragments, buildFragments};
    return effects;
}

ShadowOne& buildShadow(Node& actor) {
    Node& node = actor.addChild("Shadow");
    // The renderer is an argument of ShadowOne's constructor, so it exists before the shadow does.
    return node.add<ShadowOne>(
        node.add<SpriteRenderer>(engine::sprite("effects/shadow"), Config::Shadow_OrderInLayer));
}
