/*
 * Holds the steps that the modes share: readying and putting away the actors, and the life of the
 * guarded sword. A hit enters through DamageMapSord_CommonChild, lowers HP, adds to the
 * dispatcher's totals, updates the sword and ends in the hooks onSwordHurt and onSwordBroken,
 * which a mode fills in. readySword has to run before the first hit, as it sets HP, HPM and Def.
 */
#include "battle/modes/battle_mode.h"

#include "battle/difficulty.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/field_geometry.h"
#include "battle/hud/battle_log.h"
#include "battle/modes/dispatcher.h"
#include "battle/stage/guarded_sword.h"
#include "battle/staging/common_staging.h"
#include "combat/effects/banners/boundary_lines.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/damage_numbers.h"
#include "combat/hero/hero.h"
#include "combat/skills/awakening.h"
#include "combat/skills/firing.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/battle_camera.h"

#include <algorithm>

using Common = MainBattleMana_CommonType;

namespace {

constexpr std::string_view kBlockedColor = "0AF";
constexpr std::string_view kHurtColor = "E36";

// Near the guarded sword's hilt.
engine::Vec2 drawNumberPlace() {
    // Scatters the numbers so that quick hits overlap less: x lands 5 to 35 right of mapSordV2.x,
    // and y between -100 and -80.
    const float x = engine::cosmeticRandom().range(-15.0f, 15.0f);
    const float y = engine::cosmeticRandom().range(-5.0f, 15.0f);
    return {Config::mapSordV2.x + 20 + x, -95 + y};
}

void report(double damage, engine::Vec2 place, int kind, std::string_view color) {
    BattleEffectMana::inst->effectNumMama->OnDamegeText(damage, place, kind, 1, 1);
    BattlePlayerLogMana::inst->AddOtherLog(BattlePlayerLogMana::Other::Damage, " " + engine::toText(damage),
                                           color);
}

} // namespace

void BattleMode::BattleManaEnd() {
    MyMana::inst->BattleSceneEnd();
    EnemyMana_CommonType::inst->BattleSceneEnd();
    EnemyAttackMana::inst->BattleSceneEnd();
    MySkill_KakuseiMana::inst->BattleSceneEnd();
}

void BattleMode::readyHeroAndCamera() {
    // The screen is black now; later, the first enemy, shot or spark would stall the fight.
    for (const char* folder : {"enemies", "shots", "hero", "effects", "effects/digits", "effects/banners"})
        engine::preloadSprites(folder);
    MyMana::inst->battleInit();
    GameBattleCamera::inst->BattleInit();
}

void BattleMode::readySkills() {
    MySkill_KakuseiMana::inst->SkillInit();
    MySkillMana::inst->BattleInit();
}

void DefenceMode::readySword(double share) {
    addEnemyTimes = enemyDeadTimes = 0;
    Def = GameDataMana::inst->def;
    HPM = GameDataMana::inst->hpm;
    // With hpm 200 and a share of 0.25 the sword starts at HP 50. Def and HPM are copies, so a
    // later change in GameDataMana does not reach this battle.
    HP = HPM * share;
    StatBattleDataMana::SetDamageW(0);
    mapSordObj->init(share);
}

void DefenceMode::countPlayTime(float& playTime) {
    playTime += engine::deltaTime();
    DataVIro38::inst->crystalGetTimer.add(engine::deltaTime());
}

void DefenceMode::DamageMapSord_CommonChild(double damege) {
    if (Common::isDecided()) return;
    AudioMana_Sound::Sound_Other_MapSordDamage();
    const engine::Vec2 place = drawNumberPlace();
    // A blocked hit still shows a 0, but leaves HP, the totals and onSwordHurt alone.
    if (mapSordObj->IsMukou()) {
        report(0, place, EffectNumMana::kBlocked, kBlockedColor);
        return mapSordObj->DamageOnMukou();
    }

    const double damage = StatBattleDataMana::rollSwordDamage(damege, Def);
    HP = std::max(HP - damage, 0.0);
    // The total takes the whole blow although HP stops at 0: with HP 30 and a damage of 50,
    // DamageHP grows by 50.
    Common::inst->DamageHP += damage;
    StatBattleDataMana::SetDamageW(Common::inst->DamageHP);
    onSwordHurt();

    const float share = GetCurrentBattleHP_s_CommonChild();
    mapSordObj->HIT(share);
    report(damage, place, EffectNumMana::kDamage, kHurtColor);
    BattleKyoukaiLineMana::CheckActLRYure(share);
    GameBattleCamera::inst->JobYure(1);
    // Comes last because it may decide the battle; by then the hit has been counted and drawn.
    if (IsHP0_CommonChild()) onSwordBroken();
}

void DefenceMode::stopAsCleared() {
    AudioMana_BGM::BGM_BattleClear();
    BattleAnimeMana_CommonType::SetEnemyAndPlayer_UpdPause(true);
    // Decided before the enemies are forced to die, so that a hit on the sword from here on
    // returns at once.
    Common::OnClearNow();
    for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyOneList_LifeOn())
        enemy->Dead_Force();
    EnemyAttackMana::inst->BattleClearON();
}
