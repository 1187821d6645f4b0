/*
 * Assembles the node trees of the enemies and their shots and wires their components together. The
 * pool and both spawners sit on one node, and the spawners share that pool; the attack scheduler
 * and its launcher sit on another. Both pools get a factory instead of finished objects, and each
 * call of buildEnemy or buildShot makes one inactive object. Contacts reported by the colliders go
 * through callbacks to the component's own onContact.
 */
#include "battle/enemies/enemies_layout.h"

#include "battle/contact_kinds.h"
#include "battle/enemies/enemy_gauge.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/enemies/shots/launcher.h"
#include "battle/enemies/spawning/normal_spawner.h"
#include "battle/enemies/spawning/slime_spawner.h"
#include "battle/field_geometry.h"
#include "combat/effects/effects_layout.h"
#include "engine/physics/collider.h"

using engine::Collider;
using engine::Node;
using engine::SpriteRenderer;

namespace {

SpriteRenderer& addPicture(Node& parent, std::string_view name, std::string_view picture, int order = 0) {
    return parent.addChild(name).add<SpriteRenderer>(engine::sprite(picture), order);
}

HitPointBar buildBar(Node& owner) {
    Node& node = owner.addChild("Gauge");
    return {.node = &node,
            .gaugeSR = &addPicture(node, "Fill", "enemies/gauge", Config::hpGauge_OrderInLayer + 1),
            .backGaugeSR = &addPicture(node, "Back", "enemies/gauge_back", Config::hpGauge_OrderInLayer)};
}

EnemyOneMana& buildEnemy(Node& parent) {
    Node& node = parent.addChild(Config::EnemyName);
    // It stays off until SetEnemy gives it a life.
    node.setActive(false);
    auto& enemy = node.add<EnemyOneMana>();
    enemy.shadow = &buildShadow(node);
    // The body has no picture yet: SetInitData sets it from the enemy's data, as one object serves
    // different kinds in turn.
    enemy.sr = &node.addChild("Body").add<SpriteRenderer>();
    enemy.srBlockOutLine_RenzokuAtkProtect = &addPicture(node, "ResistRing", "enemies/resist_ring");

    const HitPointBar bar = buildBar(node);
    enemy.gauge = &bar.node->add<EnemyGauge>(bar);

    enemy.collider2d = &node.add<Collider>(contact::kEnemy);
    // The callback holds a reference to the enemy, which is good for as long as the collider since
    // both sit on this node. Skills are not in the list, so they do not come in through onContact.
    enemy.collider2d->onEnter({contact::kGuardedSword, contact::kHitWindow},
                              [&enemy](Collider& other) { enemy.onContact(other); });
    return enemy;
}

EnemySkill_Attack11_One& buildShot(Node& parent, EnemyDamageEffectMana& hitBursts) {
    Node& node = parent.addChild("Shot");
    node.setActive(false);
    auto& shot = node.add<EnemySkill_Attack11_One>();
    shot.hitBursts = &hitBursts;

    Node& body = node.addChild("Body");
    shot.sr = &body.add<SpriteRenderer>();
    shot.boxCollider2D = &body.add<Collider>(contact::kEnemyShot);
    // A shot's collider reports the hero's swing alone; touching the guarded sword does not call
    // onContact.
    shot.boxCollider2D->onEnter({contact::kHitWindow}, [&shot](Collider&) { shot.onContact(); });

    shot.gauge = buildBar(node);
    shot.gauge.node->setPosition({-20, 20});
    return shot;
}

} // namespace

BattleEnemies buildBattleEnemies(Node& field, EnemyDamageEffectMana& hitBursts) {
    Node& enemies = field.addChild("Enemies");
    auto& pool = enemies.add<EnemyMana_CommonType>();
    pool.PEne = {&enemies, [](Node& parent) -> EnemyOneMana& { return buildEnemy(parent); }};
    auto& normalSpawner = enemies.add<EnemyMana_NormalType>();
    normalSpawner._EnemyMana_CommonType = &pool;
    auto& slimeSpawner = enemies.add<EnemyMana_SlimeTougizyouType>();
    slimeSpawner._EnemyMana_CommonType = &pool;

    Node& shots = field.addChild("EnemyShots");
    auto& attacks = shots.add<EnemyAttackMana>();
    attacks.enemySkill_Attack11 = &shots.add<EnemySkill_Attack11>();
    // The factory keeps a reference to hitBursts and hands it to each shot, so hitBursts must
    // outlive the launcher.
    attacks.enemySkill_Attack11->attack11_ObjCP = {
        &shots,
        [&hitBursts](Node& parent) -> EnemySkill_Attack11_One& { return buildShot(parent, hitBursts); }};
    return {pool, normalSpawner, slimeSpawner, attacks};
}
