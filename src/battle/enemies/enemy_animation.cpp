/*
 * Drives an enemy's sprite and rings in two ways: UPD works out tint, rotation and height step by
 * step, while tweens run the rings' fades and growth and the blackening at death. SetInitData has
 * to come first in each life, since it takes the renderers from the enemy, sets the base scale
 * that later steps multiply, and resets what the last life left. The blocks left are counted here
 * apart from the enemy's own count, so SetKnockBack must be called for each block that does not
 * break the ring; turnBlockRing later compares the wear and swaps the ring. Two flags gate the
 * rest: onBlockSr for the block ring, isDying_ for the flash.
 */
#include "battle/enemies/enemy_animation.h"

#include "battle/enemies/enemy.h"
#include "battle/enemies/outline.h"
#include "battle/field_geometry.h"
#include "data/enemies/enemy_catalog.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "shell/util/colors.h"
#include "shell/util/math.h"
#include "shell/util/transform_extension.h"

#include <cmath>

using engine::Color;
using engine::cosmeticRandom;
using engine::Ease;
using engine::SpriteRenderer;
using namespace TransformExtension;
namespace tween = engine::tween;

namespace {

// A hit tints the picture pale grey, and the tint goes back to its own colour in four steps.
constexpr Color kPale = QVRColor::cE0E0E0FF;
// Goes with the share below: 4 steps of 0.25 make the first one fully pale, so a change to one
// needs a change to the other.
constexpr int kFlashSteps = 4;
constexpr float kPaleShareOfAStep = 0.25f;

// Seconds between steps.
constexpr float kFlashInterval = 0.05f;
constexpr float kSwayInterval = 0.05f;
constexpr float kRingInterval = 0.08f;

float longerSide(const engine::Sprite& sprite) {
    return std::max(sprite.size.x, sprite.size.y);
}

// Small enemies are drawn over large ones, and bosses a little further in front.
int drawOrderOf(float size, int outlineKind) {
    // Each limit that the size does not exceed adds 2, which leaves room for a ring at order + 1.
    // A size of 50 passes five limits and gets +10, a size of 40 gets +12, and one above 140 gets
    // nothing.
    constexpr float kSizeClasses[] = {44, 54, 64, 74, 104, 140};
    int order = Config::Enmey_OrderInLayer;
    for (const float limit : kSizeClasses)
        order += size <= limit ? 2 : 0;
    if (outlineKind == EnemyData_OnPlayerData::kLastBossOutline) return order + 4;
    return outlineKind == EnemyData_OnPlayerData::kWaveBossOutline ? order + 2 : order;
}

engine::Material materialOf(int outlineKind, float scale) {
    if (outlineKind == EnemyData_OnPlayerData::kNoOutline) return {};
    const bool isLastBoss = outlineKind == EnemyData_OnPlayerData::kLastBossOutline;
    // Scales fall into the classes 0.75, 1, 2, 3 and 4: 0.6 gives 0.75, 1.5 gives 1, 2.7 gives 2,
    // and 5 is held at 4.
    const float scaleClass = scale < 1 ? 0.75f : scale < 2 ? 1 : std::min(std::floor(scale), 4.0f);
    return outline::material(isLastBoss ? outline::kLastBoss : outline::kWaveBoss, scaleClass);
}

// Takes a wear from GetCID, at most 6 because the table has six entries. The -1 of an endless
// block gives plain white.
Color ringColor(int wear) {
    constexpr float kAlphas[] = {1, 0.85f, 0.7f, 0.45f, 0.35f, 0.2f};
    return wear < 1 ? engine::kWhite : Color::grey(0.9f).withAlpha(kAlphas[wear - 1]);
}

// Colour and fade tweens belong to the renderer and scale tweens to its node, so both have to be
// killed.
void stop(SpriteRenderer& ring) {
    tween::kill(ring);
    tween::kill(ring.node());
}

void hide(SpriteRenderer& ring) {
    stop(ring);
    ring.setEnabled(false);
}

bool coinToss() {
    return cosmeticRandom().value() < 0.5f;
}

} // namespace

