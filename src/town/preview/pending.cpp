/*
 * Starts the stage at once when the preview is asked to open, and registers a window without any
 * layout.
 */
#include "map/map_facade.h"
#include "shell/windows/pop_windows.h"
#include "town/preview/stage_preview.h"

engine::Task<> MapKakuninWindow::open(int MapInfoUID) {
    MapSelectMediator::MapStart(MapInfoUID);
    co_return;
}
MapKakuninWindow& buildStagePreview(engine::Node& layer) {
    return *(PopWindowMana::inst->mapKakuninWindow = &layer.addChild("StagePreview").add<MapKakuninWindow>());
}
