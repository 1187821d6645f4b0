// Shows the icons of the current world. It draws their changes, at once or as a tour over the map, keeps
// only those near the screen switched on, and reports the end of each drawing to the screen's events.
#pragma once

#include "engine/core/math.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "map/start_type.h"
#include "shell/startup/explicit_init.h"

#include <array>
#include <span>
#include <vector>

class MapSelectIcoButtonOne;
class WorldTypeMapIcoObjList;
class XYScrollLayer;

class MapSelectIcoButtonMana : public InstInitExt {
public:
    static inline MapSelectIcoButtonMana* inst = nullptr;
    ~MapSelectIcoButtonMana() override { inst = nullptr; }
    void InstInit() override { inst = this; }

    // The first time only, gives the new screen a frame before the map is laid out on it.
    engine::Task<> GameInit();
    // Shows a world at once, centred on a node; with none of its own, on its best clear or else its first.
    void SetFieldType(WorldTypeMapIcoObjList& world, MapSelectSceneStartType startType, bool maskAnime,
                      int zahyouMapInfoUID);
    // Ends any zoom, and fits the scroll range to the icons.
    void SetLastScrollHani();
    // Draws what has changed since the screen was left, as suits this way of entering it.
    void IcoButtonFastDraw_ReDraw(MapSelectSceneStartType startType, float delayTime);

    // Whether a tour is running, during which the map cannot be dragged.
    bool isMapSelectIcoButtonAnimeing() const { return isTouring_; }

    void onFrame() override;

    XYScrollLayer* xyScrollLayer = nullptr;
    // The layer that is moved, the one above it that is zoomed, and the area in which the map shows.
    engine::Node* mapBlockLayerTF = nullptr;
    engine::Node* mapBlockLayerCanvasScaleTF = nullptr;
    engine::Node* field = nullptr;

private:
    std::span<MapSelectIcoButtonOne* const> mapIcoButtonList() const;
    engine::Rect view() const;
    void FastDraw(bool isInit, MapSelectSceneStartType startType, bool maskAnime);
    void CheckScreenIN();
    void idle();

    // In tours.cpp.
    engine::Task<> ReDrawCoroutine(float delayTime, MapSelectSceneStartType startType);
    // Each gives whether it had anything to show.
    engine::Task<bool> reveal(MapSelectSceneStartType startType);
    engine::Task<bool> sweepBack();
    void UpdateCheckScreenInForGameOver();
    engine::Tween moveTo(const MapSelectIcoButtonOne& icon, float time, engine::Ease ease);
    void zoomTo(float scale, float time, engine::Ease ease);

    WorldTypeMapIcoObjList* world_ = nullptr;
    bool isInit = false;
    bool isTouring_ = false;
    std::vector<MapSelectIcoButtonOne*> screenInButtonList;
    float sinceScreenCheck_ = 0;
    // Seconds since each half of the visible icons took its idle step.
    std::array<float, 2> mapUptTime{0, 0.06f};
};
