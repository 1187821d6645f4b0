// Turns the hits of one attack into a burst of sparks that runs along the swing, a few at a time.
// Hits close together share a spark, and hits that come while a burst plays get none.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

class EnemyOneMana;
class GeneralSpriteEffectMana_EneDamageEffect;

class EnemyDamageEffectMana : public engine::Component {
public:
    // A hit on an enemy, and one at a point on something `w` wide.
    void EffectStart(const EnemyOneMana& ene, bool critical);
    void EffectStart(float tx, float ty, float w);
    void UPD();

    GeneralSpriteEffectMana_EneDamageEffect* generalEneDamageEffect = nullptr;
    // The hero's last attack mode, which tells which way the swing ran.
    const int* lastAtkModeNum = nullptr;

private:
    void startBurst();
    void playBatch();
    void endBurst();

    std::vector<engine::Vec2> listY;
    std::vector<int> usedCells_;
    float effectScale = 0;
    float enemySizeAve = 0;
    float enemySizeMax = 0;
    bool isEffectStartON = false; // hits wait for their burst
    bool isEffectFuncON = false;  // a burst plays
    bool isCritical = false;
    float timaer2 = 0; // until the next batch
    std::size_t effectStartI1 = 0;
    std::size_t batchSize_ = 0;
};
