// Where the nodes stand. The first pass spreads each node's successors over it, with a zigzag so that the
// route does not look ruled; the second evens out siblings and leans the outer nodes toward their branches.
#include "map/icons/node_icon.h"
#include "map/route/group.h"
#include "map/route/node.h"

#include <algorithm>

namespace {

using Place = MapInfoOne_MapIcoButton;

// A town stands to the left of its predecessor, and nearer than a whole row.
constexpr float kTownAside = 110;
constexpr float kTownNearer = 0.28f;
constexpr float kRoomAfterTown = 152;
constexpr float kLoneNodeAside = 40;
constexpr float kOuterNodeRoom = 220;

bool isOdd(int row) {
    return row % 2 != 0;
}

float spacingOf(int row) {
    if (row % 17 == 0) return 235;
    if (row % 6 == 0) return 250;
    return isOdd(row) ? 190 : 220;
}

// How far the outer columns are pushed apart.
float spreadOf(int row) {
    if (!isOdd(row) || row % 7 == 0) return 40;
    return row % 5 == 0 ? 80 : 0;
}

float zigzagAfter(int row) {
    if (row % 8 == 0) return -60;
    return isOdd(row) ? 80 : -90;
}

// What lies behind a warp is laid out with its own world.
std::vector<Place*> successorsOf(const Place& place) {
    std::vector<Place*> found;
    for (MapInfoOne_OPD* next : place.main->nextMap)
        if (next->groupOPD->worldType == place.main->groupOPD->worldType)
            found.push_back(&next->mapIcoInfoData);
    return found;
}

float widerThanRowBefore(const Place& place) {
    return place.parentMap ? place.nxMax - place.parentMap->nxMax : 0;
}

// Moves a row that has grown to the left, most of all its first node.
float wideningShift(const Place& place) {
    const float own = widerThanRowBefore(place);
    if (own < 1) return 0;
    if (place.nx == 0) return -(45 * own + 15);
    const float leftmost = widerThanRowBefore(*place.GetNXList().front());
    return leftmost < 1 ? 0 : -22.5f * leftmost + 7.5f;
}

float clearOfLeftNeighbour(const Place& place, float x, float spacing) {
    if (place.nx == 0) return x;
    if (place.GetParentX() >= 1 && place.main->parentMap->nextMap.front()->isTown)
        x -= 100 * static_cast<float>(place.nx);
    const Place& neighbour = *place.GetNXList()[place.nx - 1];
    if (neighbour.main->isTown) return std::max(x, neighbour.cnx + kRoomAfterTown);
    return std::max(x, neighbour.cnx + (place.main->isTown ? spacing * 0.8f : spacing));
}

void keepLoneNodeNear(Place& place) {
    if (place.nxMax != 1 || !place.parentMap) return;
    const float before = place.parentMap->cnx;
    place.cnx = place.cnx > before + kLoneNodeAside ? before + kLoneNodeAside
                                                    : std::min(place.cnx, before - kLoneNodeAside);
}

// False unless the node is an inner one of three or four siblings.
bool standBetweenSiblings(Place& place) {
    if (!place.parentMap) return false;
    const auto& siblings = place.main->parentMap->nextMap;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int branch = place.GetParentX();
    if (last > 3 || branch == 0 || branch == last) return false;
    place.cnx = engine::lerp(siblings.front()->mapIcoInfoData.cnx, siblings.back()->mapIcoInfoData.cnx,
                             static_cast<float>(branch) / static_cast<float>(last));
    return true;
}

void leanOutward(Place& place, const std::vector<Place*>& successors) {
    const auto& row = place.GetNXList();
    if (successors.empty() || row.size() < 2) return;
    const float pull = successors.size() == 1 ? 0.5f : successors.size() == 2 ? 0.6f : 0.7f;
    if (&place == row.front()) {
        const float bound = std::min(place.parentMap->cnx, row[1]->cnx - kOuterNodeRoom);
        place.cnx = std::min(bound, engine::lerp(bound, successors.back()->cnx, pull));
    } else if (&place == row.back()) {
        const float bound = std::max(place.parentMap->cnx, row[place.nx - 1]->cnx + kOuterNodeRoom);
        place.cnx = std::max(bound, engine::lerp(bound, successors.front()->cnx, pull));
    }
}

} // namespace

void MapInfoOne_MapIcoButton::SetIcoXYSaiki(float px, float py) {
    const float spacing = widerThanRowBefore(*this) >= 1 ? spacingOf(ny) * 0.5f + 100 : spacingOf(ny);
    px += wideningShift(*this) + nxW * spreadOf(ny);
    if (main->isTown && parentMap) {
        const float aside = parentMap->cnx - kTownAside;
        px = nx != 0 ? aside : px * 0.3f + aside * 0.7f;
        py -= kTownNearer;
    }
    cnx = clearOfLeftNeighbour(*this, px, spacing);
    cny = py;

    const std::vector<Place*> successors = successorsOf(*this);
    float x = cnx - spacing * static_cast<float>(std::ssize(successors) - 1) * 0.5f + zigzagAfter(ny);
    for (Place* next : successors) {
        next->SetIcoXYSaiki(x, cny + (isOdd(ny) ? 1.0f : 0.9f));
        x += spacing;
    }
}

void MapInfoOne_MapIcoButton::SetIcoXYSaiki2() {
    keepLoneNodeNear(*this);

    // The outer successors are final before the inner ones are put between them.
    const std::vector<Place*> successors = successorsOf(*this);
    if (!successors.empty()) successors.front()->SetIcoXYSaiki2();
    if (successors.size() > 1) successors.back()->SetIcoXYSaiki2();
    for (std::size_t i = 1; i + 1 < successors.size(); ++i)
        successors[i]->SetIcoXYSaiki2();

    if (!standBetweenSiblings(*this)) leanOutward(*this, successors);
    if (main->mapIco) main->mapIco->SetXY();
}