// Goes by the share of blocks left. Levels 2 and 4 are used only from 13 blocks up: 12 of 20 gives
// 2, but 6 of 10 gives 3. The callers here ask only while there is a block ring, so the total is
// not 0.
int EnemyOneMana_SrAnime::GetCID(int bTimes, int blockNKTimesM) {
    if (bTimes < 0) return -1;
    const float left = static_cast<float>(bTimes) / static_cast<float>(blockNKTimesM);
    const bool isLong = blockNKTimesM >= 13;
    if (left >= 0.7f) return 1;
    if (left >= 0.6f && isLong) return 2;
    if (left >= 0.5f) return 3;
    if (left >= 0.4f && isLong) return 4;
    return left >= 0.2f ? 5 : 6;
}

void EnemyOneMana_SrAnime::SetInitData(EnemyOneMana& one, const EnemyData_OnPlayerData& data, int blocks) {
    sr = one.sr;
    // Set before all that follows, because the outline, the ring sizes and heights and the draw
    // order are worked out from it.
    animeHScaleBase = data.GetSrScaleAndRand();
    one.TF.setScale(1);
    sr->node().setScale(animeHScaleBase);
    sr->node().setRotation(0);
    // The kind's own colour shows until the first step of the flash puts this one's in its place.
    ownColor_ = data.color;
    sr->color = data.baseData ? data.baseData->color : ownColor_;
    sr->material = materialOf(data.srOutLine, animeHScaleBase);
    // With 0 steps left, the next step of fadeFlash only puts ownColor_ in place and ends the
    // flash.
    attackColorAnimeTime = 0;
    attackColorAnimeTimes = 0;
    isDying_ = false;
    animeHTimeUP = animeHTimeDOWN = 1;
    huruhuru_s = 1;
    // A random phase keeps enemies that appear together from swaying in step.
    animeHuraHuraTime = cosmeticRandom().range(0.0f, 100.0f);

    srBlockOutLine_RenzokuAtkProtect = one.srBlockOutLine_RenzokuAtkProtect;
    SpriteRenderer& resistRing = *srBlockOutLine_RenzokuAtkProtect;
    // The object is pooled, so a fade from its last life may still be running on this ring.
    hide(resistRing);
    resistRing.node().setScale(0.9f * ringScale(*resistRing.sprite));
    setLocalY(resistRing.node(), animeHScaleBase * sr->sprite->size.y / 2);

    // A negative count is an endless block: it has a ring too, and GetCID keeps that ring at -1.
    // Only 0 means no ring.
    blockNKTimes = blockNKTimesM = blocks;
    onBlockSr = blocks != 0;
    if (srBlockOutLine) {
        hide(*srBlockOutLine);
        hide(*srBlockOutLine2);
    }
    if (onBlockSr) raiseBlockRing(one.TF);

    thisEneSrOrder = drawOrderOf(animeHScaleBase * longerSide(*sr->sprite), data.srOutLine);
    // Comes after raiseBlockRing, so that rings made just now get their order as well.
    setOrder(thisEneSrOrder);
}

// A little larger than the enemy, and not too small on a small one.
float EnemyOneMana_SrAnime::ringScale(const engine::Sprite& ring) const {
    float scale = animeHScaleBase * (longerSide(*sr->sprite) / ring.size.y) * 1.25f + 0.1f;
    QVRMath::XUnder(scale, 0.85f, 0.6f);
    QVRMath::XUnder(scale, 0.7f, 0.6f);
    return scale;
}

void EnemyOneMana_SrAnime::raiseBlockRing(engine::Node& enemy) {
    // The pair is made once per object and used again in later lives. Only the first shows now;
    // the second waits for showWear.
    for (SpriteRenderer** ring : {&srBlockOutLine, &srBlockOutLine2}) {
        if (!*ring) *ring = &enemy.addChild("BlockRing").add<SpriteRenderer>(EnemyDataMana::blockSp());
        setLocalY((*ring)->node(), animeHScaleBase * sr->sprite->size.y / 2);
        (*ring)->setEnabled(ring == &srBlockOutLine);
    }
    srBlockOutLineScaleFloat = ringScale(*srBlockOutLine->sprite);
    srBlockOutLineRotaMuki = coinToss() ? 1 : -1;
    // Noted here so that turnBlockRing sees no change of wear until blocks have been used up.
    tID = GetCID(blockNKTimes, blockNKTimesM);

    srBlockOutLine->color = ringColor(tID);
    srBlockOutLine->flipX = coinToss();
    srBlockOutLine->flipY = coinToss();
    srBlockOutLine->node().setScale(srBlockOutLineScaleFloat);
    srBlockOutLine->node().setRotation(cosmeticRandom().range(0.0f, 360.0f));
}

