/*
 * Gives the town hub an empty open and a builder that only adds and registers it.
 */
#include "shell/windows/pop_windows.h"
#include "town/hub/town_hub.h"

void LayerUI_Town::open(MapInfoOne_OPD&) {}
LayerUI_Town& buildTownHub(engine::Node& layer) {
    return *(PopWindowMana::inst->layerUI_Town = &layer.addChild("Town").add<LayerUI_Town>());
}
