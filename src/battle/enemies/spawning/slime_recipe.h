// What the arena's slimes are like. Size and strength follow from the serial number alone, counted from 0;
// colour and quirks are drawn.
#pragma once

#include "engine/core/color.h"

class EnemyData_DatabaseOne;
class EnemyData_OnPlayerData;

namespace slimeRecipe {

// 0 to 2 are the small, middling and large slimes, and 3 to 8 ever larger giants.
int sizeOf(int serial);
// An index into the spawner's `colorList`.
int drawColorType(int serial);
// What a slime of that colour type is tinted with.
engine::Color tintOf(int colorType);
// The curve of the hit points over the level, which is a tenth of the serial.
float GetHPLV(int lv);

// `kind` is the one for its size.
EnemyData_OnPlayerData MakeAllOneEnemy(int createNumber, const EnemyData_DatabaseOne& kind, int colorType);

} // namespace slimeRecipe
