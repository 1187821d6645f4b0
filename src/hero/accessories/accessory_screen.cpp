/*
 * Lists the kinds of weapon with slots that the player has, each with the accessories on its best
 * copy. Open() builds the list anew through buildButton and BUTTON_Close() destroys it again, so
 * buttons last no longer than one showing. TextUPD() refills those that exist, without looking for
 * new kinds.
 */
#include "hero/accessories/accessory_screen.h"

#include "data/items/item_catalog.h"
#include "data/skills/weapon_slots.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "hero/accessories/slot_icon.h"
#include "hero/accessories/slot_windows.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <set>

namespace {

constexpr float kIconSize = 48;

// More than nine icons move closer together.
float iconStep(std::size_t icons) {
    // Up to nine icons stand 40 apart, and being 48 wide they overlap by 8. Twelve stand 40 - 3.2
    // * 3 = 30.4 apart.
    return 40 - 3.2f * std::max(0.0f, static_cast<float>(icons) - 9);
}

// The best copy of every kind with slots that was ever obtained, the last of the table first.
ItemList ownedKinds() {
    const ItemDataMana& catalog = *ItemDataMana::inst;
    const ItemList& all = catalog.GetAllItemList();
    std::set<int> listed;
    ItemList kinds;
    for (auto entry = all.rbegin(); entry != all.rend(); ++entry) {
        const ItemOne& item = **entry;
        // The insertion comes last in the condition, so that a copy which is not owned or has no
        // slot does not use up the name for its kind.
        if (item.AkuseSlot > 0 && catalog.haveItem.IsGetHave(item.ItemID) &&
            listed.insert(item.NameHash).second)
            kinds.push_back(&ItemAkuseDataMana::GetHaveBestItem(item));
    }
    return kinds;
}

} // namespace

void BukiKyoukaLayer_ButtonOne::SetText() const {
    titleGTXW->setText(item->GetDisplayName());
    icoImage->sprite = item->sp();

    // The same button is filled again by TextUPD(), so the icons of the last time have to go
    // first.
    for (engine::Node* old : slots->children())
        old->destroy();
    const auto filled = ItemAkuseDataMana::GetItemAkuseNoEmpty(*item, ItemAkuseDataMana::AkuseType::SKILL);
    float x = 0;
    for (const ItemAkuseOne* akuse : filled) {
        buildAccessoryIcon(*slots, theme::right(x, kIconSize, kIconSize)).Init(*akuse);
        x += iconStep(filled.size());
    }
}

void BukiKyoukaLayer::Open() {
    Init1();
    OpenBase([this] { BUTTON_Close(); });
    AudioMana_Sound::Sound_System_Click();
}

void BukiKyoukaLayer::Init1() {
    // Opening a screen that is already open must not add a second set of buttons.
    Delete();
    for (const ItemOne* kind : ownedKinds()) {
        // The size before the push is the new button's index: 0 for the first.
        buttonA.push_back(buildButton(static_cast<int>(buttonA.size())));
        buttonA.back()->item = kind;
    }
    // Only after every button has its item, which SetText() reads unchecked.
    TextUPD();
    list->scrollToTop();
}

void BukiKyoukaLayer::TextUPD() const {
    for (const BukiKyoukaLayer_ButtonOne* button : buttonA)
        button->SetText();
}

void BukiKyoukaLayer::Delete() {
    for (BukiKyoukaLayer_ButtonOne* button : buttonA)
        button->node().destroy();
    // The pointers lead to destroyed nodes now, and TextUPD() may still be called while the screen
    // is closed.
    buttonA.clear();
}

void BukiKyoukaLayer::ButtonON(const ItemOne& item) {
    AudioMana_Sound::Sound_System_Click();
    PopWindowMediator::GetBukiSlotKakuninWindowClass().Open(item);
}

void BukiKyoukaLayer::BUTTON_Close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
    Delete();
}
