// The hit-point bar over an enemy. It fades in after the first hit, and is squashed flat by the last.
#pragma once

#include "engine/render/sprite_renderer.h"

class EnemyOneMana;

// The two pictures of a bar, on a node at its left end. At scale 1 it is 2 units wide.
struct HitPointBar {
    void show(bool shown) const;
    void setShare(float share) const;

    engine::Node* node = nullptr;
    engine::SpriteRenderer* gaugeSR = nullptr;
    engine::SpriteRenderer* backGaugeSR = nullptr;
};

class EnemyGauge : public engine::Component {
public:
    explicit EnemyGauge(const HitPointBar& bar) : bar_(bar) {}

    // Hides it, and fits it to the enemy.
    void Init(const EnemyOneMana& enemy);
    // Undoes the enemy's mirroring, so that it always empties toward the left.
    void SetMuki(int muki) const;
    // Shows that share of the hit points.
    void set(float w);
    void EneDead() { isScaleYAnime = true; }
    void UPD(float deltaTime);

private:
    HitPointBar bar_;
    bool isVisi = false;
    float alphaAnime = 0;
    bool isScaleYAnime = false;
};
