/*
 * Maps a box level to the saved counter of its points, and reads, spends and adds points through
 * that counter. Each of these goes through `GetType`, so a level out of range ends up on the
 * counter of level 4. A node's guaranteed drop passes straight to and from the saved state.
 */
#include "hero/upgrades/box_points.h"

#include "engine/core/log.h"

namespace ItemKakuteiBoxCostSkillMana {
namespace {

constexpr int kLowestBoxLevel = 4;
constexpr int kHighestBoxLevel = 10;
constexpr int kMostPoints = 50;
constexpr int kExchangeCost = 10;

} // namespace

DataVI38W::ItemEXPType GetType(int LV) {
    constexpr auto kLowest = DataVI38W::ItemEXPType::TakarabakoPoint4;
    if (LV < kLowestBoxLevel || LV > kHighestBoxLevel) {
        engine::log::info("宝箱LVエラー LV:" + std::to_string(LV));
        return kLowest;
    }
    // Relies on the counters of levels 4 to 10 being consecutive enumerators: level 7 is
    // `TakarabakoPoint4` plus 3.
    return static_cast<DataVI38W::ItemEXPType>(static_cast<int>(kLowest) + LV - kLowestBoxLevel);
}

int GetCurrentTakarabakoPoint(int LV) {
    return DataVI38W::GetOtherItem(GetType(LV));
}

int MaxLimitTakarabakoPoint(int) {
    return kMostPoints;
}

int GetCost(int) {
    return kExchangeCost;
}

void UseTakarabakoPoint(int LV) {
    DataVI38W::UseOtherItem(GetType(LV), GetCost(LV));
}

void PlusTkarabakoPoint(int LV) {
    DataVI38W::PlusOtherItem(GetType(LV), 1);
}

int GetChangeItemKakuteiTakarabakoMapItemNum(int MapInfoUID) {
    return DataVI38W::GetItemKakuteiTkarabako(MapInfoUID);
}

void SetChangeItemKakuteiTakarabako(int MapInfoUID, int mapItemNum) {
    DataVI38W::SetItemKakuteiTkarabako(MapInfoUID, mapItemNum);
}

} // namespace ItemKakuteiBoxCostSkillMana
