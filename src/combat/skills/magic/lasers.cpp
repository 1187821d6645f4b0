/*
 * Fires a beam at the nearest living enemy that isn't yet in the list of held ones, and goes on
 * without a target if there is none. The variant picks the pool, the life and the look. Each laser
 * then starts its beam before it dresses its view, since the view reads the beam.
 */
#include "combat/skills/magic/lasers.h"

#include "combat/hero/hero.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/random.h"

using engine::Vec2;

namespace {

// Indexed by variant, in step with `looks`.
constexpr std::array<float, MySkill_RazerBeam::kVariants> kLifeSeconds{1, 0.8f, 1.5f, 1.9f, 1.7f, 0.75f};
constexpr int kFirstHeavyVariant = 4;

} // namespace

void MySkill_RazerBeam::SkillON(double atk, float scale, int variant) {
    variant < kFirstHeavyVariant ? AudioMana_Sound::Sound_Skill_RazerBeam1()
                                 : AudioMana_Sound::Sound_Skill_RazerBeam4();
    if (variant < 0 || variant >= kVariants) return;

    EnemyOneMana* target =
        EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_NearPlayerXY_ZyogaiFunc(targetEneList);
    // The entry stays until EneDeadOnLaser() erases it, and until then further beams pass this
    // enemy over.
    if (target) targetEneList.push_back(target);

    const auto index = static_cast<std::size_t>(variant);
    // The plain laser comes from the launcher's own pool, the others from JZP_LaserP.
    if (variant == 0)
        take().ObjON({this, target, atk, kLifeSeconds[index], 1.2f * scale}, looks[index]);
    else
        MySkill_RazerBeam_One_JZP_Laser::GetObj(JZP_LaserP, node())
            .ObjON({this, target, atk, kLifeSeconds[index], scale}, looks[index]);
}

void MySkill_RazerBeam::EneDeadOnLaser(const EnemyOneMana* enemy) {
    std::erase(targetEneList, enemy);
}

void MySkill_RazerBeam_One_PulseForge_Laser::ObjON(const BeamShot& shot, const BeamLook& look) {
    begin({});
    beam.start(shot, MyMana::GetPos(0.5f), {.width = 57.5f, .knockBack = 0.05f, .closeRecoil = 1.15f});
    view->dress(look, beam);
}

void MySkill_RazerBeam_One_JZP_Laser::ObjON(const BeamShot& shot, const BeamLook& look) {
    begin({});
    const Vec2 origin =
        MyMana::GetPos(0.5f) + Vec2(QVRRandom::plusMinus_range_base0(40, 40, engine::cosmeticRandom()), 100);
    beam.start(shot, origin, {.width = 119, .knockBack = 0.1f, .closeRecoil = 1.25f});
    view->dress(look, beam);
}
