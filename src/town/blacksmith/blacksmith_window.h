// The blacksmith's (kaziya) window, which opens over the town's hub and closes when a service is chosen.
#pragma once

#include "shell/windows/window.h"

class CommonPopWindow;

class LayerUI_Kaziya : public WindowExt {
public:
    // The best level from which accessories can be fitted to weapons.
    static constexpr int kAccessoryLevel = 200;

    void Open(int townID);
    // Upgrading the shadow swords' automatic (zidou) attack (kougeki), which the status bonuses offer
    // instead: the button does nothing.
    void BUTTON_ZidouKougeki() {}
    // Unlocking an equipment slot, raising a skill slot, and strengthening (kyouka) a weapon (buki).
    void BUTTON_ItemSlot();
    void BUTTON_SkillSlot();
    void BUTTON_BukiKyouka();
    void Close();

    GlyphTextCvsW* LabelGTXW_title = nullptr;
    ButtonW* zidoukougekiButtonW = nullptr;
    ButtonW* aitemslotButtonW = nullptr;
    ButtonW* skillslotButtonW = nullptr;
    ButtonW* bukiKyoukaButtonW = nullptr;
    GlyphTextCvsW* LabelGTXW_bukikyouka = nullptr; // what that button requires

private:
    // Lists the skill slots in a message box.
    void SkillSlotUpgrade();
    // Takes the list out of its box, which others will use again. A second time does nothing.
    void removeSkillSlotList();

    int smithLevel_ = 0;
    engine::Node* skillSlotBaseLayerObj = nullptr; // there only while the list shows
};

LayerUI_Kaziya& buildBlacksmith(engine::Node& layer);
// Fills the box with a row for each of the first `slots` skill slots, and returns their parent.
engine::Node& buildSkillSlotList(CommonPopWindow& box, int slots,
                                 const engine::Callback<void(int slot)>& pick);
