/*
 * Builds the hero's screen and wires its parts together. The status and the windows' canvas hang
 * under the screen's root and go inactive with it, while the owned-item list and the guide hang
 * directly under the scene. The status is built first, because later steps store pointers in it.
 */
#include "hero/bonuses/level_bonus_window.h"
#include "hero/guide/equip_guide.h"
#include "hero/hero_screen.h"
#include "hero/hub/bonus_hub.h"
#include "hero/inventory/absorb_window.h"
#include "hero/inventory/equip_flow.h"
#include "hero/inventory/item_list.h"
#include "hero/status/status_window.h"
#include "map/screen/menus.h"
#include "shell/widgets/button.h"
#include "theme/canvas.h"
#include "theme/layers.h"

namespace {

// Above the status and the hero's picture in it, and below the shared windows.
constexpr int kWindowsOrder = theme::order::kHeroScreen + 100;
// Above the + 100 of the hero windows, so the list covers them too.
constexpr int kItemListOrder = theme::order::kHeroScreen + 500;

} // namespace

HeroEditMana& buildHeroScreen(engine::Node& scene, MapSelectUIMana& mapMenus) {
    engine::Node& root = addScreenRoot(scene, "hero");
    auto& screen = root.add<HeroEditMana>();
    screen.statMana = &buildStatusWindow(theme::canvas(root, "HeroStatus", theme::order::kHeroScreen));
    screen.windows = &theme::canvas(root, "HeroWindows", kWindowsOrder);
    screen.statMana->_StatBonusWindow = &buildBonusHub(*screen.windows);
    screen.layerUI_ItemKyusyu = &buildAbsorbWindow(*screen.windows);
    screen.layerUI_MaxLVBunus = &buildLevelBonusWindow(*screen.windows);

    // Outside the screen's root, since a town opens the list too.
    screen.layerUIItemList = &buildItemList(theme::canvas(scene, "OwnedItems", kItemListOrder));
    screen.layerUIItemList->listONOFF_WhenOpen_RTF = {&screen.statMana->node()};
    // The absorb window and the equip flow work on the one shared list, so it has to be built
    // before these lines.
    screen.layerUI_ItemKyusyu->layerUIItemList = screen.layerUIItemList;
    screen.itemSoubiSyori = &root.add<ItemSoubiSyori>();
    screen.itemSoubiSyori->layerUIItemList = screen.layerUIItemList;

    ButtonW& statusButton = *mapMenus.ButtonW_LabelGTXW_StatButton;
    // The handler holds the screen by reference, so the button must not be pressed once the screen
    // is destroyed.
    statusButton.onClick = [&screen] { screen.BUTTON_HeroStatOpen(); };
    buildEquipGuide(scene, statusButton);
    return screen;
}
