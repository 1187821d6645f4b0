/*
 * Works out a node's column position and branch index from the lists that hold it, its row and its
 * predecessor's successors.
 */
#include "map/route/node_place.h"

#include "map/route/group.h"
#include "map/route/node.h"
#include "map/route/world.h"

#include <algorithm>

void MapInfoOne_MapIcoButton::SetNX(const std::vector<MapInfoOne_MapIcoButton*>& nxList) {
    nxMax = static_cast<float>(nxList.size());
    // Three nodes get -1, 0 and 1; a lone node gets 0, which avoids dividing by zero.
    nxW = nxMax < 2 ? 0 : 2 * static_cast<float>(nx) / (nxMax - 1) - 1;
}

int MapInfoOne_MapIcoButton::GetParentX() const {
    if (!main || !main->parentMap) return 0;
    const auto& siblings = main->parentMap->nextMap;
    return static_cast<int>(std::ranges::find(siblings, main) - siblings.begin());
}

const std::vector<MapInfoOne_MapIcoButton*>& MapInfoOne_MapIcoButton::GetNXList() const {
    return main->groupOPD->worldType->mapSideNxDict[ny];
}

void MapInfoOne_MapIcoButton::Delete() {
    main = nullptr;
    parentMap = nullptr;
}