void EnemyOneMana_SrAnime::setOrder(int order) {
    sr->order = order;
    for (SpriteRenderer* ring : {srBlockOutLine_RenzokuAtkProtect, srBlockOutLine, srBlockOutLine2}) {
        if (ring) ring->order = order + 1;
    }
}

void EnemyOneMana_SrAnime::EneAtkSkillStart() {
    setOrder(Config::Enmey_OrderInLayer_ATKMode);
}

void EnemyOneMana_SrAnime::EneAtkSkillEnd() {
    setOrder(thisEneSrOrder);
}

void EnemyOneMana_SrAnime::UPD(float deltaTime) {
    fadeFlash(deltaTime);
    sway(deltaTime);
    stretchAndSquash(deltaTime);
    if (onBlockSr) turnBlockRing(deltaTime);
}

// Does nothing once the enemy is dying, or the pale tint would break into the blackening.
void EnemyOneMana_SrAnime::AttackColorAnime() {
    if (isDying_) return;
    sr->color = kPale;
    attackColorAnimeTime = 0;
    attackColorAnimeTimes = kFlashSteps;
}

// Starts from ownColor_ and not from the present tint, so repeated calls do not add up. An own red
// of 0.4 at a share of 0.5 gives 0.7.
void EnemyOneMana_SrAnime::redden(float share) {
    sr->color.r = share + (1 - share) * ownColor_.r;
}

void EnemyOneMana_SrAnime::blacken(float seconds) {
    isDying_ = true;
    tween::tint(*sr, engine::kBlack, seconds).ease(Ease::OutSine);
}

// The first step keeps the full tint, so that it is seen for a moment before it fades.
void EnemyOneMana_SrAnime::fadeFlash(float deltaTime) {
    if (attackColorAnimeTimes < 0 || isDying_) return;
    attackColorAnimeTime += deltaTime;
    if (attackColorAnimeTime <= kFlashInterval) return;
    attackColorAnimeTime = 0;
    if (attackColorAnimeTimes == 0) {
        sr->color = ownColor_;
        attackColorAnimeTimes = -1;
        return;
    }
    // The steps left run 4, 3, 2, 1 and give a paleness of 1, 0.75, 0.5 and 0.25; the call after
    // that restores ownColor_.
    const float paleness = kPaleShareOfAStep * static_cast<float>(attackColorAnimeTimes--);
    const Color tinted = engine::lerp(ownColor_, kPale, paleness);
    // Keeps the alpha that the picture has now, since only the tint is being faded.
    sr->color = {tinted.r, tinted.g, tinted.b, sr->color.a};
}

void EnemyOneMana_SrAnime::sway(float deltaTime) {
    animeHuraHuraTimeInterval += deltaTime;
    if (animeHuraHuraTimeInterval <= kSwayInterval) return;
    // Adds the whole time gathered, so the swing keeps its pace however long the steps are. At a
    // strength of 1 it reaches 6 degrees each way and takes about 1.6 seconds there and back.
    animeHuraHuraTime += std::exchange(animeHuraHuraTimeInterval, 0.0f);
    sr->node().setRotation(std::sin(4 * animeHuraHuraTime) * 6 * huruhuru_s);
}

// Each takes half a second.
void EnemyOneMana_SrAnime::stretchAndSquash(float deltaTime) {
    if (animeHTimeUP < 1) {
        animeHTimeUP = std::min(animeHTimeUP + 2 * deltaTime, 1.0f);
        const float left = 1 - animeHTimeUP;
        // Starts at 0.5, rises to about 1 and ends at 0, so the height returns exactly to the base
        // scale. Halfway, left is 0.5 and stretch is about 0.86, which makes a scale of 1 about
        // 1.11.
        const float stretch = 0.5f * left + 1.4f * (left - left * left * left * left);
        SetScaleY(sr->node(), 0.025f * stretch + (0.1f * stretch + 1) * animeHScaleBase);
    }
    if (animeHTimeDOWN < 1) {
        animeHTimeDOWN = std::min(animeHTimeDOWN + 2 * deltaTime, 1.0f);
        const float left = 1 - animeHTimeDOWN;
        // Runs from 0 to 1, and the height is lowest when it passes 0.5, at 85% of the base scale.
        // If a stretch is running too, the squash is written last and wins.
        const float phase = 1 - 0.8f * left * left - 0.2f * left;
        SetScaleY(sr->node(), (1 - 0.6f * (phase - phase * phase)) * animeHScaleBase);
    }
}

