/*
 * Shows one level of a kind in the item window and, if there are several, a button for each. A
 * click opens the same list again at another index. Buttons are built when first needed and then
 * reused.
 */
#include "town/collection/item_levels.h"

#include "engine/core/strings.h"
#include "hero/items/item_window.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

void ItemZukanSyousaiWindow_OverlapItemPopWindow::Open(const ItemList& itemList, int opneNum) {
    itemList_ = itemList;
    // This must come before the buttons are shown, because the item window's opening calls
    // Disabled, which hides them.
    PopWindowMana::GetItemWindowClass().Open(itemList_.at(opneNum), "");
    if (itemList_.size() < 2) return;
    for (int i = 0; i < std::ssize(itemList_); ++i) {
        if (i == std::ssize(buttonList_)) buttonList_.push_back(buildButton(i));
        ButtonW& button = *buttonList_[i];
        button.buttonTextGTX->setText("+" + engine::toText(itemList_[i]->LV));
        button.node().setActive(true);
    }
    // Rounds up, so that six levels give (6 + 4) / 5 = 2 rows.
    showTray((static_cast<int>(itemList_.size()) + kPerRow - 1) / kPerRow);
}

void ItemZukanSyousaiWindow_OverlapItemPopWindow::LvChangeButtonClick(int index) {
    AudioMana_Sound::Sound_System_Click();
    Open(itemList_, index);
}

void ItemZukanSyousaiWindow_OverlapItemPopWindow::Disabled() {
    for (ButtonW* button : buttonList_)
        button->node().setActive(false);
    if (!buttonList_.empty()) showTray(0);
}
