/*
 * Turns one cast into bolts spread over time and place. A bolt without delay falls at once; the
 * others wait in a list, stamped with the game time at which they are due, and the launcher's
 * UPD() has to run for them to fall. A fallen bolt works alone: it widens, deals its damage in
 * equal ticks to those in its column, then shrinks and goes back.
 */
#include "combat/skills/magic/lightning.h"

#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "combat/hits.h"
#include "engine/core/clock.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/random.h"

namespace tween = engine::tween;
using engine::Vec2;

namespace {

constexpr int kPairedType = 2;
constexpr int kTicks = 5;
constexpr float kSteadySeconds = 0.04f;

struct BoltShape {
    float width;
    Vec2 pictureScale;
    float tickSeconds;
};

const BoltShape kShapes[] = {
    {29, {0.575f, 1.5f}, 0.125f},
    {24, {0.75f, 1}, 0.1f},
    {24, {0.75f, 1}, 0.1f},
};

} // namespace

void MySkill_Lightning::SkillON(float x, double atk, int count, float size, int type) {
    // The type indexes both kShapes and spA, so it is brought into their range first: 7 becomes 2.
    type = std::clamp(type, 0, kPairedType);
    const auto strike = [&](float offset, float delay) {
        const WaitOne bolt{x + offset, type, engine::toInt(atk), size, engine::gameTime() + delay};
        delay > 0 ? waitList.push_back(bolt) : Generation(bolt);
    };

    // Pairs take two from the count, and at least one round is struck. A count of 5 gives two
    // pairs, at 70 and 105 to either side, the second 0.2 seconds later.
    const int rounds = std::max(type == kPairedType ? count / 2 : count, 1);
    for (int i = 0; i < rounds; ++i) {
        const auto round = static_cast<float>(i);
        if (type == kPairedType) {
            strike(35 * (round + 2), 0.2f * round);
            strike(-35 * (round + 2), 0.2f * round);
        } else {
            const float distance = engine::random().range(20.0f, 120.0f);
            // Even rounds go left and odd ones right. Three bolts of type 0 fall left at once,
            // right after 0.5 seconds and left after 1.
            strike(i % 2 == 1 ? distance : -distance, (type == 0 ? 0.5f : 0.35f) * round);
        }
    }
}

void MySkill_Lightning::UPD() {
    const auto isDue = [](const WaitOne& bolt) { return bolt.nextGeneTime <= engine::gameTime(); };
    for (const WaitOne& bolt : waitList) {
        if (isDue(bolt)) Generation(bolt);
    }
    // The same test as in the loop above, so what has just fallen is what is removed. Erasing
    // inside the loop would upset its iteration.
    std::erase_if(waitList, isDue);
}

void MySkill_Lightning::Generation(const WaitOne& bolt) const {
    take().ObjON(bolt.x, bolt.atk, bolt.size, bolt.type, spA[static_cast<std::size_t>(bolt.type)]);
}

void MySkill_Lightning_One::ObjON(float x, double totalAtk, float size, int type, SpriteFrames frames) {
    const BoltShape& shape = kShapes[type];
    begin({x, Config::gameGamenZimenY});
    w = shape.width * size;
    // A total of 100 makes five ticks of 20.
    atk = totalAtk / kTicks;
    atkTimeMax = shape.tickSeconds;
    animeTime = atkTime = 0;
    atkTimes = 0;
    type == 0 ? AudioMana_Sound::Sound_Skill_Lightning1() : AudioMana_Sound::Sound_Skill_Lightning2();

    spA = frames;
    sr->sprite = spA.front();
    sr->material.additive = type != 0;
    sr->color.a = 1;
    sr->node().setScale(shape.pictureScale * Vec2(size, 1));
    // It starts as a tall line without width. Its column has the full width `w` from the start,
    // whatever the scale shows.
    TF.setScale({0, 2.5f});
    tween::scaleX(TF, 1, 0.2f);
    tween::scaleY(TF, 1, 0.3f);
}

void MySkill_Lightning_One::UPD() {
    if (MainBattleMana_CommonType::IsGameOverNow()) return end();
    atkTime += engine::deltaTime();
    // The count check keeps a bolt that is already fading from striking again.
    if (atkTimes < kTicks && atkTime > atkTimeMax) tick();

    animeTime += engine::deltaTime();
    // The first picture holds this long. The timer isn't reset, so from then on the picture and
    // its flip are drawn anew each frame.
    if (animeTime < kSteadySeconds) return;
    sr->sprite =
        spA[static_cast<std::size_t>(engine::cosmeticRandom().range(0, static_cast<int>(spA.size())))];
    sr->flipX = engine::cosmeticRandom().value() < 0.5f;
}

void MySkill_Lightning_One::tick() {
    // Centred on the bolt and rising from the ground: with a width of 29 at x = 100 it spans 85.5
    // to 114.5.
    const XYWH column =
        XYWH::sized(TF.position().x - w / 2, Config::gameGamenZimenY, w, Config::gameGamenH_ZimenFromAir);
    skill::walkLiving([&](EnemyOneMana& enemy) {
        if (QVRMath::Hit_SikakuSikaku(column, enemy.GetXYWH()))
            ColliderFuncMyMana::GeneralSkillATK(enemy, atk, 0.1f, 0.1f, 0.85f);
        return skill::Walk::On;
    });
    atkTime = 0;
    if (++atkTimes < kTicks) return;
    tween::scale(TF, 0, 0.2f);
    fadeAndEnd(0.2f, engine::Ease::Linear);
}
