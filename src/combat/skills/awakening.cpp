/*
 * Gathers battle time and shares it out among the gauges, and a full gauge asks for its action on
 * each step until something empties it. Awakening is a state on top of this: while it lasts, its
 * own gauge runs down instead of up and the skills fill faster. SkillInit has to come before UPD,
 * since it fills the list that the steps walk in parallel with the hero's skills. Skill gauges are
 * pooled, so the end of a battle hides them and the next one takes them up again.
 */
#include "combat/skills/awakening.h"

#include "combat/hero/aura.h"
#include "combat/hero/hero.h"
#include "combat/skills/firing.h"
#include "combat/skills/launchers.h"
#include "combat/sword/shadow_swords.h"
#include "data/items/item.h"
#include "data/localize.h"
#include "engine/core/clock.h"
#include "save/battle_stats.h"
#include "shell/util/transform_extension.h"

#include <algorithm>

namespace {

constexpr float kShortestStep = 0.01f;
constexpr float kUsualAwakeningSeconds = 5;
constexpr float kGameOverFadeSeconds = 0.8f;

// The gauge stays full, and so asks again, until the sword's attack starts and empties it.
void fillShadowSwordGauge(SkillGaugeOne& gauge, int sword, float seconds) {
    gauge.AddTime(seconds);
    // Asked after the time is added, so a gauge that fills in this step starts its attack in this
    // step.
    if (!gauge.IsGaugeOK()) return;
    gauge.ResetEffect();
    MyMana::inst->_MyShadowSordMana->RunAutoOneAttack(sword);
}

} // namespace

void MySkill_KakuseiMana::SkillInit() {
    effectMySkill->Init();
    KakuseiGauge->init(GameDataMana::inst->kakuseiHatudouTime, L::Main("覚醒"), nullptr);
    initShadowSwordGauges();
    initSkillGauges();
    // Last, because it measures the captions set above and counts only the gauges that are now
    // active.
    fitColumnWidth();
}

void MySkill_KakuseiMana::initShadowSwordGauges() const {
    const BattleStats& stats = *GameDataMana::inst;
    const auto init = [](SkillGaugeOne& gauge, bool owned, float seconds, const char* number, float start) {
        gauge.node().setActive(owned);
        // A sword that isn't owned only has its gauge hidden; fillGauges skips it by the same
        // flag.
        if (!owned) return;
        gauge.init(seconds, L::Main("影の剣") + number, nullptr);
        gauge.set(start);
    };
    init(*autoAtkGauge, stats.isKageKen1, stats.kageKen1Time, " 1", 0);
    // Starts half full, so that two swords with equal times take turns instead of attacking
    // together.
    init(*auto2AtkGauge, stats.isKageKen2, stats.kageKen2Time, " 2", 0.5f);

    // The skills follow the last sword that is owned.
    const float columnY = stats.isKageKen2 ? -kRowPitch : stats.isKageKen1 ? 0 : kRowPitch;
    // With the second sword owned the column sits at -54, with only the first at 0, and with
    // neither at 54, which closes the gap.
    TransformExtension::setLocalY(*skillGaugeTemplate.parent, columnY);
}

void MySkill_KakuseiMana::initSkillGauges() {
    hideSkillGauges();
    for (const auto& [skill, slot] : GameDataMana::inst->skillList) {
        // The list's size is the next free row, and push_back moves it on. Row and skill thus
        // share an index, on which fillGauges relies.
        SkillGaugeOne& gauge = gaugeForRow(skillGaugeList.size());
        gauge.init(skill->GetBattleIntervalSec(slot), skill->item->GetDisplayName(), skill->item->sp());
        skillGaugeList.push_back(&gauge);
    }

    // Set before the return, so that a placeholder left from a battle without skills disappears.
    skillGaugeOneP->node().setActive(skillGaugeList.empty());
    if (!skillGaugeList.empty()) return;
    skillGaugeOneP->init(1, L::Main("スキルはアイテムが必要です"), nullptr);
    skillGaugeOneP->set(0.05f);
}

// Takes two passes, because the widest caption must be known before any width is set. Hidden
// gauges don't count towards it but are resized too. A widest caption of 400 gives 400, one of 300
// gives 330 and one of 500 gives 470.
void MySkill_KakuseiMana::fitColumnWidth() const {
    const auto eachGauge = [this](auto&& apply) {
        for (SkillGaugeOne* gauge : {KakuseiGauge, autoAtkGauge, auto2AtkGauge, skillGaugeOneP})
            apply(*gauge);
        for (SkillGaugeOne* gauge : skillGaugePoolList)
            apply(*gauge);
    };
    float width = kNarrowestRow;
    eachGauge([&](const SkillGaugeOne& gauge) {
        if (gauge.node().activeSelf()) width = std::max(width, gauge.fullCaptionWidth());
    });
    eachGauge([&](const SkillGaugeOne& gauge) { gauge.setWidth(std::min(width, kWidestRow)); });
}

