// The fixture for tests that need a route map and its battles: a new run over a small world, with no screen.
// Node 0 has a fixed enemy group, node 1 a random one with a wave, and node 2, like the last node of every
// later group, random last bosses too.
#pragma once

#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_catalog.h"
#include "map/route/route_map.h"
#include "map/route/stage_catalog.h"
#include "support/save_test.h"

class RouteTest : public SaveTest {
protected:
    static constexpr int kPlaces = 8; // groups 4000 and up, each a candidate for normal and hard branches

    void SetUp() override;

    // Override it to change or add groups.
    virtual DO_Excel_RootMapGroup groupTable() const;
    // Override it for another world altogether.
    virtual void loadWorld();

    // Saves, and builds the map anew from the files.
    void restartMap();
    // Starts a battle on the node and wins it.
    static void win(int id);
    // Wins the node and the rest of its group, and gives the first node of the ordinary branch after it.
    static int winGroup(int id);

    static MapInfoOne_OPD& node(int id) { return *MapRootSystemMana::inst->tool.GetMapAllList().at(id); }
    static MapRootSystemMana& map() { return *MapRootSystemMana::inst; }

    BattleDataMana enemyGroups;
    EnemyDataMana enemies;
    MapRootSystemDataMana stages;

private:
    void openMap();
};
