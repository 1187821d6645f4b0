/*
 * Gives the skill classes bodies that do nothing, behind the same interface that the battle calls.
 * buildSkills still creates MySkillMana on the field and MySkill_KakuseiMana on the HUD, so
 * callers get real objects. The two queries answer with constants, and the other methods return at
 * once without changing any state.
 */
#include "combat/skills/awakening.h"
#include "combat/skills/firing.h"
#include "combat/skills/skills_layout.h"

// skills_layout.cpp defines a function of this same signature, so one program can link only one of
// the two files.
MySkill_KakuseiMana& buildSkills(engine::Node& field, engine::Node& hud) {
    field.add<MySkillMana>();
    auto& gauges = hud.add<MySkill_KakuseiMana>();
    // One gauge serves all three pointers, so none of them is null; sharing does no harm here
    // because set ignores its value.
    gauges.KakuseiGauge = gauges.autoAtkGauge = gauges.auto2AtkGauge = &hud.add<SkillGaugeOne>();
    return gauges;
}
void SkillGaugeOne::set(float) {}
void MySkillMana::BattleInit() {}
// The answer is false wherever the tap lands, so no tap is claimed for a skill.
bool MySkillMana::IsNextTapSkill(engine::Vec2) const {
    return false;
}
// Zero on each call, with nothing used up or started.
float MySkillMana::OnTapATK() {
    return 0;
}
void MySkill_KakuseiMana::SkillInit() {}
void MySkill_KakuseiMana::UPD() {}
void MySkill_KakuseiMana::GameOverAnimeStart() const {}
void MySkill_KakuseiMana::BattleSceneEnd() {}
void MySkill_KakuseiMana::kakuseiON() {}
void MySkill_KakuseiMana::KakuseiFocedEnd() {}
void MySkill_KakuseiMana::skillGaugeZouka_enemyDamage(float) {}
void MySkill_KakuseiMana::AddAllSkillPlus(float) const {}
// From here on the skills take their SkillNumbers unnamed, since no body reads them.
void MySkill_KakuseiMana::SkillON_meteoSord(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_meteoSord_sin(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_meteoSord_tyou(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_sordRain(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_sordRainKai(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_baria(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MapSordShield(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_RedCrystalPiece(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_DarkRune(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_SeireiBook(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_Lightning(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_direct(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_split(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_all(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_GroundTrap(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_AkumaBook(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Line(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Line_BigSize(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari_Homing(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_RazerBeam(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_SpecialBook_SenbonGiri(const SkillNumbers&) {}
