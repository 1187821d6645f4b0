// The fixture for the hero's screen: the real game just after its first game over. The shoes are worn in the
// first of four open slots, and the item list starts with them, the cloak and the sword.
#pragma once

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "engine/core/strings.h"
#include "hero/hero_screen.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_store.h"
#include "support/game_test.h"

#include <algorithm>

class HeroScreenTest : public GameTest {
protected:
    static constexpr int kShoesEntry = 0;
    static constexpr int kCloakEntry = 1;
    static constexpr int kSwordEntry = 2;
    static constexpr int kFirstGivenEntry = 3;

    HeroScreenTest() { game.until("Status"); }

    static void give(int itemID, int units = 1, bool fromShop = false) {
        ItemDataMana::inst->haveItem.Puls1HaveItemData(itemID, units, fromShop);
    }
    static int owned(int itemID) { return ItemDataMana::inst->haveItem.GetCurrentHaveItemTimes(itemID); }
    // What the save file holds now.
    template <class T>
    static T onDisk(const std::string& key) {
        return QVRStashMana(DataVIro38::kPath).Load<T>(key);
    }

    static bool shows(std::string_view text) {
        return std::ranges::any_of(drive::View::take().labels, [text](const drive::SeenLabel& label) {
            return label.text.find(text) != std::string::npos;
        });
    }

    void press(std::string_view button, std::string_view leadsTo) {
        game.click(button);
        game.until(leadsTo, 5);
    }
    static std::string cell(int id) { return "Cell" + engine::toText(id); }
    static bool canTouch(std::string_view name) {
        const drive::View view = drive::View::take();
        return view.button(name) && view.button(name)->reachable;
    }
    // Drags the equipment list towards its top, and then towards its end, until the slot can be tapped.
    void reachSlot(int slot) {
        const std::string name = cell(slot);
        for (const float finger : {0.08f, -0.08f}) {
            for (int drags = 0; drags < 20 && !canTouch(name); ++drags)
                game.drag({0.5f, 0.68f}, {0.5f, 0.68f + finger}, 0.3);
        }
    }
    // From the status to the list of items for a slot.
    void chooseFor(int slot) {
        reachSlot(slot);
        press(cell(slot), "ItemDetail");
        press("Confirm", "ItemList");
    }
    void equip(int slot, int entry) {
        const bool replaces = DataVI38W::GetEquipItem(slot) != nullptr;
        chooseFor(slot);
        press(cell(entry), replaces ? "ItemCompare" : "ItemDetail");
        press("Confirm", "StatusWindow");
    }

    drive::Session& game = startOnMap("first-loss");
};
