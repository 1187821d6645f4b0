/*
 * Runs two skills that cut at the hero's place: six quick slashes, and one long animation whose
 * odd frames cut. Both learn of enemies through onContact(). A slash strikes there and then, while
 * the thousand cuts only remember whom they met and deal their damage from onFrame(), frame by
 * frame.
 */
#include "combat/skills/blades/slashes.h"

#include "combat/hero/hero.h"
#include "combat/hits.h"
#include "combat/skills/cut_in.h"
#include "combat/skills/firing.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/battle_camera.h"
#include "shell/loop/tween_shapes.h"

using engine::Vec2;

namespace {

constexpr int kComboSlashes = 6;
constexpr double kSlashDamage = 15;
constexpr float kSlashFrameSeconds = 0.04f;

constexpr float kThousandCutsSeconds = 0.8f;
// Every odd frame up to this one cuts.
constexpr std::size_t kLastCutFrame = 11;

} // namespace

void MySkill_RengekiBook::SkillON() const {
    const Vec2 point = MyMana::GetPos(0.5f);
    take().ObjON(point, engine::random().range(180.0f, 360.0f));
    // The first slash is out already, and five more follow 0.1 seconds apart. They copy `point`,
    // so the combo stays where it began even if the hero moves on.
    for (int i = 1; i < kComboSlashes; ++i) {
        const auto slash = [this, point] { take().ObjON(point, engine::random().range(0.0f, 180.0f)); };
        engine::tween::after(*this, 0.1f * static_cast<float>(i), slash).realTime();
    }
}

void MySkill_RengekiBook_One::ObjON(Vec2 point, float angle) {
    begin(point);
    TF.setRotation(angle);
    sr->sprite = spA.front();
    endAfter(QVREaser::DPSpriteParaPara(*sr, spA, kSlashFrameSeconds * static_cast<float>(spA.size())));
}

void MySkill_RengekiBook_One::onContact(EnemyOneMana& enemy) {
    // One slash hurts an enemy once, however often they touch. Each of the six keeps its own
    // record, so a full combo deals up to 6 * 15 = 90.
    if (meetsFirstTime(enemy)) skill::strike(enemy, kSlashDamage);
}

void MySkill_SpecialBook::SkillON_SenbonGiri(double damagePerCut) const {
    take().ObjON(MyMana::GetPos(0.5f), damagePerCut);
}

void MySkill_SpecialBook_One::ObjON(Vec2 point, double damagePerCut) {
    begin(point);
    oneAtk = damagePerCut;
    allFrameSumDamage = 0;
    time = 0;
    spnum = 0;
    sr->sprite = spA.front();
}

// A slow frame runs every cut that it passes.
void MySkill_SpecialBook_One::onFrame() {
    time += engine::deltaTime();
    // With 16 frames each lasts 0.05 seconds, so a pause of 0.2 makes four due and the loop below
    // runs both of their cuts.
    const auto due = engine::toInt<std::size_t>(time / kThousandCutsSeconds * static_cast<float>(spA.size()));
    while (spnum < due) {
        // The end is tested before the index is used, so `spA` is never read past its last frame.
        if (++spnum == spA.size()) return end();
        sr->sprite = spA[spnum];
        if (spnum % 2 == 1 && spnum <= kLastCutFrame) cut(spnum == kLastCutFrame);
    }
}

void MySkill_SpecialBook_One::cut(bool last) {
    AudioMana_Sound::Sound_Ken_Sora();
    bool cutAnyone = false;
    for (const skill::EnemyRef& held : hitObj) {
        EnemyOneMana* enemy = held.living();
        if (!enemy) continue;
        cutAnyone = true;
        // The sum runs over all enemies and all cuts. Three enemies at 10 a cut show 30 after the
        // first cut and 180 after the sixth.
        allFrameSumDamage += oneAtk;
        ColliderFuncMyMana::LockDamage(*enemy, oneAtk, last, last ? 2 : 1);
    }
    MySkillMana::inst->cutInMana->OneFrameLockDmage(allFrameSumDamage);
    if (cutAnyone) GameBattleCamera::inst->JobYure(0.6f);
}

void MySkill_SpecialBook_One::letGo() {
    // Whoever still lives is released from the hold that LockDamage() put on them.
    for (const skill::EnemyRef& held : hitObj) {
        if (EnemyOneMana* enemy = held.living()) enemy->DamageLockOFF();
    }
}
