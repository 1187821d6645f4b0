/*
 * Runs the blacksmith's window. Opening it reads the town's smith level and decides whether the
 * weapon button can be used; choosing a service opens another box or window and closes this one.
 * The smith level is kept from opening, because the skill slot offers need it later. The skill
 * slot list sits in a message box of its own, and the pointer to it doubles as the sign that it is
 * showing.
 */
#include "town/blacksmith/blacksmith_window.h"

#include "data/localize.h"
#include "data/rules/route_rules.h"
#include "engine/core/strings.h"
#include "hero/accessories/accessory_screen.h"
#include "hero/hero_screen.h"
#include "map/map_facade.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/hub/town_hub.h"

#include <utility>

void LayerUI_Kaziya::Open(int townID) {
    smithLevel_ = GameConst_Town::KaziyaLV(*MapSelectMediator::GetInfo(townID));
    LabelGTXW_title->setText(L::Main("鍛冶屋") + " LV" + engine::toText(smithLevel_));
    // The limit is inclusive: a best level of 200 enables the button and clears the condition,
    // while 199 greys it and spells the condition out.
    if (DataVI38W::AllBestLV() >= kAccessoryLevel) {
        ButtonFuncCommonMana::OnTuchButton(*bukiKyoukaButtonW);
        LabelGTXW_bukikyouka->setText("");
    } else {
        ButtonFuncCommonMana::NoTuchButton(*bukiKyoukaButtonW, QVRColor::c070707);
        LabelGTXW_bukikyouka->setText(L::Main("条件") + " : " + L::Main("最高LV") +
                                      engine::toText(kAccessoryLevel));
    }
    OpenBase([this] { Close(); });
}

void LayerUI_Kaziya::Close() {
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}

void LayerUI_Kaziya::BUTTON_ItemSlot() {
    // Slot 0 is a valid answer, so only a negative one means that nothing is locked; the window
    // then just closes.
    if (const int slot = KaziyaMana::firstLockedSlot(); slot >= 0) {
        KaziyaMana::Open_SlotKaizyo(slot, [] {
            PopWindowMediator::GetTownWindowClass().Close();
            HeroEditMediator::OpenHeroStatWindow(false);
        });
    }
    Close();
}

void LayerUI_Kaziya::BUTTON_SkillSlot() {
    SkillSlotUpgrade();
    Close();
}

void LayerUI_Kaziya::BUTTON_BukiKyouka() {
    PopWindowMediator::GetBukiKyoukaLayerClass().Open();
    Close();
}

void LayerUI_Kaziya::SkillSlotUpgrade() {
    // A second list would overwrite the only pointer to the first, which could then no longer be
    // removed.
    if (skillSlotBaseLayerObj) return;
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(L::Main("スロット強化"), "", "");
    box.OP_CloseON([this] { removeSkillSlotList(); });
    // The rows make the choice, so the box's own button, which has no caption, is hidden.
    box.buttonC->node().setActive(false);
    // The emptied box stays behind the slot's offer until its own cross closes it.
    const auto pick = [this](int slot) {
        KaziyaMana::Open_SkillSlotUpgrade(slot, smithLevel_);
        removeSkillSlotList();
    };
    skillSlotBaseLayerObj = &buildSkillSlotList(box, DataVI38W::Tool::GetUseOKSkillSlotNoBring(), pick);
}

void LayerUI_Kaziya::removeSkillSlotList() {
    // The pointer is cleared before the node goes, so closing the box after a pick finds null and
    // does not destroy the list twice.
    if (engine::Node* list = std::exchange(skillSlotBaseLayerObj, nullptr)) {
        list->setActive(false);
        list->destroy();
    }
}
