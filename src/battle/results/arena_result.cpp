/*
 * Fills the arena's result window and plays its count. OpenAnimeStart keeps the closing action and
 * spawns fillAndOpen, which resets the contents before the base window opens. OpenAnimeEnd then
 * starts countUp, whose timer calls showCount with a progress from 0 to 1; that drops slimes,
 * raises the figure and reports the end through counted_. Only after that do the button, the
 * details and perhaps the badge appear, and goOn leaves the window.
 */
#include "battle/results/arena_result.h"

#include "battle/modes/dispatcher.h"
#include "battle/modes/slime_arena.h"
#include "battle/results/slime_heap.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "save/player_state.h"
#include "shell/loop/timers.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <utility>

using engine::toFixedText;

namespace {

namespace wait = engine::wait;

constexpr float kCountDelay = 0.2f;
constexpr int kMostDropsAtOnce = 30;

// No kills take 2 seconds and 50 take 3.05. The inner sum stops growing at 75 kills, and the total
// stops at 4.5 seconds, from 1000 kills on.
float countSeconds(int score) {
    const auto n = static_cast<float>(score);
    return std::min(n / 1000 + std::min(n / 50 + 2, 3.5f), 4.5f);
}

// The share of the count between two falls of slimes. The fewer there are, the more they are spaced out.
float dropInterval(int score) {
    constexpr float kShortest = 0.055f;
    constexpr std::pair<int, float> kExtraUpTo[]{
        {5, 0.1f}, {10, 0.07f}, {15, 0.05f}, {20, 0.035f}, {30, 0.02f}};
    // The first row that fits wins, so the rows must stay in rising order. A score of 12 takes the
    // row for 15 and gives 0.055 + 0.05 = 0.105.
    for (const auto& [most, extra] : kExtraUpTo) {
        if (score <= most) return kShortest + extra;
    }
    return kShortest;
}

} // namespace

void SlimeTougizyouTypeClearUI::OpenAnimeStart(const engine::Action& closed) {
    closeAct = closed;
    stopShow();
    engine::spawn(*this, fillAndOpen());
}

engine::Task<> SlimeTougizyouTypeClearUI::fillAndOpen() {
    co_await wait::frames(1);
    Open();
    co_await wait::frames(1);
    OpenBase(nullptr);
}

void SlimeTougizyouTypeClearUI::Open() {
    if (!std::exchange(isLabelInit, true)) {
        LabelGTXW_title->setText(L::Main("リザルト"));
        LabelGTXW_kiroku->setText(L::Main("記録_レコード"));
        LabelGTXW_newkiroku->setText(L::Main("新記録!"));
        nextButtonW->buttonTextGTX->setText(L::Button("閉じる"));
    }
    // Stays off until the button has finished unfolding at the end of countUp.
    nextButtonTuchOK = false;
    for (engine::Node* part : {&nextButtonW->node(), newRecord, &setumeiText->node()})
        fold(*part);
    heap->clear();

    const float seconds = MainBattleMana_SlimeTougizyouType::inst->PlayTime;
    const auto& tallies = *MainBattleMana_CommonType::inst;
    timeText->setText(resultText::largeSeconds(seconds));
    enedeadtimesText->setText("0");
    const resultText::Detail figures[]{{"経過時間", resultText::seconds(seconds)},
                                       {"与えたダメージ", toFixedText(tallies.AtaetaNormalDamage, 0)},
                                       {"与えたスキルダメージ", toFixedText(tallies.AtaetaSkillDamage, 0)}};
    setumeiText->setText(resultText::details(figures));
}

void SlimeTougizyouTypeClearUI::OpenAnimeEnd() {
    engine::spawn(*this, countUp(MainBattleMana_SlimeTougizyouType::inst->enemyDeadTimes));
}

engine::Task<> SlimeTougizyouTypeClearUI::countUp(int score) {
    co_await wait::seconds(kCountDelay);
    // Both are reset before the timer starts. A counted_ left true by an earlier show would end
    // the wait below at once.
    nextSlime = 0;
    counted_ = false;
    VyoUpdate::UPDFunc(*this, countSeconds(score),
                       [this, score](float progress) { showCount(score, progress); });
    co_await wait::until([this] { return counted_; });
    co_await wait::frames(1);

    unfold(nextButtonW->node()).onComplete([this] { nextButtonTuchOK = true; });
    unfold(setumeiText->node());
    // The battle stored its score before this window opened, so equality means that the record was
    // set or matched just now.
    if (score == engine::toInt(DataVI38W::GetOtherDict(DataVI38W::OtherDictID::Slime1MyMaxRecord)))
        unfold(*newRecord);
}

void SlimeTougizyouTypeClearUI::showCount(int score, float progress) {
    // The heap stops at its capacity; beyond that only the figure goes on rising.
    const int slimes = std::min(SlimeHeap::kCapacity, score);
    if (progress >= nextSlime && heap->size() < slimes) {
        const int most = std::min(slimes, heap->size() + kMostDropsAtOnce);
        // Drops until the heap's share has passed the progress: of 40 slimes, 21 may lie there at
        // 0.5. With a score of 0 the check above fails, so nothing is divided by zero.
        while (heap->size() < most &&
               static_cast<float>(heap->size()) / static_cast<float>(slimes) <= progress)
            heap->drop(MainBattleMana_SlimeTougizyouType::inst->onColorType);
        nextSlime += dropInterval(score);
    }
    // Starts slowly and speeds up: halfway, the factor is 0.35 + 0.075 = 0.425, so a score of 200
    // shows 85.
    const double counted = (0.7 * progress + 0.3 * progress * progress) * score;
    // The figure never falls below the number of slimes in view, which can run ahead of the curve.
    enedeadtimesText->setText(toFixedText(std::max<double>(counted, heap->size()), 0));
    counted_ = progress == 1;
}

void SlimeTougizyouTypeClearUI::goOn() {
    heap->clear();
    node().setActive(false);
    closeAct();
}
