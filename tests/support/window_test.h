// The fixture for the windows of the real game, which starts on the map with some progress made.
#pragma once

#include "data/items/item_catalog.h"
#include "drive/game_state.h"
#include "engine/scene/node.h"
#include "support/game_test.h"
#include "support/screen_text.h"

#include <algorithm>

class ItemWindowTest : public GameTest {
protected:
    void SetUp() override { game = &startOnMap("second-run"); }

    // The skill of that rarity which stands at `index` among them.
    static const ItemOne* skill(int rarity, int index = 0) {
        for (const ItemOne* candidate : ItemDataMana::inst->GetAllSkillList()) {
            if (candidate->BLV == rarity && index-- == 0) return candidate;
        }
        throw drive::Failure("there is no such skill");
    }
    static const ItemOne* gear() { return ItemDataMana::inst->GetAllItemList().front(); }
    static double coins() { return drive::GameState::read().coins; }

    // Empty when no window is open.
    static std::string frontWindow() {
        const drive::View view = drive::View::take();
        return view.windows.empty() ? "" : view.windows.front()->name();
    }
    // Waits for the button and taps it.
    void press(std::string_view name) {
        game->until(frontWindow());
        game->until(name);
        game->click(name);
    }

    drive::Session* game = nullptr;
};
