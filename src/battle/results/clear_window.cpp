/*
 * Shows what a normal battle won, then leads the player through it. Open copies the rewards, lays
 * out one cell for each and fills the summary; OpenAnimeEnd sets the cells going, and the summary
 * calls AnimeSlotOpenLast when the last one has opened. From then on the next button works.
 * NextClsoeSyori uses up the copied list, one window at a time, each window calling it again when
 * it closes, until no ring or skill is left and the battle can go on.
 */
#include "battle/results/clear_window.h"

#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "battle/results/clear_summary.h"
#include "battle/results/reward_cell.h"
#include "data/enemies/battle_data.h"
#include "data/items/item.h"
#include "data/localize.h"
#include "debug/switches.h"
#include "hero/items/item_window.h"
#include "hero/skills/new_skill_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <optional>
#include <utility>

using ItemGraphicData::SlotRingType;

namespace {

// The window fits its list within these heights; a longer list is dragged.
constexpr float kShortestList = 190;
constexpr float kTallestList = 610;

// A player who has come this far knows what a ring does, and gets it with no window.
constexpr int kSilentRingsFromLevel = 26;

bool isRing(const GetKakuteiReward& reward) {
    return reward.slot != SlotRingType::None;
}

bool isSkill(const GetKakuteiReward& reward) {
    // A reward may carry no item, so the pointer is tested before it is read.
    return reward.item && reward.item->isSkill;
}

// Removes the first match and keeps the others in order; an empty result means that none is left,
// which ends the caller's search.
std::optional<GetKakuteiReward> takeFirst(std::vector<GetKakuteiReward>& rewards,
                                          bool (*wanted)(const GetKakuteiReward&)) {
    const auto found = std::ranges::find_if(rewards, wanted);
    if (found == rewards.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    const GetKakuteiReward taken = *found;
    rewards.erase(found);
    return taken;
}

StageClearUI_InfoMatme::Totals battleTotals() {
    const auto& battle = *MainBattleMana_NormalType::inst;
    const auto& tallies = *MainBattleMana_CommonType::inst;
    const MapInfoOne_OPD* stage =
        MapSelectMediator::GetInfo(battle.GetCurrentBattleOnPlayerData()->MapInfoUID);
    // Designated initialisers must follow the order in which Totals declares its fields.
    return {.coins = battle.itemClass.GetCoin(),
            .seconds = battle.StagePlayTime,
            .swordDamage = tallies.AtaetaNormalDamage,
            .skillDamage = tallies.AtaetaSkillDamage,
            .damageTaken = tallies.DamageHP,
            .clears = stage->clearTimes()};
}

} // namespace

void StageClearUI::OpenAnimeStart() {
    stopShow();
    engine::spawn(*this, fillAndOpen());
}

engine::Task<> StageClearUI::fillAndOpen() {
    co_await engine::wait::frames(1);
    Open();
    co_await engine::wait::frames(1);
    OpenBase(nullptr);
}

void StageClearUI::Open() {
    if (!std::exchange(isLabelInit, true)) {
        LabelGTXW_itemtitle->setText(L::Main("タイトル獲得アイテム"));
        notItemText->setText(L::Main("何も獲得できませんでし"));
        nextButtonW->buttonTextGTX->setText(L::Button("次のステージを選択"));
    }
    nextButtonTuchOK = false;
    fold(nextButtonW->node());

    // A copy, because NextClsoeSyori takes rewards out of it while the battle's own list stays
    // whole.
    getItemList = MainBattleMana_NormalType::inst->itemClass.GetItemList();
    notItemText->node().setActive(getItemList.empty());

    GlyphTextCvsW& heading = *getItemList_FirstBonusLabelTest;
    const bool hasQuestReward = std::ranges::any_of(getItemList, &GetKakuteiReward::isOtherBonus);
    heading.setText(L::Main("初回ボーナスタイトル") +
                    (hasQuestReward ? '/' + L::Main("ボーナスクエスト") : ""));
    // A fade still running from an earlier opening would bring the heading back after it is made
    // clear here.
    engine::tween::kill(heading);
    heading.color.a = 0;

    layOutRewards();
    infoMatme->OpenInit(battleTotals());
}

GetItemSlotOne& StageClearUI::cell(std::size_t index) const {
    // The cast is unchecked: it relies on the list having been built from cellTemplate, and the
    // index must be below the count given to lastInit.
    return static_cast<GetItemSlotOne&>(*getItemList_uiSclorll->GetOneList()[index]->func_slotScript);
}

// Without a bonus this is the size of the list, which callers take as "none". Everything from this
// index on is laid out as a bonus, so the boxes from the fight must stand first.
std::size_t StageClearUI::firstBonusIndex() const {
    const auto first = std::ranges::find_if(getItemList, &GetKakuteiReward::isFirstBonus);
    return static_cast<std::size_t>(first - getItemList.begin());
}

// The boxes won in the fight fill rows from the left, and so, under their heading, do the bonuses.
void StageClearUI::layOutRewards() {
    UIScroll_NoPool& list = *getItemList_uiSclorll;
    list.lastInit(&cellTemplate, static_cast<int>(getItemList.size()));

    const std::size_t firstBonus = firstBonusIndex();
    float rowTop = 0;
    float height = kTitleHeight;
    for (std::size_t i = 0; i < getItemList.size(); ++i) {
        if (i == firstBonus) {
            // The heading closes up to the boxes above it, with no gap between.
            if (i > 0) height -= kRowGap;
            TransformExtension::setLocalY(getItemList_FirstBonusLabelTest->node(), -height);
            height += kHeadingHeight;
        }
        // Counting starts again at the first bonus, which therefore gets column 0 and a new row
        // even if the row above is not full.
        const std::size_t column = (i < firstBonus ? i : i - firstBonus) % kColumns;
        // The exchange hands back the old height as the top of this row and moves height past it.
        // With a height of 40, cells of 100 and a gap of 10, the row starts at 40 and the next at
        // 150. The other columns reuse rowTop.
        if (column == 0) rowTop = std::exchange(height, height + cellTemplate.size.y + kRowGap);
        cell(i).Init(getItemList[i], {list.GetObjAndSkimaWidth() * static_cast<float>(column), -rowTop});
    }
    // Only the window is clamped; the content keeps its full height. A list of 700 gets 610 of
    // window and is dragged over the rest, while one of 100 still gets 190.
    TransformExtension::SetH(*windowRTF, kFrameHeight + std::clamp(height, kShortestList, kTallestList));
    list.setContentHeight(height);
}

void StageClearUI::OpenAnimeEnd() {
    // With no cell there is no last box to bring the next button, so it is brought here; otherwise
    // the player could not leave.
    if (getItemList.empty()) return AnimeSlotOpenLast();
    for (std::size_t i = 0; i < getItemList.size(); ++i)
        cell(i).Anime(static_cast<int>(i), static_cast<int>(getItemList.size()), *infoMatme);

    const std::size_t firstBonus = firstBonusIndex();
    if (firstBonus == getItemList.size()) return;
    if (DebugCheckBox::inst->isFastAnime) {
        getItemList_FirstBonusLabelTest->color.a = 1;
    } else {
        // The heading waits longer the more boxes stand before it: after three it starts at 0.4 *
        // 3 + 0.3 = 1.5 seconds.
        engine::tween::fade(*getItemList_FirstBonusLabelTest, 1, 0.5f)
            .delay(0.4f * static_cast<float>(firstBonus) + 0.3f);
    }
}

void StageClearUI::AnimeSlotOpenLast() {
    // Taps count at once, while the button is still unfolding.
    nextButtonTuchOK = true;
    unfold(nextButtonW->node());
}

// Can be entered again and again, since what remains in getItemList is the only record of
// progress. Below level 26 each call takes one ring and returns with its window; from level 26 on,
// the loop drops all rings in one go.
void StageClearUI::NextClsoeSyori() {
    const engine::Action next = [this] { NextClsoeSyori(); };
    // The clear has paid the rings already; a beginner is told of each.
    while (const auto ring = takeFirst(getItemList, isRing))
        if (DataVI38W::AllBestLV() < kSilentRingsFromLevel)
            return PopWindowMediator::GetItemWindowClass().Open_SkillSlotItem(next, ring->slot);
    // Reached only when no ring is left. One skill is taken per call, and the next follows once
    // this one is placed or sold.
    if (const auto skill = takeFirst(getItemList, isSkill))
        return MainBattleMana_NormalType_Item::OfferSkill(*skill->item, next);

    // Rewards that are neither ring nor skill may still be in the list; they need no window and
    // hold nothing up.
    node().setActive(false);
    MainBattleMana_NormalType::inst->ClearWindowClose();
}
