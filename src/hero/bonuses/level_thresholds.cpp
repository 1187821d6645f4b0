/*
 * Answers questions about thresholds from their place in LvList, which must stay sorted, with the
 * auto-attack first and the gold crystal fourth.
 */
#include "hero/bonuses/level_thresholds.h"

#include "save/player_state.h"

#include <algorithm>

namespace MaxLVBunusMana {

int GetZidouKougekilLV() {
    return LvList[0];
}

int GetGoldCrystalLV() {
    return LvList[3];
}

int GetNextLV(int level) {
    // Strictly above: 9 gives 10, but 10 gives 16.
    const auto next = std::ranges::upper_bound(LvList, level);
    return next == LvList.end() ? LvList.front() : *next;
}

void BattleStartData_NormalBattleType() {
    parentBestLV = DataVI38W::AllBestLV();
}

} // namespace MaxLVBunusMana
