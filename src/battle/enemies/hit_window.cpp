/*
 * Reads one flag through MyMana::inst, which must exist when this is called.
 */
#include "battle/enemies/hit_window.h"

#include "combat/hero/hero.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"

bool EneHitObjMana::IsHitOK_MyNormalAtkRange() {
    return MyMana::inst->mySordMana->attackRangeColider->kougekiHaniColiderOn;
}
