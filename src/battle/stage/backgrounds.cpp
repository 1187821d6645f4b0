/*
 * Keeps at most one battle background alive and chooses which of its variants shows. MapON asks
 * BattleMapList for a map, gets it back switched off with its variant already chosen, and switches
 * it on. The motes are then restarted with the same two ids, even when no map could be made.
 */
#include "battle/stage/backgrounds.h"

#include "battle/stage/stage_layout.h"
#include "combat/effects/motes.h"
#include "debug/debug_log.h"
#include "shell/util/log.h"

#include <algorithm>

using engine::Node;

Node* MapObjOne::SetType(int t) {
    if (splitObjList.empty()) return nullptr;
    for (Node* variant : splitObjList)
        variant->setActive(false);
    // A negative number becomes 0 silently, while one too high is logged: with three variants, 5
    // is logged and shows variant 0.
    type = std::max(t, 0);
    if (type >= std::ssize(splitObjList)) {
        QVRLog::Log(node().name() + " has no variant " + std::to_string(t));
        type = 0;
    }
    Node* shown = splitObjList[static_cast<std::size_t>(type)];
    shown->setActive(true);
    return shown;
}

void MapObjOne::SplitButton() {
    SetType(type + 1 < std::ssize(splitObjList) ? type + 1 : 0);
}

std::string MapObjOne::DynamicLabel() const {
    return "切り替え " + std::to_string(type) + " / " + std::to_string(std::ssize(splitObjList) - 1);
}

Node* BattleMapList::GetMap(int StageMapObjID1, int StageMapObjID2) {
    // The old background goes first, so a call that finds nothing for the new id leaves no scenery
    // at all.
    BattleSceneEnd();
    // The title's backdrop has id 21, so this bound keeps it out of battles.
    if (StageMapObjID1 >= kBackgrounds) return nullptr;
    currentMap = buildBackground(node(), StageMapObjID1);
    if (!currentMap) return nullptr;
    currentMap->SetType(StageMapObjID2);
    return &currentMap->node();
}

void BattleMapList::BattleSceneEnd() {
    if (currentMap) currentMap->node().destroy();
    currentMap = nullptr;
}

void BattleMapMana::MapON(int StageMapObjID1, int StageMapObjID2) {
    QDEBUG_LOG(ステージ背景(std::to_string(StageMapObjID1) + " " + std::to_string(StageMapObjID2)));
    if (Node* map = battleMapList->GetMap(StageMapObjID1, StageMapObjID2)) {
        map->setActive(true);
    } else {
        QVRLog::Log("未作成マップ:" + std::to_string(StageMapObjID1));
    }
    effectMapQVRParticleMana->mapInit_mapEnd();
    effectMapQVRParticleMana->StartMap(StageMapObjID1, StageMapObjID2);
}
