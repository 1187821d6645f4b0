// Where a node stands on the map: its row, its column, and the position that the layout gives it.
#pragma once

#include <vector>

class MapInfoOne_OPD;

class MapInfoOne_MapIcoButton {
public:
    // The two layout passes, each over this node and everything after it in the same world.
    void SetIcoXYSaiki(float px, float py);
    void SetIcoXYSaiki2();

    // Takes `nxMax` and `nxW` from the row that it stands in.
    void SetNX(const std::vector<MapInfoOne_MapIcoButton*>& nxList);
    // The node's branch index among its predecessor's successors; 0 without a predecessor.
    int GetParentX() const;
    // Its row, from left to right. The node must be in a world.
    const std::vector<MapInfoOne_MapIcoButton*>& GetNXList() const;
    void Delete();

    MapInfoOne_OPD* main = nullptr;
    MapInfoOne_MapIcoButton* parentMap = nullptr;
    int nx = 0;      // column, from the left
    int ny = 0;      // row; 0 for the first node of a run
    float nxW = 0;   // the column from -1 to 1
    float nxMax = 0; // nodes in the row
    float cnx = 0;   // position in map units
    float cny = 0;   // position in rows
};
