/*
 * Keeps the newest lines as records and rebuilds the whole label from them as one tagged string. A
 * new line goes into the records at once, but the label first slides up by a line's height; only
 * when the slide ends is the text rebuilt and the label put back, so the two changes cancel out to
 * the eye. Between slides, onFrame moves each line through its fade steps and redraws. BattleInit
 * must run before lines are added, since it looks up the fixed texts.
 */
#include "battle/hud/battle_log.h"

#include "data/items/item.h"
#include "data/localize.h"
#include "data/skills/skill_catalog.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "save/battle_stats.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <span>
#include <utility>

using engine::Ease;
namespace tween = engine::tween;

namespace {

// A line's fade goes in steps: from the first, through the one at which it starts to show, to the last.
constexpr int kFirstStep = -3;
constexpr int kFirstFadedStep = 7;
constexpr int kLastStep = 23;
// Time is added only at refreshes, so steps last longer than this. At 60 frames a second a refresh
// comes every 4 frames, or 0.067 s, and a step takes three of them, 0.2 s; a line thus stays solid
// for about 2 s.
constexpr float kStepSeconds = 0.14f;
constexpr float kRefreshSeconds = 0.051f;
// The alpha of each faded step.
constexpr std::array<std::string_view, kLastStep - kFirstFadedStep + 1> kAlphas{
    "F0", "E8", "E0", "D0", "C0", "B0", "A0", "90", "80", "70", "60", "50", "40", "30", "20", "10", "00"};
// The least step of each line, from the newest: a full log thins out toward its top.
constexpr std::array<int, BattlePlayerLogMana::kMostLines> kLeastSteps{
    kFirstStep, kFirstStep, kFirstStep, kFirstStep, kFirstStep, kFirstStep, kFirstStep, 14, 17, 20};

constexpr std::size_t kLineCapacity = 100;
// What follows the damage line's own text.
constexpr std::string_view kDamageDigits = " 0123456789";

// The keys stand in the order of the enum. A new value needs a key here, a place in `otherTexts`
// and an entry in the loop of BattleInit.
std::string_view keyOf(BattlePlayerLogMana::Other other) {
    constexpr std::string_view kKeys[] = {"ダメージ", "クリティカル!", "スキル時間短縮発動!"};
    return kKeys[static_cast<int>(other)];
}

} // namespace

void BattlePlayerLogMana::BattleInit() {
    if (!std::exchange(isInit, true)) {
        if (L::IsContryKanji2()) {
            // Only its start moves: its lines end where they did.
            engine::Node& label = skillLogText->node();
            label.setOffsets({kCompactScriptX, label.offsetMin().y}, label.offsetMax());
        }
        for (const Other other : {Other::Damage, Other::Critical, Other::SkillTimeDown})
            otherTexts[static_cast<std::size_t>(other)] = L::Main(keyOf(other));
    }
    // Forgets the last battle's lines but keeps their buffers.
    lineCount_ = 0;
    for (LogData& line : skillLogList)
        line.str.reserve(kLineCapacity);
    skillLogStr.reserve(kMostLines * kLineCapacity);
    SetSkillLogStr();

    // A flash still running would go on writing the alpha that is cleared next.
    tween::kill(*skillLogEffectSR);
    skillLogEffectSR->color.a = 0;
    skillLogEffectSR->node().setActive(true);
}

void BattlePlayerLogMana::SkillLog(const SkillDataOne& skill) {
    addLine(skill.item->displayName(), {}, {});
}

// The fixed texts are empty until the first BattleInit, so this has to come after it.
void BattlePlayerLogMana::readyGlyphs(const std::vector<EquippedSkill>& skills) {
    std::string lines;
    for (const std::string& text : otherTexts)
        lines.append(text).append("\n");
    lines.append(kDamageDigits).append("\n");
    for (const auto& [skill, slot] : skills)
        lines.append(skill->item->displayName()).append("\n");
    skillLogText->readyGlyphs(lines);
}

