/*
 * Writes the battle's counters and switches the top canvas between shown and faded out. BattleInit
 * hides both result windows and sets the loot counters to zero, but leaves the enemy counter to
 * setEnemyTimes. The game-over fade also passes the signal on to the awakening skill and the log,
 * so both must exist by then.
 */
#include "battle/hud/header.h"

#include "battle/hud/battle_log.h"
#include "battle/results/arena_result.h"
#include "battle/results/clear_window.h"
#include "combat/skills/awakening.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "shell/util/number_chars.h"
#include "shell/widgets/text_label.h"

void BattleMainUI::reveal() const {
    // A fade still running would pull the alpha down again.
    engine::tween::kill(*topUICG);
    topUICG->alpha = 1;
    topUICG->blocksTouches = true;
}

void BattleMainUI::BattleInit(bool withLoot) const {
    stageClearUI->node().setActive(false);
    _SlimeTougizyouTypeClearUI->node().setActive(false);
    for (GlyphTextCvsW* counter : {getItemTimesText, getCoinText}) {
        counter->setText("0");
        counter->node().parent()->setActive(withLoot);
    }
}

void BattleMainUI::setEnemyTimes(int t) const {
    leftEnemyTimesText->setText(QVRExt::GetCharA_Num(t));
}

void BattleMainUI::setItemTimes(int t) const {
    getItemTimesText->setText(QVRExt::GetCharA_Num(t));
}

void BattleMainUI::SetCoin(int t) const {
    getCoinText->setText(QVRExt::GetCharA_Num(t));
}

void BattleMainUI::GameOverAnimeStart() const {
    engine::tween::fade(*topUICG, 0, 0.8f);
    // Touches pass through at once, not only after the 0.8 s fade.
    topUICG->blocksTouches = false;
    MySkill_KakuseiMana::inst->GameOverAnimeStart();
    BattlePlayerLogMana::inst->GameOverAnimeStart();
}
