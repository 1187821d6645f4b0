// The summary (matome) of a cleared stage, on two pages: the hero with his hit points, coins and time, and
// the battle's figures. Hit points and coins count up by what the boxes held.
#pragma once

#include "engine/scene/component.h"

#include <array>

struct GetKakuteiReward;
class GlyphTextCvsW;
class MyPartAnime;
class StageClearUI;

class StageClearUI_InfoMatme : public engine::Component {
public:
    struct Totals {
        int coins; // picked up in the fight
        float seconds;
        double swordDamage;
        double skillDamage;
        double damageTaken;
        int clears;
    };

    // Takes the hit points as they were before the rewards were paid.
    static void BattleClearInit(double hitPoints, double maximum);
    void OpenInit(const Totals& totals);
    // A box has opened. The last one brings the next button and the count-ups.
    void AnimeSlotOpen(const GetKakuteiReward& reward, bool last);
    // Turns the page.
    void BUTTON_ResultInfoChange();

    void onFrame() override;
    void onDisable() override;

    StageClearUI* stageClearUI = nullptr;
    GlyphTextCvsW* titleText = nullptr;
    std::array<engine::Node*, 2> pages{};
    std::array<MyPartAnime*, 3> heroParts{};
    engine::Node* hpGaugeTF = nullptr;
    GlyphTextCvsW* currentHPHPMText = nullptr;
    GlyphTextCvsW* coinText = nullptr;
    GlyphTextCvsW* timeText = nullptr;
    GlyphTextCvsW* syousaiGTX = nullptr; // the figures

private:
    void showPage(std::size_t page);
    // With that much of the bonus counted in, and the rest beside it.
    void showHP(double counted);
    void showCoins(double counted);
    void countUp();

    static inline double hp = 0;
    static inline double hpm = 1;

    bool isLabelInit = false;
    std::size_t resultMode = 0; // the page
    double battleCoin = 0;
    // What the boxes opened so far held.
    double firstBunusHP = 0;
    double firstBunusCoin = 0;
};
