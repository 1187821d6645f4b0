/*
 * Empty bodies for members of the hero, the aura, the shadow swords and the hits: a call that ends
 * here changes nothing, and GetPos ignores its argument and returns a default Vec2.
 */
#include "combat/hero/aura.h"
#include "combat/hero/hero.h"
#include "combat/hits.h"
#include "combat/sword/shadow_swords.h"

engine::Vec2 MyMana::GetPos(float) {
    return {};
}
void MyMana::battleInit() {}
void MyMana::UPD() {}
void MyMana::FUPD() const {}
void MyMana::BattleSceneEnd() const {}
void MyMana::KakuseiSTART() const {}
void MyMana::KakuseiEND() const {}
void MyAura::kakuseiOKStart() {}
void MyShadowSordMana::RunAutoOneAttack(int) const {}
void ColliderFuncMyMana::eneHitFunc(EnemyOneMana&, bool) const {}
void ColliderFuncMyMana::GeneralSkillATK(EnemyOneMana&, double, float, float, float) {}
void ColliderFuncMyMana::LockDamage(EnemyOneMana&, double, bool, float) {}
void ColliderFuncMyMana::meteoSordHit(engine::Vec2, double, float) {}
void ColliderFuncMyMana::baria(float) {}
