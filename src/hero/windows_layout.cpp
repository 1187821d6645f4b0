/*
 * Builds the hero windows on one shared canvas and stores a pointer to each in PopWindowMana,
 * where other code finds them. The order of the calls is also the order in which the windows cover
 * each other, so a new one belongs where it covers just what it should.
 */
#include "hero/windows_layout.h"

#include "hero/accessories/accessory_screen.h"
#include "hero/accessories/making.h"
#include "hero/accessories/slot_windows.h"
#include "hero/carry_over/carry_over_window.h"
#include "hero/items/compare_window.h"
#include "hero/items/item_window.h"
#include "hero/skills/chooser_window.h"
#include "hero/skills/new_skill_window.h"
#include "shell/windows/pop_windows.h"
#include "theme/canvas.h"
#include "theme/layers.h"

// From back to front: the item and compare windows open over any of the others.
void buildHeroWindows(engine::Node& scene) {
    engine::Node& layer = theme::canvas(scene, "HeroWindows", theme::order::kSharedWindows);
    PopWindowMana& windows = *PopWindowMana::inst;

    windows.startSkillBunusWindow = &buildCarryOverWindow(layer);
    windows._BukiKyoukaLayer = &buildAccessoryScreen(layer);
    windows._BukiSlotKakuninWindow = &buildWeaponSlotsWindow(layer);
    windows._BukiKyoukaAkuseSelectWindow = &buildAccessoryKindWindow(layer);
    windows._BukiSlotCahngeWindow = &buildAccessoryWindow(layer);

    windows._CurrentSkillSelectWindow = &buildChooserWindow(layer);
    windows.skillChangeWindow = &buildNewSkillWindow(layer);

    // These two stay last: a window built after them would be drawn over them.
    windows.itemPopWindow = &buildItemWindow(layer);
    windows.itemHikakuPopWindow = &buildCompareWindow(layer);
}
