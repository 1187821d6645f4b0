/*
 * Remembers one slot and one item, shows the item in a window, and acts on the button there. An
 * occupied slot gets the comparison, an empty one the plain item window; both receive the same two
 * callbacks, SoubiFunc to equip and ErrorFunc to refuse.
 */
#include "hero/inventory/equip_flow.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "hero/hero_screen.h"
#include "hero/inventory/item_list.h"
#include "hero/items/compare_window.h"
#include "hero/items/item_window.h"
#include "map/map_facade.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/log.h"
#include "shell/windows/pop_windows.h"

void ItemSoubiSyori::ItemSyousaiOnSoubi(int slotID, int itemID) {
    QVRLog::Log("アイテム詳細OPEN:設定する装備スロットと選択したアイテム");
    ItemDataMana::inst->haveItem.NewItemOpen(itemID);
    // Both are set before isRefused runs below, and the callbacks read them when the button is
    // pressed, so a later call replaces the pending choice.
    settingSoubiSlotID = slotID;
    currentItemID = itemID;

    const ItemOne* item = ItemDataMana::GetItem(itemID);
    const auto equip = [this] { SoubiFunc(); };
    const auto refusal = [this] { ErrorFunc(); };
    if (const ItemOne* worn = DataVI38W::GetEquipItem(slotID)) {
        PopWindowMediator::GetItemHikakuWindowClass().Open_ItemChange(item, worn, equip, isRefused(),
                                                                      refusal);
    } else {
        PopWindowMediator::GetItemWindowClass().Open_Soubi(item, equip, isRefused(), refusal);
    }
}

bool ItemSoubiSyori::isRefused() const {
    return !ItemDataMana::inst->IsEquipOKItemSeigen(currentItemID, settingSoubiSlotID);
}

void ItemSoubiSyori::ErrorFunc() const {
    AudioMana_Sound::Sound_System_Click();
    if (!isRefused()) return;
    const std::string kind = ItemOne::Seigen1UtypeStr(ItemDataMana::GetItem(currentItemID)->TypeID);
    PopWindowMediator::StartSimpleMesage(L::Main("複数装備不可のアイテムです", kind));
}

void ItemSoubiSyori::SoubiFunc() const {
    DataVI38W::SetEquipItem(settingSoubiSlotID, currentItemID);
    // Runs after the slot is filled and is told which slot that is: a single unit worn elsewhere
    // leaves its former slot and stays in the new one.
    DataVI38W::ItemEquipAutoRemove(currentItemID, settingSoubiSlotID);
    MapSelectMediator::NewItemIcoCheck();
    HeroEditMediator::ShowChangedStats();
    layerUIItemList->Close();
    AudioMana_Sound::Sound_System_Soubi();
}