void BattlePlayerLogMana::AddOtherLog(Other other, std::string_view add, std::string_view color) {
    addLine(otherTexts[static_cast<std::size_t>(other)], add, color);
}

void BattlePlayerLogMana::GameOverAnimeStart() const {
    skillLogEffectSR->node().setActive(false);
}

void BattlePlayerLogMana::addLine(std::string_view text, std::string_view more, std::string_view color) {
    // The line of a slide that is cut short shows now; this one, when its own slide ends.
    tween::complete(skillLogText->node());

    // Brings the last record to the front to be overwritten: an unused one while the log is
    // filling, the oldest line once it is full. The others each age by one place.
    std::rotate(skillLogList.begin(), skillLogList.end() - 1, skillLogList.end());
    lineCount_ = std::min(lineCount_ + 1, kMostLines);
    LogData& line = skillLogList.front();
    line.str.assign(text).append(more);
    line.color = color;
    line.alphaNum = kFirstStep;
    line.time = 0;

    slide();
    flash();
}

void BattlePlayerLogMana::slide() {
    engine::Node& label = skillLogText->node();
    // `rest` is read before the label moves. It is the true resting place only because addLine has
    // completed any earlier slide; otherwise the label would creep upward with each quick line.
    tween::moveY(label, kLineHeight, 0.1f).relative().onComplete([this, &label, rest = label.position()] {
        SetSkillLogStr();
        label.setPosition(rest);
    });
}

void BattlePlayerLogMana::flash() const {
    engine::Image& bar = *skillLogEffectSR;
    tween::kill(bar);
    bar.color.a = 0;
    bar.node().setScale(1);
    // It runs along the new line from just before its start.
    TransformExtension::SetLocalX(bar.node(), skillLogText->node().position().x - kFlashLead);
    tween::sequence(bar)
        .insert(0, tween::fade(bar, 1, 0.06f).ease(Ease::OutCubic))
        .insert(0, tween::scaleX(bar.node(), 5, 0.15f))
        .insert(0.13f, tween::fade(bar, 0, 0.08f).ease(Ease::InCubic));
}

void BattlePlayerLogMana::onFrame() {
    sumTime += engine::deltaTime();
    if (sumTime <= kRefreshSeconds) return;

    for (LogData& line : std::span(skillLogList).first(lineCount_)) {
        line.time += sumTime;
        if (line.time < kStepSeconds) continue;
        // The remainder is dropped, so a line moves by at most one step per refresh, even after a
        // long frame.
        line.time = 0;
        line.alphaNum = std::min(line.alphaNum + 1, kLastStep);
    }
    sumTime = 0;
    // During a slide the steps still advance, but a redraw would show the new line before the
    // label is back in place.
    if (!tween::isRunning(skillLogText->node())) SetSkillLogStr();
}

void BattlePlayerLogMana::SetSkillLogStr() {
    std::string& text = skillLogStr;
    text.clear();
    for (std::size_t age = lineCount_; age-- > 0;) {
        LogData& line = skillLogList[age];
        // The raised step is stored, so the line goes on fading from there. The eighth newest
        // jumps to step 14, whose alpha is entry 14 - 7 = 7, "90".
        line.alphaNum = std::max(line.alphaNum, kLeastSteps[age]);
        const bool faded = line.alphaNum >= kFirstFadedStep;

        if (!line.color.empty()) text.append("<color=#").append(line.color).append(">");
        if (faded) text.append("<alpha=#").append(kAlphas[line.alphaNum - kFirstFadedStep]).append(">");
        text += line.str;
        // Back to full, so that the next line does not inherit this one's alpha.
        if (faded) text += "<alpha=#FF>";
        if (!line.color.empty()) text += "</color>";
        if (age > 0) text += '\n';
    }
    if (text != skillLogText->text()) skillLogText->setText(text);
}
