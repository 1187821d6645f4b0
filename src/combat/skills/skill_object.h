// What all skills are made of: a launcher, which places pooled objects, and the objects, which move, hit and
// put themselves away. An object ends once for each use, and nothing that it started outlives that use.
#pragma once

#include "combat/effects/sprites/scheduler.h"
#include "combat/skills/targets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace skill {

// Kills the tweens and delayed calls of a node, of its components and of everything below it.
void stopTweens(const engine::Node& node);

} // namespace skill

template <class T>
class SkillObject : public PoolObjMana<T> {
public:
    void AllReturnOne() final { end(); }

    engine::SpriteRenderer* sr = nullptr;

protected:
    SkillObject() = default;

    // Shows it there, with nobody hit yet.
    void begin(engine::Vec2 position) {
        hitObj.clear();
        TF.setPosition(position);
        TF.setActive(true);
    }

    // Hides it and frees it. A second time does nothing.
    void end() {
        if (this->isPoolOK) return;
        this->ReturnPool();
        skill::stopTweens(TF);
        letGo();
        TF.setActive(false);
    }
    // Gives up whatever it holds outside itself.
    virtual void letGo() {}

    // The tween must have a part of this object as its target.
    void endAfter(engine::Tween tween) {
        tween.onComplete([this] { end(); });
    }
    void fadeAndEnd(float seconds, engine::Ease ease) {
        engine::tween::kill(*sr);
        endAfter(engine::tween::fade(*sr, 0, seconds).ease(ease));
    }

    // Remembers an enemy, and tells whether it is new to this use. The first meeting makes room to meet every
    // enemy, so that no later use allocates; most kinds never remember one, and there are hundreds of them.
    bool meetsFirstTime(EnemyOneMana& enemy) {
        if (hitObj.capacity() == 0) hitObj.reserve(EnemyMana_CommonType::MAXENEMY);
        const skill::EnemyRef met(&enemy);
        if (std::find(hitObj.begin(), hitObj.end(), met) != hitObj.end()) return false;
        hitObj.push_back(met);
        return true;
    }

    engine::Node& TF = this->node();
    std::vector<skill::EnemyRef> hitObj;
};

template <class Object>
class SkillLauncher : public engine::Component {
public:
    // Its copies start switched off.
    Template<Object> objCP;

protected:
    Object& take() const { return Object::GetObj(objCP, node()); }
};
