// What the layouts of the skills on the field are made of.
#pragma once

#include "battle/contact_kinds.h"
#include "battle/field_geometry.h"
#include "combat/skills/launchers.h"
#include "combat/skills/skill_object.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"

namespace skill {

void buildBladeLaunchers(EffectMySkill& launchers);
void buildMagicLaunchers(EffectMySkill& launchers);

// Drawing orders. Flying blades choose their own, above kMiddle.
inline constexpr int kBack = Config::skill_OrderInLayer_Start;
inline constexpr int kMiddle = kBack + 5;
inline constexpr int kFront = Config::skill_OrderInLayer_END - 1;

// Pictures and frames by their names in the skills' folder.
const engine::Sprite* picture(std::string_view name);
SpriteFrames frames(std::string_view name);

// Each of these is on a child of its own. Particles are added light.
engine::SpriteRenderer& addSprite(engine::Node& parent, const engine::Sprite* shown, int order,
                                  const engine::Material& material = engine::kNormal);
engine::ParticleSystem& addParticles(engine::Node& parent, int order, engine::ParticleStyle style);

// Glints that stay behind whatever carries them.
engine::ParticleStyle glitterTrail(float rate, engine::Between size);
// Streaks that fly up and out, and fall.
engine::ParticleStyle fountain(engine::Between speed, engine::Between size);

template <class Launcher>
Launcher& addLauncher(EffectMySkill& launchers, std::string_view name) {
    return launchers.node().addChild(name).add<Launcher>();
}

template <class Object>
Object& addObject(engine::Node& launcher) {
    engine::Node& node = launcher.addChild(launcher.name());
    node.setActive(false);
    return node.add<Object>();
}

// A trigger, still without a shape, that tells `object` of the living enemies that it meets.
template <class Object>
engine::Collider& addTrigger(Object& object) {
    auto& trigger = object.node().template add<engine::Collider>(contact::kSkill);
    trigger.onEnter({contact::kEnemy}, [&object](const engine::Collider& other) {
        if (EnemyOneMana* enemy = livingEnemyOf(other)) object.onContact(*enemy);
    });
    return trigger;
}

} // namespace skill
