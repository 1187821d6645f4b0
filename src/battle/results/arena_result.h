// The result window of the slime arena (tougizyou): the score counts up while slimes pile into a heap.
#pragma once

#include "battle/results/result_window.h"
#include "engine/task/task.h"

class SlimeHeap;

class SlimeTougizyouTypeClearUI : public ResultWindow {
public:
    // Opens in a moment, and returns at once. `closed` runs when it has been switched off again.
    void OpenAnimeStart(const engine::Action& closed);

    GlyphTextCvsW* LabelGTXW_title = nullptr;
    GlyphTextCvsW* LabelGTXW_kiroku = nullptr; // over the score
    GlyphTextCvsW* LabelGTXW_newkiroku = nullptr;
    GlyphTextCvsW* enedeadtimesText = nullptr; // the score
    GlyphTextCvsW* timeText = nullptr;
    SlimeHeap* heap = nullptr;
    // These two spring up when the count is over; the badge only for the best score.
    GlyphTextCvsW* setumeiText = nullptr;
    engine::Node* newRecord = nullptr;

private:
    engine::Task<> fillAndOpen();
    void Open();
    void OpenAnimeEnd() override;
    engine::Task<> countUp(int score);
    void showCount(int score, float progress);
    void goOn() override;

    engine::Action closeAct;
    float nextSlime = 0; // the progress at which more slimes may drop
    bool counted_ = false;
};

SlimeTougizyouTypeClearUI& buildArenaResult(engine::Node& layer);
