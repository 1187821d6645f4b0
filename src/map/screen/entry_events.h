// What happens on each way of entering the map screen, and the lock that keeps the map still meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "map/start_type.h"

#include <vector>

class MapSelectGameOverMana;
class MapSelectUIMana;

class MapSelectAllEventMana : public engine::Component {
public:
    // The type of the screen's own lock. All other types share a second one.
    static constexpr int kOwnLock = 0;

    static inline MapSelectAllEventMana* inst = nullptr;
    ~MapSelectAllEventMana() override { inst = nullptr; }
    void init() { inst = this; }

    // Whether the map may be operated: neither lock is held, nothing covers it and the run is not lost.
    bool IsMSMC_OK() const;
    void SetAvailableMSMSC_False(int type) { isAvailable(type) = false; }
    void SetAvailableMSMSC_True(int type) { isAvailable(type) = true; }
    void SetNoOpenCheckMSMSC(engine::Node& cover);

    // Locks the map and starts the entry's wipe, drawing and music.
    void MapSelectSceneStart(MapSelectSceneStartType startType);
    // The icons are drawn; and the map has come to rest too. `isInit` marks a world being shown at once
    // rather than an entry.
    void EndIcoDrawAnime_NotYetIcoScale(bool isInit, MapSelectSceneStartType startType) const;
    void EndIcoDrawAnime(bool isInit, MapSelectSceneStartType startType);

    MapSelectUIMana* mapSelectUIMana = nullptr;
    MapSelectGameOverMana* mapSelectGameOverMana = nullptr;

private:
    bool& isAvailable(int type) {
        return type == kOwnLock ? IsAvailableMapSelectMainScreenControl
                                : IsAvailableMapSelectMainScreenControl2;
    }
    void MapSelectSceneStartAllAnimeEnd(MapSelectSceneStartType startType);

    bool IsAvailableMapSelectMainScreenControl = true;
    bool IsAvailableMapSelectMainScreenControl2 = true;
    std::vector<engine::Handle<engine::Node>> openIsNoMSMCList;
};
