// The status: the hero's stats and hit points, the sword at its present size, and the two lists of slots.
// A stat that changed since it was last shown counts up to its new value.
#pragma once

#include "shell/windows/window.h"

#include <array>

class StatBonusWindow;
class StatusLayerContent_SoubiItemList;
class StatusLayerContent_SoubiSkillList;
class SwordPortrait;

class LayerUI_Status : public WindowExt {
public:
    // In the order of `statTexts`.
    enum Stat { kMaxHp, kAttack, kSpeed, kSwordSize, kKnockBack, kTimeToAwaken, kStatCount };

    // Redraws everything and restarts the count-up. Only a `firstOpen` pops open and takes the back key.
    void opne(bool firstOpen);
    // Plays a recovery (kaihuku) on the gauge, between two shares of the maximum.
    void KaihukuAnime(double first_s, double end_s);

    // Opens the hub of the lasting bonuses.
    void BUTTON_MaxLVBunus() const;
    void BUTTON_Close();

    void onFrame() override;

    StatBonusWindow* _StatBonusWindow = nullptr;
    StatusLayerContent_SoubiItemList* soubiItemList = nullptr;
    StatusLayerContent_SoubiSkillList* soubiSkillList = nullptr;
    std::array<GlyphTextCvsW*, kStatCount> statTexts{};
    ButtonW* lvbonusButtonW = nullptr;
    // Hidden while the window pops open.
    engine::Node* animeEndShowObj = nullptr;
    SwordPortrait* sword = nullptr;
    GlyphTextCvsW* currentHPHPMText = nullptr;
    // The six stat captions and the hero's picture, which stand further right in the compact scripts.
    std::array<engine::Node*, kStatCount + 1> kanjiShifted{};
    engine::Node* hpGaugeTF = nullptr;

private:
    struct ShownStat {
        double settled = 0;
        bool counting = false;
    };

    void countUp();
    void KaihukuAnimeUPD();
    void showHp(double share, std::string_view text) const;

    bool isLabelInit = false;
    float changeTime = 0; // since the last opening
    std::array<ShownStat, kStatCount> shown_{};

    bool isKaihukuAnime = false;
    float kaihukuAnimeTime = 0;
    double kaihukuAnimeFirstVal_s = 0;
    double kaihukuAnimeEndVal_s = 0;
};

// `layer` is a canvas at theme::order::kHeroScreen. The bonus hub is the caller's to set.
LayerUI_Status& buildStatusWindow(engine::Node& layer);
