/*
 * Puts each shadow on the ground line under its actor and derives its opacity and scale from the
 * actor's height. ShadowMana runs after the frame and passes one shared swell to the enemies'
 * shadows and the hero's, while the sword's shadow follows the two ends of the blade.
 */
#include "combat/effects/shadows.h"

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/field_geometry.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/slash_trail.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

float ShadowOne::breathing() {
    // Swings between -0.18 and 0.06, about once every 1.6 seconds of game time.
    return static_cast<float>(std::sin(4 * engine::gameTime())) * 0.12f - 0.06f;
}

// False while its actor has no size, as when an enemy appears.
bool ShadowOne::dropToGround(float x) {
    // A parent transform with a zero determinant has no inverse, so no local position could put
    // the shadow at a given world point.
    if (node().parent()->toWorld().determinant() == 0) return false;
    node().setWorldPosition({x, Config::gameGamenZimenY});
    return true;
}

// 1 when the actor is on the ground, and less the higher he is.
float ShadowOne::nearness() const {
    // The node's own y is its offset below the actor, so it falls as the actor rises. At minus
    // half of zyoubuY the result is 0.5.
    return std::max(node().position().y / Config::zyoubuY + 1, 0.0f);
}

void ShadowOne::lastupd_enemy(float p) {
    if (!dropToGround(node().parent()->worldPosition().x)) return;
    const float h = nearness();
    // Cubed, so an enemy's shadow fades early: at h = 0.5 strength is 0.125, alpha 0.1 and the
    // scale factor 0.5625.
    const float strength = h * h * h;
    shadowSR->color.a = 0.8f * strength;
    node().setScale(shadowScale * (0.5f * strength + 0.5f) + p);
}

void ShadowOne::lastupd_my(float p) {
    if (!dropToGround(node().parent()->worldPosition().x)) return;
    const float h = nearness();
    shadowSR->color.a = h;
    node().setScale((0.5f * h + 0.5f) * 1.4f + p);
}

void ShadowOne::lastupd_mySord(float posx, float kenW) {
    const float h = nearness();
    const float width = (0.6f * h + 0.4f) * kenW;
    const float gap = width + 1.2f - tempmysordscalexSmooth;
    // The width closes in by a tenth of the gap plus 0.05 a call: a gap of 2 shrinks by 0.25, and
    // one under about 0.055 closes at once.
    const float most = std::abs(gap) / 10 + 0.05f;
    tempmysordscalexSmooth += std::clamp(gap, -most, most);

    shadowSR->color.a = 0.58f * h + 0.02f;
    node().setScale({tempmysordscalexSmooth, 0.05f * width + 0.5f});
    dropToGround(posx);
}

void ShadowMana::onAfterFrame() {
    const float swell = ShadowOne::breathing();
    if (const EnemyMana_CommonType* enemies = EnemyMana_CommonType::inst) {
        for (const EnemyOneMana* enemy : enemies->enemyActiveList) {
            if (enemy->shadow) enemy->shadow->lastupd_enemy(swell);
        }
    }
    myShadow->lastupd_my(swell);

    const SlashTrailPlus& blade = *mySordMana->slashTrailPlus;
    const float x1 = blade.trailTruePos1->worldPosition().x;
    const float x2 = blade.trailTruePos2->worldPosition().x;
    // Only the horizontal span counts, so an upright blade casts a narrow shadow. Ends 200 apart
    // give 0.9.
    mySordShadow->lastupd_mySord((x1 + x2) / 2, std::abs(x1 - x2) * 0.0045f);
}
