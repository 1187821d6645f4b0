/*
 * Carries a box slot from the pool through its set-up, its win draw and the fixing of its content,
 * and decides whether a clear bonus is paid. Set-up must come first, because it wipes the whole
 * slot, content and flags included. Fixing the content also settles the win, so a later win draw
 * leaves that slot alone.
 */
#include "data/rules/reward_slot.h"

#include "data/rules/rule_basis.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/loop/pools.h"

using engine::toText;
using ItemGraphicData::SlotRingType;

namespace {

PoolClassMana<GetBattleReward> poolList;

bool mayDropBoxes(const MapInfoOne_OPD& info) {
    // The counts match only if every play was a clear: 3 plays with 2 clears give no boxes.
    return info.clearTimes() == info.playTimes() && rules::gameOvers() > 0;
}

} // namespace

GetBattleReward& GetBattleReward::GetClassPool() {
    return poolList.getOrMake();
}

void GetBattleReward::PoolAllReset() {
    poolList.AllReset();
}

GetBattleReward& GetBattleReward::Init(int slotNumber, int boxLV, float chance, float shownChance,
                                       float itemChance, const MapInfoOne_OPD& info) {
    *this = {.mapItemNum = slotNumber, .TreasureBoxLV = boxLV, .itemKakuritu_s = itemChance};
    if (!mayDropBoxes(info)) return *this;
    displayKakuritu_s = shownChance;
    // The shown chance is already set, so a box taken earlier still displays it while its real
    // chance stays 0.
    if (!DataVI38W::IsGetMapItemNum(info.MapInfoUID(), mapItemNum)) kakuritu_s = chance;
    return *this;
}

void GetBattleReward::KakurituCheck(const MapInfoOne_OPD& info) {
    if (isKakurituCheck) return;
    // Drawn before the other conditions are looked at, so that they cannot skip the draw. The flag
    // tested above is not set here, so a second call draws again and replaces the result.
    const bool drawn = QVRRandom::chance(kakuritu_s);
    isKakutokuOK = drawn && mayDropBoxes(info) && !isForceItemDisabled;
}

bool GetBattleReward::IsItemKakurituTrue(int MapInfoUID) const {
    // The slot number is part of the seed, which sets the slots of one node apart. The section is
    // held in a variable so that it lasts through the draw below.
    const auto section =
        MapSelectMediator::GetInfo(MapInfoUID)->RandInRandOKFixStart(mapItemNum + rules::kItemOrSkillSeed);
    return QVRRandom::chance(itemKakuritu_s);
}

bool GetBattleReward::IsKakutei() const {
    return kakuteiCrystal > 0 || kakuteiItem || kakuteiSlotRing != SlotRingType::None;
}

const engine::Sprite* GetBattleReward::GetSP() const {
    return ItemGraphicData::GetBoxSprite(ItemGraphicData::GetBoxType(TreasureBoxLV));
}

GetBattleReward& GetBattleReward::ChangeItem(const ItemOne* item, int enemyType) {
    // Must come before the item is stored, since this call clears `kakuteiItem` along with the
    // other content.
    ChangeItem(SlotRingType::None, enemyType);
    kakuteiItem = item;
    return *this;
}

GetBattleReward& GetBattleReward::ChangeItem(SlotRingType ring, int enemyType) {
    kakuteiCrystal = 0;
    kakuteiItem = nullptr;
    kakuteiSlotRing = ring;
    isKakutokuOK = true;
    // Keeps KakurituCheck from overwriting the win with a draw.
    isKakurituCheck = true;
    if (enemyType >= 0) requireEneType = enemyType;
    return *this;
}

std::string GetBattleReward::ToString() const {
    return "[MapItemNum:" + toText(mapItemNum) + " BoxLV:" + toText(TreasureBoxLV) +
           " 確率:" + toText(kakuritu_s) + " 一部追加なし確率表示:" + toText(displayKakuritu_s) + ']';
}

bool GetBattleOtherBonus::IsFastBonusRealGet(const MapInfoOne_OPD& info) const {
    if (coin > 0 || crystal > 0 || brokenSlot > 0 || Skill_LV > 0) return true;
    const MapInfoOne_OPD* deepest = MapSelectMediator::GetMaxNY();
    // The row must be strictly deeper: if the deepest is 12, a node on row 12 pays nothing and one
    // on row 13 pays.
    return hp > 0 && (!deepest || deepest->mapIcoInfoData.ny < info.mapIcoInfoData.ny);
}

std::string GetBattleOtherBonus::ToString() const {
    const auto part = [](const char* label, int amount) { return amount > 0 ? label + toText(amount) : ""; };
    return std::string("BoxType:") + ItemGraphicData::boxTypeName(boxType) + ' ' + part("coin:", coin) +
           part("hp:", hp) + part("crystal:", crystal) + part("bslot:", brokenSlot) +
           part("SkillOrItem_LV:", Skill_LV);
}
