// The changes from one screen to the next.
#pragma once

enum class BattleEndType;

namespace SceneTransitonMana {

// From the title to the map, or with `onDirectBattle` straight into the first battle.
void TitleScene_MapSelectScene(bool onDirectBattle);
// From the map into the battle on a node, or in the arena that one of TConst's ids names.
void MapSelectScene_BattleScene(int MapInfoUID);
// From a battle back to the map, which stages this change itself.
void BattleScene_MapSelectScene_Start(BattleEndType t);

} // namespace SceneTransitonMana