// Expects rows in order from 0, as the pool grows by one at a time. A gauge is placed only when it
// is made, row 2 lying 108 below the placeholder, and keeps that place in later battles.
SkillGaugeOne& MySkill_KakuseiMana::gaugeForRow(std::size_t row) {
    if (row == skillGaugePoolList.size()) {
        const engine::Vec2 drop(0, kRowPitch * static_cast<float>(row));
        skillGaugePoolList.push_back(&skillGaugeTemplate.make());
        skillGaugePoolList.back()->node().setPosition(skillGaugeOneP->node().position() - drop);
    }
    return *skillGaugePoolList[row];
}

void MySkill_KakuseiMana::hideSkillGauges() {
    for (const SkillGaugeOne* gauge : skillGaugeList)
        gauge->node().setActive(false);
    // Forgets only this battle's rows; the pool still holds the gauges.
    skillGaugeList.clear();
}

void MySkill_KakuseiMana::UPD() {
    sumTime += engine::deltaTime();
    // Hands over all the time gathered, so none is lost: frames of 0.004 s fill the gauges on the
    // third, with 0.012 s.
    if (sumTime >= kShortestStep) fillGauges(std::exchange(sumTime, 0));

    if (!isKakuseiON) return;
    kakuseiOnTime += engine::deltaTime();
    // After 2 of 5 seconds the gauge stands at 0.6.
    KakuseiGauge->set(1 - kakuseiOnTime / kakuseiOnTimeMax);
    if (kakuseiOnTime > kakuseiOnTimeMax) kakuseiEND();
}

void MySkill_KakuseiMana::fillGauges(float seconds) const {
    const BattleStats& stats = *GameDataMana::inst;
    if (!isKakuseiON) {
        KakuseiGauge->AddTime(seconds);
        if (KakuseiGauge->IsGaugeOK()) MyMana::inst->myAura->kakuseiOKStart();
    }
    if (stats.isKageKen1) fillShadowSwordGauge(*autoAtkGauge, 0, seconds);
    if (stats.isKageKen2) fillShadowSwordGauge(*auto2AtkGauge, 1, seconds);

    // Hastens the skills alone: a bonus of 0.5 fills them 1.5 times as fast, while the shadow
    // swords keep their pace.
    const float rate = isKakuseiON ? 1 + stats.addSkillTime_s_OnKakusei_MaxOnly : 1;
    // The shorter list sets the end, so the shared index stays valid in both if their lengths
    // differ.
    for (std::size_t i = 0; i < std::min(skillGaugeList.size(), stats.skillList.size()); ++i) {
        SkillGaugeOne& gauge = *skillGaugeList[i];
        gauge.AddTime(rate * seconds);
        if (gauge.IsGaugeOK()) MySkillMana::inst->SkillGaugeMax(*stats.skillList[i].skill, gauge);
    }
}

// Only adds; a gauge that this fills is noticed by the next fillGauges.
void MySkill_KakuseiMana::AddAllSkillPlus(float per_s) const {
    for (SkillGaugeOne* gauge : skillGaugeList)
        gauge->AddPer(per_s);
}

void MySkill_KakuseiMana::kakuseiON() {
    // A call during awakening changes nothing: it neither restarts the time nor renews the
    // charges.
    if (std::exchange(isKakuseiON, true)) return;
    const BattleStats& stats = *GameDataMana::inst;
    kakuseiOnTime = 0;
    // The stat is a percentage: 100 gives 5 seconds and 150 gives 7.5.
    kakuseiOnTimeMax = stats.kakuseiZikan100P * kUsualAwakeningSeconds * 0.01f;
    kakuseiOnTime_kaihukuTime = stats.kakusei_kaihukuMaxTimesOnDamage_MaxOnly;
    MyMana::inst->KakuseiSTART();
}

void MySkill_KakuseiMana::skillGaugeZouka_enemyDamage(float /*damageWariai*/) {
    if (!isKakuseiON || kakuseiOnTime_kaihukuTime < 1) return;
    --kakuseiOnTime_kaihukuTime;
    // Winning time back means lowering the time used, but not below 0. With 0.3 s used, a gain of
    // 0.5 s returns only 0.3 s and still costs a charge.
    kakuseiOnTime = std::max(0.0f, kakuseiOnTime - GameDataMana::inst->kakusei_kaihukuTimeOnDamage_MaxOnly);
}

void MySkill_KakuseiMana::kakuseiEND() {
    KakuseiGauge->set(0);
    KakuseiFocedEnd();
}

void MySkill_KakuseiMana::KakuseiFocedEnd() {
    isKakuseiON = false;
    MyMana::inst->KakuseiEND();
}

void MySkill_KakuseiMana::GameOverAnimeStart() const {
    for (const SkillGaugeOne* gauge : {KakuseiGauge, autoAtkGauge, auto2AtkGauge, skillGaugeOneP})
        gauge->GameOverAnimeStart(kGameOverFadeSeconds);
    for (const SkillGaugeOne* gauge : skillGaugeList)
        gauge->GameOverAnimeStart(kGameOverFadeSeconds);
}

void MySkill_KakuseiMana::BattleSceneEnd() {
    effectMySkill->BattleSceneEnd();
    hideSkillGauges();
}
