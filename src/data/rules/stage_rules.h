// What sets one node's battle apart from another of the same stage: its bonuses and the sword's place.
#pragma once

#include <string>
#include <vector>

class MapInfoOne_OPD;

namespace GameConst_Stage {

// More coins; less enemy HP; less enemy attack; fewer enemies; a better item chance. P is percent.
enum class MapEachBunus {
    コイン40P増,
    コイン30P増,
    コイン20P増,
    敵のHP30P減,
    敵のHP20P減,
    敵のATK35P減,
    敵のATK30P減,
    敵のATK25P減,
    敵数30P減,
    敵数20P減,
    敵数10P減,
    アイテム確率10P増,
};

// Draws a node's bonuses, at most two. The caller opens the node's seeded section.
std::vector<MapEachBunus> GetMapEachBonusList(const MapInfoOne_OPD& info);
// The localised text of a bonus.
std::string GetMapEachBunusStr(MapEachBunus t);

// Where the guarded sword stands, from the enemy group's position: on levels 4 to 7 further from the middle.
float MapLV_MapSordPos(const MapInfoOne_OPD& info, float baseDataMapSordPos);

} // namespace GameConst_Stage
