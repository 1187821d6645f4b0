/*
 * Places, mirrors and fades a two-part bar. Init hides it for a new life, set brings it up, and
 * UPD does nothing until then.
 */
#include "battle/enemies/enemy_gauge.h"

#include "battle/enemies/enemy.h"
#include "shell/util/math.h"
#include "shell/util/transform_extension.h"

using namespace TransformExtension;

namespace {

constexpr float kHeightScale = 1.75f;
constexpr float kAboveHead = 8.5f;
// Per second.
constexpr float kFadeIn = 1.2f;
constexpr float kSquash = 2;

} // namespace

void HitPointBar::show(bool shown) const {
    gaugeSR->setEnabled(shown);
    backGaugeSR->setEnabled(shown);
}

void HitPointBar::setShare(float share) const {
    SetScaleX(gaugeSR->node(), engine::clamp01(share));
}

// Reads the enemy's sprite and enemySizeH, so both must be set before. The node is the bar's left
// end: a final width of 18 gives scale 9 and x -9, which centres it.
void EnemyGauge::Init(const EnemyOneMana& enemy) {
    isVisi = false;
    isScaleYAnime = false;
    alphaAnime = 0;
    bar_.show(false);
    bar_.gaugeSR->color.a = 0;
    bar_.backGaugeSR->color.a = 0;

    float width = enemy.sr->sprite->size.x * 0.9f;
    QVRMath::XOver(width, 30, 0.2f);
    node().setScale({width / 2, kHeightScale});
    node().setPosition({-width / 2, enemy.enemySizeH + kAboveHead});
}

// Takes 1 or -1. Working from absolute values lets it be called again with the same facing without
// flipping back.
void EnemyGauge::SetMuki(int muki) const {
    const auto facing = static_cast<float>(muki);
    SetScaleX(node(), std::abs(node().scale().x) * facing);
    SetLocalX(node(), std::abs(node().position().x) * -facing);
}

void EnemyGauge::set(float w) {
    isVisi = true;
    bar_.show(true);
    bar_.setShare(w);
}

void EnemyGauge::UPD(float deltaTime) {
    if (!isVisi) return;
    if (alphaAnime < 1) {
        alphaAnime = std::min(alphaAnime + deltaTime * kFadeIn, 1.0f);
        bar_.backGaugeSR->color.a = alphaAnime;
        // Adds the growing alpha each time, so the front fills in sooner than the back: in steps
        // of 0.1 seconds it has 0.12, 0.36, 0.72, then 1, while the back is at 0.48.
        bar_.gaugeSR->color.a = engine::clamp01(bar_.gaugeSR->color.a + alphaAnime);
    }
    if (isScaleYAnime) SetScaleY(node(), std::max(node().scale().y - kSquash * deltaTime, 0.0f));
}
