// The result window of a cleared stage. It opens the battle's boxes one after another; going on then tells a
// beginner of the rings among them, offers the skills, and ends the battle. All was paid before it opened.
#pragma once

#include "battle/results/result_window.h"
#include "battle/results/reward.h"
#include "engine/task/task.h"
#include "shell/widgets/scroll_cell.h"

#include <vector>

class GetItemSlotOne;
class StageClearUI_InfoMatme;
class UIScroll_NoPool;

class StageClearUI : public ResultWindow {
public:
    static constexpr int kColumns = 5;
    static constexpr float kRowGap = 6;
    // The list's title, and the heading of the first-clear rewards.
    static constexpr float kTitleHeight = 42;
    static constexpr float kHeadingHeight = 40;
    // Of the window, less its list.
    static constexpr float kFrameHeight = 646;

    // Opens in a moment, and returns at once.
    void OpenAnimeStart();
    // The last box is open: offers the next button.
    void AnimeSlotOpenLast();

    StageClearUI_InfoMatme* infoMatme = nullptr;
    UIScroll_NoPool* getItemList_uiSclorll = nullptr;
    UIScrollTemplate cellTemplate;
    GlyphTextCvsW* LabelGTXW_itemtitle = nullptr;
    GlyphTextCvsW* getItemList_FirstBonusLabelTest = nullptr;
    GlyphTextCvsW* notItemText = nullptr;

private:
    engine::Task<> fillAndOpen();
    void Open();
    void layOutRewards();
    GetItemSlotOne& cell(std::size_t index) const;
    // The index of the first reward under the heading, or the number of rewards.
    std::size_t firstBonusIndex() const;

    void OpenAnimeEnd() override;
    void goOn() override { NextClsoeSyori(); }
    // Announces the next ring or offers the next skill, whose window calls it again; with none left, ends the
    // battle.
    void NextClsoeSyori();

    // The rewards; those handed over leave it.
    std::vector<GetKakuteiReward> getItemList;
};

StageClearUI& buildClearWindow(engine::Node& layer);
