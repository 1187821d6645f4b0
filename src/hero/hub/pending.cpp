/*
 * Adds a bare node with the hub component, whose Open does nothing.
 */
#include "hero/hub/bonus_hub.h"

void StatBonusWindow::Open() {}
StatBonusWindow& buildBonusHub(engine::Node& layer) {
    return layer.addChild("BonusHub").add<StatBonusWindow>();
}
