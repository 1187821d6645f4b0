/*
 * Lets the player pick the bonus levels for the next run. Open trims the saved bonus to the free
 * limit and shows the panel, or ends the game over when there is nothing to pick. The four plus
 * and minus buttons go through adjust, which rewrites the saved bonus and the book count and
 * refreshes the texts. BUTTON_Next adds the books' levels to the saved bonus, spends the books and
 * ends the game over.
 */
#include "map/game_over/start_level.h"

#include "data/items/owned_items.h"
#include "data/localize.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "hero/upgrades/upgrade_rules.h"
#include "map/game_over/pages.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "shell/widgets/text_label.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int kLevelStep = 5;
constexpr int kBookIcon = 9;

SaveTypeW<int>& firstAddLV() {
    return DataVIro38::inst->firstAddLV;
}

int mostFreeLevels() {
    return GameDataMana::inst->firstStageAddLVMax;
}

// The lower bound is applied last, so a negative limit gives 0: upTo(-2, 5) takes -2 and then
// returns 0.
int upTo(int most, int value) {
    return std::max(std::min(value, most), 0);
}

} // namespace

void GameOver_FirstLVChange::Open() {
    DataVIro38::inst->stageAddLVUP.setValue(
        engine::toInt(KyoukasekiMana::GetParameter(DataVI38W::ItemEXPType::Kyouka_AddStageLV, 0)));
    // What the last run's books added ends here, whether or not the panel shows.
    firstAddLV().setValue(upTo(mostFreeLevels(), firstAddLV().value()));
    if (mostFreeLevels() <= 0 && FirstBookMana::GetFirstBook() <= 0) return _GameOver_TapAfter->End();

    _CanvasGroup->alpha = 0;
    engine::tween::fade(*_CanvasGroup, 1, 0.2f);
    node().setActive(true);
    useFirstBook = 0;
    ButtonStrUpd();
}

void GameOver_FirstLVChange::BUTTON_NormalPlus() {
    adjust(kLevelStep, 0);
}

void GameOver_FirstLVChange::BUTTON_NormalMinus() {
    adjust(-kLevelStep, 0);
}

void GameOver_FirstLVChange::BUTTON_Item1Plus() {
    adjust(0, 1);
}

void GameOver_FirstLVChange::BUTTON_Item1Minus() {
    adjust(0, -1);
}

// Steps are cut at the limits, not refused: with 12 free levels, plus goes 0, 5, 10, 12, and minus
// then goes 7, 2, 0. Books stop at the smaller of those owned and those usable at once.
void GameOver_FirstLVChange::adjust(int levels, int books) {
    firstAddLV().setValue(upTo(mostFreeLevels(), firstAddLV().value() + levels));
    useFirstBook =
        upTo(std::min(FirstBookMana::GetFirstBook(), FirstBookMana::GetMaxUseTimes()), useFirstBook + books);
    ButtonStrUpd();
}

int GameOver_FirstLVChange::levelsAdded() const {
    return firstAddLV().value() + FirstBookMana::FirstBookLVBairitu * useFirstBook;
}

void GameOver_FirstLVChange::ButtonStrUpd() const {
    const int added = levelsAdded();
    // The run starts from level 1, so 15 added levels read "1 + 15", and none leave just "1".
    startText->setText(fmt::format("{}\n{}1{}", L::Main("開始"), L::Main("LV"),
                                   added > 0 ? fmt::format(" + {}", added) : ""));
    setumei1Text->setText(fmt::format("{}\n{} / {}", L::Main("開始ステージのLVを変更できます"),
                                      firstAddLV().value(), mostFreeLevels()));
    setumei2Text->setText(fmt::format("{}\n{}{} x{}  ( {} / {} )", L::Main("以下のアイテムを使用できます"),
                                      L::Item("始まりの書"), L::IcoItem(kBookIcon),
                                      FirstBookMana::GetFirstBook() - useFirstBook, useFirstBook,
                                      FirstBookMana::GetMaxUseTimes()));
}

void GameOver_FirstLVChange::BUTTON_Next() {
    node().setActive(false);
    // The sum has to be stored before the next line sets useFirstBook to 0, or the books' levels
    // would be lost. It may exceed the free limit until Open trims it.
    firstAddLV().setValue(levelsAdded());
    FirstBookMana::UseFirstBook(std::exchange(useFirstBook, 0));
    _GameOver_TapAfter->End();
}
