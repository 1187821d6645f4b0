// The window in which the shadow swords, which attack on their own (zidou kougeki), are strengthened.
// It shows one sword at a time; their experience comes from items absorbed in the owned-item list.
// PopWindowMediator::GetLayerUI_ZidouKougekiKyouka gives it.
#pragma once

#include "engine/core/ordered_map.h"
#include "save/player_state.h"
#include "shell/windows/window.h"

class LayerUI_ZidouKougekiKyouka : public WindowExt {
public:
    using ItemEXPType = DataVI38W::ItemEXPType;

    void Open(ItemEXPType sword);
    // Opens, absorbs the marked owned units, and lets the bar climb by the experience `plusCost`.
    void OpenAndPlusEXP(ItemEXPType sword, const engine::OrderedSet<int>& marked, double plusCost);

    // Stores a sword's experience, recomputes the stats and saves.
    static void SetEXP(ItemEXPType sword, double exp);
    static double GetCurrentEXP(ItemEXPType sword);

    void BUTTON_ChangeKage1();
    // Shows the second sword, or offers to unlock it.
    void BUTTON_ChangeKage2();
    // Hands over to the owned-item list.
    void BUTTON_Upgrade();
    void BUTTON_Close();

    void onFrame() override;

    GlyphTextCvsW* LabelGTXW_title = nullptr;
    ButtonW* chKage1ButtonW = nullptr;
    ButtonW* chKage2ButtonW = nullptr;
    GlyphTextCvsW* numText = nullptr; // the attack, now and at the next level
    GlyphTextCvsW* expText = nullptr;
    engine::Image* BerScaleXImage = nullptr;

private:
    void writeSwordButtons();
    void writeAttack(double exp);
    // Shows the bar at that experience, announcing a level reached on the way.
    void UPDRefresh(double shown);
    void offerSecondSword();
    // Buys the second sword.
    void Kage2Kaizyo();

    ItemEXPType t = ItemEXPType::Kage1;
    double Lastexp = 0;
    double LastexpVisible = 0; // climbs towards Lastexp
};

// Sets PopWindowMana's field.
LayerUI_ZidouKougekiKyouka& buildShadowSwordWindow(engine::Node& layer);
