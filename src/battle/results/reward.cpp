/*
 * Turns bonuses and the fixed contents of boxes into the single-content rewards that the result
 * window shows. The kinds are tried in a fixed order and the first one present wins, which keeps a
 * reward to one kind.
 */
#include "battle/results/reward.h"

#include "shell/util/log.h"

using ItemGraphicData::BoxType;
using ItemGraphicData::SlotRingType;

namespace {

GetKakuteiReward withContentOf(const GetBattleOtherBonus& bonus, GetKakuteiReward reward) {
    reward.boxType = bonus.boxType;
    // A bonus with 50 coins and 3 hit points gives only the coins.
    if (bonus.coin > 0) {
        reward.coin = bonus.coin;
    } else if (bonus.hp > 0) {
        reward.hp = bonus.hp;
    } else if (bonus.crystal > 0) {
        reward.crystal = bonus.crystal;
    } else if (bonus.brokenSlot > 0) {
        reward.slot = SlotRingType::壊れかけリング;
    } else {
        // After the log the reward is still returned, with its box and its origin but no content.
        QVRLog::LogError(bonus.Skill_LV > 0 ? "スキルorアイテムはこの関数では対応できない"
                                            : "原因不明のエラー");
    }
    return reward;
}

} // namespace

GetKakuteiReward GetKakuteiReward::NewGetFirstBonus(const GetBattleOtherBonus& bonus) {
    return withContentOf(bonus, {.isFirstBonus = true});
}

GetKakuteiReward GetKakuteiReward::NewGetOtherBonus(const GetBattleOtherBonus& bonus) {
    return withContentOf(bonus, {.isOtherBonus = true});
}

void GetKakuteiReward::SetRewardFromGetKakuteiBattle(BoxType box, const ItemOne* content) {
    boxType = box;
    item = content;
}

void GetKakuteiReward::SetRewardFromGetKakuteiBattle(BoxType box, bool firstBonus,
                                                     const GetBattleReward& getBaRe) {
    boxType = box;
    isFirstBonus = firstBonus;
    // A positive kakuteiCrystal counts as one crystal, whatever its size, and hides a ring or an
    // item beside it.
    if (getBaRe.kakuteiCrystal > 0) {
        crystal = 1;
    } else if (getBaRe.kakuteiSlotRing != SlotRingType::None) {
        slot = getBaRe.kakuteiSlotRing;
    } else if (getBaRe.kakuteiItem) {
        item = getBaRe.kakuteiItem;
    }
}
