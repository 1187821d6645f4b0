// One reward in a stage's result: a box that drops in and opens on what it held.
#pragma once

#include "battle/results/reward.h"
#include "engine/task/task.h"
#include "shell/widgets/scroll_cell.h"

class GlyphTextCvsW;
class StageClearUI_InfoMatme;

class GetItemSlotOne : public UIScrollButtonFuncExt {
public:
    // Puts the cell at that place in the list, with the reward still hidden.
    void Init(const GetKakuteiReward& reward, engine::Vec2 place);
    // Reveals it when its turn among `count` cells comes, and then tells the summary.
    void Anime(int index, int count, StageClearUI_InfoMatme& summary);
    // Shows an item or a ring in detail.
    void click() override;

    engine::Image* buttonImage = nullptr;
    engine::Image* ico = nullptr;
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* numText = nullptr;
    engine::Image* firstBonusBoxIco = nullptr; // the box
    // Clips the box, and wipes it away by sinking to its bottom edge. It starts as high as the cell.
    engine::Node* maskRect = nullptr;

private:
    // Coins, hit points or crystals.
    bool isAmount() const { return reward_.coin + reward_.hp + reward_.crystal > 0; }
    void showContent();
    engine::Task<> reveal(int index, bool last, StageClearUI_InfoMatme& summary);
    void burstOpen();

    GetKakuteiReward reward_;
};
