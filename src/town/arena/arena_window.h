// The arena (tougizyou) of a town: the player's standing in the slime arena, and the way in.
#pragma once

#include "engine/task/task.h"
#include "shell/windows/window.h"

#include <optional>
#include <vector>

class ArenaEntry;
class RankingPyramidWindow;

// A best score and its place in the ranking.
struct ArenaStanding {
    int kiroku = 0;  // the record: slimes defeated
    int myRank = 0;  // from 0
    int maxRank = 1; // how many players are ranked; always above myRank

    // 0 at the top, and below 1.
    float share() const { return static_cast<float>(myRank) / static_cast<float>(maxRank); }
};

class TougizyouWindow : public WindowExt {
public:
    // Shows the window and loads the ranking. The service is asked once in a run, and after every battle.
    void Open(bool isFromBattle);
    void Close();

    void BUTTON_Slime();
    void BUTTON_Slime_Ranking();
    void BUTTON_close();

    GlyphTextCvsW* titleGTXW = nullptr;
    std::vector<ButtonW*> ButtonWA;   // the arenas that are yet to open
    GlyphTextCvsW* PvSGTXW = nullptr; // the standing against slimes
    GlyphTextCvsW* PvPGTXW = nullptr; // and against players, which nobody has yet
    ButtonW* slime1ButtonW = nullptr;
    ButtonW* slime1RankingButtonW = nullptr;
    GlyphTextCvsW* tyuuigakiGTXW = nullptr;  // the note
    GlyphTextCvsW* slime1_zyouken = nullptr; // the condition of entry
    RankingPyramidWindow* _RankingPyramidWindow = nullptr;
    ArenaEntry* entry = nullptr;

private:
    void writeFixedLabels();
    void showGate();
    engine::Task<> LoadingInfo(bool isFromBattle);
    void askForRank();
    void showSavedStanding();
    void SetPvSGTXW(std::optional<ArenaStanding> standing);
    void SetPvPGTXW();

    bool isCoverOfMap_ = false;
    bool IsFirstOpen = true;
    std::optional<ArenaStanding> standing_;
};

// The arena's window, and in front of it the ranking's.
TougizyouWindow& buildArena(engine::Node& layer);