void EnemyOneMana_SrAnime::turnBlockRing(float deltaTime) {
    srBlockOutLineTime += deltaTime;
    if (srBlockOutLineTime <= kRingInterval) return;
    srBlockOutLineTime = 0;

    float degrees = cosmeticRandom().range(5.0f, 13.0f);
    // One turn in four gets an extra push, so the ring moves unevenly, by 5 to 27 degrees at a
    // time.
    if (cosmeticRandom().value() < 0.25f) degrees += cosmeticRandom().range(7.0f, 14.0f);
    PlusRoate(srBlockOutLine->node(), degrees * srBlockOutLineRotaMuki);

    const int wear = GetCID(blockNKTimes, blockNKTimesM);
    if (wear != tID) showWear(wear);
}

// The ring as it was spreads and fades, and a fainter one takes its place.
void EnemyOneMana_SrAnime::showWear(int level) {
    SpriteRenderer& old = *srBlockOutLine2;
    // A copy that is still spreading from the last change has to stop first, or the end of its
    // fade would switch this one off.
    stop(old);
    old.setEnabled(true);
    old.color = ringColor(tID);
    old.node().setScale(srBlockOutLineScaleFloat);
    tween::fade(old, 0, 0.3f).onComplete([&old] { old.setEnabled(false); });
    tween::scale(old.node(), 1.4f * srBlockOutLineScaleFloat, 0.25f).ease(Ease::OutQuad);

    SpriteRenderer& ring = *srBlockOutLine;
    stop(ring);
    ring.color.a = 0;
    ring.node().setScale(0);
    tween::tint(ring, ringColor(level), 0.1f);
    tween::scale(ring.node(), srBlockOutLineScaleFloat, 0.1f).ease(Ease::OutQuad);
    // Changed last, because the copy above still needs the old wear for its colour.
    tID = level;
}

// Only counts down and makes the ring twitch; a change of wear shows at the ring's next turn. Just
// the scale tween is killed, so a change of colour under way goes on.
void EnemyOneMana_SrAnime::SetKnockBack() {
    --blockNKTimes;
    if (!onBlockSr) return;
    engine::Node& ring = srBlockOutLine->node();
    tween::kill(ring);
    ring.setScale(0.9f * srBlockOutLineScaleFloat);
    tween::scale(ring, srBlockOutLineScaleFloat, 0.2f);
}

void EnemyOneMana_SrAnime::BlockBrokeAnime() {
    burstBlockRing(1.5f);
}

void EnemyOneMana_SrAnime::Dead() {
    burstBlockRing(2);
}

void EnemyOneMana_SrAnime::burstBlockRing(float growth) {
    // Clearing the flag lets the ring burst once: a death after the block has broken does nothing
    // here. It also keeps out enemies without a block, whose rings may never have been made.
    if (!std::exchange(onBlockSr, false)) return;
    SpriteRenderer& ring = *srBlockOutLine;
    stop(ring);
    tween::scale(ring.node(), growth * srBlockOutLineScaleFloat, 0.5f).ease(Ease::OutQuad);
    tween::fade(ring, 0, 0.5f).ease(Ease::OutQuad).onComplete([&ring] { ring.setEnabled(false); });
    hide(*srBlockOutLine2);
}

// The power is also the alpha that the ring starts from, so stronger resistance shows brighter. It
// stays hidden while the block ring is up.
void EnemyOneMana_SrAnime::NKRenzokuProtect(float power_s) {
    if (power_s < 0.5f || onBlockSr) return;
    SpriteRenderer& ring = *srBlockOutLine_RenzokuAtkProtect;
    stop(ring);
    ring.setEnabled(true);
    ring.color.a = power_s;
    ring.node().setRotation(cosmeticRandom().range(0.0f, 360.0f));
    tween::fade(ring, 0, 0.5f).ease(Ease::InQuart).onComplete([&ring] { ring.setEnabled(false); });
}
