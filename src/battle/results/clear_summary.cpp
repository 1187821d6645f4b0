/*
 * Shows a cleared stage's figures and counts the bonuses into them. BattleClearInit must store the
 * hit points before OpenInit draws them. Each opened box then adds its contents to the two bonus
 * sums through AnimeSlotOpen, and the last box also starts countUp after a delay. The count-ups
 * move no real coins or hit points; they only redraw the texts and the gauge through showHP and
 * showCoins.
 */
#include "battle/results/clear_summary.h"

#include "battle/results/clear_window.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/widgets/hero_part.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::toFixedText;
using engine::toText;

namespace {

constexpr float kCountUpDelay = 0.7f;
// Both count-ups take longer the more coins there are.
constexpr float kSecondsPerCoin = 0.05f;
// The hit points wait for this share of their time.
constexpr double kHealingStart = 0.7;

} // namespace

void StageClearUI_InfoMatme::BattleClearInit(double hitPoints, double maximum) {
    // Static, so the values can be set without a window at hand. The maximum is a divisor in
    // showHP and must be above zero.
    hp = hitPoints;
    hpm = maximum;
}

void StageClearUI_InfoMatme::OpenInit(const Totals& totals) {
    battleCoin = totals.coins;
    if (!std::exchange(isLabelInit, true)) titleText->setText(L::Main("リザルト"));
    // Cleared before the first drawing, because showHP and showCoins read these sums and would
    // show the bonus of the previous clear.
    firstBunusHP = firstBunusCoin = 0;
    showPage(0);
    showHP(0);
    showCoins(0);
    timeText->setText(resultText::largeSeconds(totals.seconds));

    const resultText::Detail figures[]{{"リザルト獲得コイン", toText(totals.coins)},
                                       {"経過時間", resultText::seconds(totals.seconds)},
                                       {"与えたダメージ", toFixedText(totals.swordDamage, 0)},
                                       {"与えたスキルダメージ", toFixedText(totals.skillDamage, 0)},
                                       {"受けたダメージ", toFixedText(totals.damageTaken, 0)},
                                       {"クリアー回数", toText(totals.clears)}};
    syousaiGTX->setText(resultText::details(figures));
}

void StageClearUI_InfoMatme::showHP(double counted) {
    // With 80 of 100 hit points, a bonus of 30 and 10 counted, this gives 90/100 and +20; at 30
    // counted the cap holds it at 100.
    const double shown = std::min(hpm, hp + counted);
    const double rest = firstBunusHP - counted;
    currentHPHPMText->setText(toText(std::ceil(shown)) + '/' + toText(hpm) + " <size=135%>" +
                              (rest > 0 ? "<color=#FFF>+" + toText(rest) : " "));
    hpGaugeTF->setScale({static_cast<float>(shown / hpm), 1});
}

void StageClearUI_InfoMatme::showCoins(double counted) {
    // With 120 coins from the fight, a bonus of 50 and 20 counted, the text reads 140 and +30.
    const double rest = firstBunusCoin - counted;
    coinText->setText(toText(battleCoin + counted) +
                      (rest > 0 ? " <size=80%><color=#FFF>+" + toText(rest) : ""));
}

void StageClearUI_InfoMatme::AnimeSlotOpen(const GetKakuteiReward& reward, bool last) {
    firstBunusHP += reward.hp;
    firstBunusCoin += reward.coin;
    showHP(0);
    showCoins(0);
    if (!last) return;
    // The next button comes before the count-ups, so the player need not wait for them.
    stageClearUI->AnimeSlotOpenLast();
    engine::tween::after(*this, kCountUpDelay, [this] { countUp(); }).realTime();
}

void StageClearUI_InfoMatme::countUp() {
    // Ten bonus coins give 0.5, so the hit points take 0.9 seconds and the coins 1. The caps are
    // reached at 24 and 25 coins.
    const float coinSeconds = kSecondsPerCoin * static_cast<float>(firstBunusCoin);
    VyoUpdate::UPDFunc(*this, std::min(coinSeconds + 0.4f, 1.6f), [this](float p) {
        // Nothing is added up to a progress of 0.7; at 0.85 half the bonus is in, rounded up.
        showHP(std::ceil(std::max(0.0, (p - kHealingStart) / (1 - kHealingStart)) * firstBunusHP));
    }).SetTarget(node());
    VyoUpdate::UPDFunc(*this, std::min(coinSeconds + 0.5f, 1.75f), [this](float p) {
        // Halfway the factor is 0.2 + 0.15 = 0.35, so of 50 coins 17 are counted in; at 1 it is
        // the whole bonus.
        showCoins(std::floor(firstBunusCoin * (0.4 * p + 0.6 * p * p)));
    }).SetTarget(node());
}

void StageClearUI_InfoMatme::showPage(std::size_t page) {
    resultMode = page;
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i]->setActive(i == page);
}

void StageClearUI_InfoMatme::BUTTON_ResultInfoChange() {
    showPage(1 - resultMode);
    AudioMana_Sound::Sound_System_Click();
}

void StageClearUI_InfoMatme::onFrame() {
    for (MyPartAnime* part : heroParts)
        part->UPD();
}

void StageClearUI_InfoMatme::onDisable() {
    // The window may be left during the delay before the count-ups; this keeps them from starting
    // on a summary that is switched off.
    engine::tween::kill(*this);
}
