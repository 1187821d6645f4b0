/*
 * Decides what happens when a gauge is full. SkillGaugeMax fires an ordinary skill at once and
 * queues a tap skill together with its gauge; OnTapATK later takes the oldest entry, fires it,
 * lets its gauge go and opens the banner. The queue holds bare pointers, so skills and gauges must
 * outlive their entries, and BattleInit has to run before a new battle fills it.
 */
#include "combat/skills/firing.h"

#include "battle/enemies/enemy_pool.h"
#include "battle/hud/battle_log.h"
#include "combat/skills/awakening.h"
#include "combat/skills/cut_in.h"
#include "data/items/item.h"
#include "data/skills/skill_catalog.h"
#include "debug/debug_log.h"
#include "save/battle_stats.h"
#include "shell/widgets/text_label.h"

namespace {

// About 253 units.
constexpr float kTapReachSquared = 64000;
constexpr float kEmptySwingSeconds = 0.5f;

void fire(const SkillDataOne& skill) {
    QDEBUG_LOG(SKILL(skill.ToString()));
    BattlePlayerLogMana::inst->SkillLog(skill);
    skill.SkillON();
}

} // namespace

void MySkillMana::BattleInit() {
    const std::vector<EquippedSkill>& skills = GameDataMana::inst->skillList;
    BattlePlayerLogMana::inst->BattleInit();
    BattlePlayerLogMana::inst->readyGlyphs(skills);
    nextTapSkill.clear();
    // The names are joined so that the title's glyphs are asked for in one call, before the first
    // cut-in needs them.
    std::string tapSkillNames;
    for (const auto& [skill, slot] : skills)
        if (skill->isTapSkill) tapSkillNames.append(skill->item->displayName()).append("\n");
    cutInMana->title->readyGlyphs(tapSkillNames);
}

void MySkillMana::SkillGaugeMax(const SkillDataOne& skillData, SkillGaugeOne& gauge) {
    // A held gauge answers false, which keeps a waiting skill from being queued again every time
    // its gauge is reported full.
    if (!gauge.GaugeMaxFunc_isOK(skillData.isTapSkill)) return;
    if (skillData.isTapSkill)
        nextTapSkill.push_back({&skillData, &gauge});
    else
        fire(skillData);
}

bool MySkillMana::IsNextTapSkill(engine::Vec2 tMousePos) const {
    return !nextTapSkill.empty() && EnemyMana_CommonType::inst->IsTargetPosInEne(tMousePos, kTapReachSquared);
}

float MySkillMana::OnTapATK() {
    if (nextTapSkill.empty()) return kEmptySwingSeconds;
    // Copied out, because the erase that follows would leave a reference to the front pointing at
    // another entry.
    const auto [skill, gauge] = nextTapSkill.front();
    nextTapSkill.erase(nextTapSkill.begin());
    fire(*skill);
    // This ends the hold, and from here on the gauge can fill and queue its skill again.
    gauge->ResetHoldEnd();
    if (const auto& column = MySkill_KakuseiMana::inst->skillGaugeList; !column.empty())
        cutInMana->keepBelow(column.back()->node());
    cutInMana->OnCutIn(skill->item->displayName(), skill->tapSkill_AtkTime);
    return skill->tapSkill_AtkTime;
}
