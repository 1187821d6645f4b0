// The scenery behind a battle: one background is made as the battle is set up, and destroyed at its end.
#pragma once

#include "engine/scene/node.h"

#include <vector>

class EffectMapQVRParticleMana;

// The root of a background, which shows one of its variants.
class MapObjOne : public engine::Component {
public:
    // Shows that variant alone and returns it; null when there are none. One out of range shows the first.
    engine::Node* SetType(int t);
    // For trying a background out: shows the next variant, and says which one shows.
    void SplitButton();
    std::string DynamicLabel() const;

    std::vector<engine::Node*> splitObjList;

private:
    int type = 0;
};

// Makes backgrounds under its node.
class BattleMapList : public engine::Component {
public:
    static constexpr int kBackgrounds = 21;

    // A new background in the given variant, switched off; null when there is none of that id.
    engine::Node* GetMap(int StageMapObjID1, int StageMapObjID2);
    void BattleSceneEnd();

private:
    engine::Handle<MapObjOne> currentMap;
};

class BattleMapMana : public engine::Component {
public:
    // Shows a background and scatters the motes over it.
    void MapON(int StageMapObjID1, int StageMapObjID2);
    void BattleSceneEnd() { battleMapList->BattleSceneEnd(); }

    BattleMapList* battleMapList = nullptr;
    EffectMapQVRParticleMana* effectMapQVRParticleMana = nullptr;
};
