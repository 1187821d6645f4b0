/*
 * Gives the level overlay an empty Disabled and a builder that attaches the component without
 * callbacks.
 */
#include "hero/items/item_window.h"
#include "town/collection/item_levels.h"

void ItemZukanSyousaiWindow_OverlapItemPopWindow::Disabled() {}
ItemZukanSyousaiWindow_OverlapItemPopWindow& buildItemLevels(ItemPopWindow& window) {
    return window.node().add<ItemZukanSyousaiWindow_OverlapItemPopWindow>();
}
