/*
 * Turns an item's kind and its Num values into changes of the stats. addItemStats splits the
 * TypeID into a band and a sub type; the band picks the helper, and the sub type often decides
 * what the second or third number means. Percentages mostly become shares on the way in, and
 * effects that must not stack go through keepLargest. Some values are only gathered here and take
 * effect later in applyGatheredItemValues, so these functions belong inside a recomputation that
 * began with a reset.
 */
#include "save/item_stats.h"

#include "data/items/item.h"
#include "data/items/item_ids.h"
#include "engine/core/math.h"
#include "save/battle_stats.h"

#include <algorithm>

namespace {

// The kind bands that ItemIDC does not name.
enum Band {
    // These are matched against the result of GetUType, so each has to equal the band that it
    // yields.
    CriticalSkillCharge = 2000,
    CriticalChance = 2500,
    CriticalDamage = 2600,
    ItemFinder = 3000,
    CoinFinder = 3100,
    AwakeningCharge = 7000,
    AwakeningRecovery = 7100,
    AwakeningAttack = 7200,
    AwakeningSwordSize = 7300,
    AwakeningDuration = 7700,
    AwakeningSkillCharge = 8000,
    Mixed = 13000,
    LargerSwordChance = 15000,
    OpeningInvincibility = 22000,
    SkillCharge = 22500,
};

constexpr float share(float percent) {
    return percent * 0.01f;
}

// Items of 10 and 15 leave 15, in whichever order they come. Both arguments must have the same
// type, so a count is converted before the call.
template <class T>
void keepLargest(T& stat, T value) {
    stat = std::max(stat, value);
}

void addMixed(BattleStats& stats, const ItemOne& item, int subType) {
    // The same field changes its unit with the sub type: a Num2 of 12 is 12 attack for sub type 0,
    // but a cooldown cut of 0.12 for 5. Other sub types add nothing.
    switch (subType) {
    case 0:
        stats.hpm += item.Num1;
        stats.atk += item.Num2;
        break;
    case 5:
        stats.hpm += item.Num1;
        stats.addSkillTime_s += share(item.Num2);
        break;
    case 10:
        stats.hpm += item.Num1;
        stats.addCoin_s += share(item.Num2);
        break;
    case 15:
        stats.atk += item.Num1;
        stats.critical_s += share(item.Num2);
        break;
    case 20:
        stats.atk += item.Num1;
        stats.addSkillTime_s += share(item.Num2);
        stats.critical_s += share(item.Num3);
        break;
    case 25:
        stats.addItem_s += share(item.Num1);
        stats.addCoin_s += share(item.Num2);
        break;
    }
}

// The second effect of foot and hand gear.
void addLimbExtra(BattleStats& stats, const ItemOne& item, int subType) {
    // The caller has already added Num1, so a sub type without a case here still keeps its main
    // effect.
    switch (subType) {
    case 1: stats.hpm += item.Num2; break;
    case 2: stats.atk += item.Num2; break;
    case 3: stats.addSkillTime_s += share(item.Num2); break;
    case 4: stats.addCoin_s += share(item.Num2); break;
    case 5: stats.def += item.Num2; break;
    }
}

void addCloak(BattleStats& stats, const ItemOne& item, int subType) {
    stats.hpm += item.Num1;
    stats.atk += item.Num2;
    // Hit points and attack come with every cloak; Num3 counts only for the sub types below.
    switch (subType) {
    case 3: stats.addSkillTime_s += share(item.Num3); break;
    case 15: stats.speed += item.Num3; break;
    case 16: stats.def += item.Num3; break;
    case 17: stats.addCoin_s += share(item.Num3); break;
    }
}

// Each grade of sword has the effects of the one below, and one more.
void addSword(BattleStats& stats, const ItemOne& item, int subType) {
    // Only gathered here. The sword's size grows when applyGatheredItemValues runs, and a sub type
    // without a case below gives nothing else.
    stats.ken_ookisa_ItemMax = item.Num1;
    switch (subType) {
    case 12: stats.addSkillTime_s += share(item.Num4); [[fallthrough]];
    case 7: stats.speed += item.Num3; [[fallthrough]];
    // Reads the upgrade share that SetKyoukaSeki has set: with 0.2, a Num2 of 50 adds 60 attack.
    case 5: stats.atk += (1 + stats.itemSordAddATKs) * item.Num2;
    }
}

void addAwakeningCharm(BattleStats& stats, const ItemOne& item, int band) {
    switch (band) {
    // Stays in percent, because applyGatheredItemValues subtracts it from 100. Charms of 20 and 30
    // leave 30, which turns 50 seconds into 35.
    case AwakeningCharge: keepLargest(stats.kakuseiHatudouTime100P_ItemNum_MaxOnly, item.Num1); break;
    case AwakeningRecovery:
        // The time and the count are compared separately, so they may come from different items.
        keepLargest(stats.kakusei_kaihukuTimeOnDamage_MaxOnly, item.Num1);
        keepLargest(stats.kakusei_kaihukuMaxTimesOnDamage_MaxOnly, engine::toInt(item.Num2));
        break;
    // Adds to the starting 1.01, so 30 percent makes 1.31.
    case AwakeningAttack: stats.kakusei_atk_s += share(item.Num1); break;
    case AwakeningSwordSize: stats.ken_ookisa_kakusei += item.Num1; break;
    case AwakeningDuration: keepLargest(stats.kakuseiZikan100P_ItemNum_MaxOnly, item.Num1); break;
    // Converted before the comparison, since the stat holds a share.
    case AwakeningSkillCharge: keepLargest(stats.addSkillTime_s_OnKakusei_MaxOnly, share(item.Num1)); break;
    }
}

void addCharm(BattleStats& stats, const ItemOne& item, int band) {
    switch (band) {
    case CriticalSkillCharge:
        // The amount by which waits are shortened adds up over the items, while the chance of it
        // keeps the largest.
        stats.skilTimeTansyukuFromCritikal_power += share(item.Num1);
        keepLargest(stats.skilTimeTansyukuFromCritikal_s_MaxOnly, share(item.Num2));
        break;
    case CriticalChance: stats.critical_s += share(item.Num1); break;
    case CriticalDamage: stats.criticalATK_s += share(item.Num1); break;
    case ItemFinder:
        stats.addItem_s += share(item.Num1);
        stats.speed += item.Num2;
        break;
    case CoinFinder: stats.addCoin_s += share(item.Num1); break;
    case LargerSwordChance:
        // Both stay in percent until BattleInit_NormalType rolls. Items with chance 20 and gain
        // 10, and chance 10 and gain 30, together act as chance 20 and gain 30.
        keepLargest(stats.kakurituKenOokisa.kakuritu, item.Num1);
        keepLargest(stats.kakurituKenOokisa.num, item.Num2);
        break;
    case OpeningInvincibility: keepLargest(stats.mutekiTime_first, item.Num1); break;
    case SkillCharge:
        stats.addSkillTime_s += share(item.Num1);
        stats.speed += item.Num2;
        stats.atk += item.Num3;
        break;
    // A band that has no case there either leaves the stats as they are.
    default: addAwakeningCharm(stats, item, band);
    }
}

} // namespace

void addItemStats(BattleStats& stats, const ItemOne& item) {
    const int band = ItemIDC::GetUType(item.TypeID);
    const int subType = ItemIDC::GetType2(item.TypeID);
    switch (band) {
    case ItemIDC::Type青石: stats.hpm += item.Num1; break;
    case ItemIDC::Type力石:
        stats.atk += item.Num1;
        // Num2 has an effect for sub type 1 alone.
        if (subType == 1) stats.hpm += item.Num2;
        break;
    case ItemIDC::Type足:
        stats.speed += item.Num1;
        addLimbExtra(stats, item, subType);
        break;
    case ItemIDC::Type手:
        stats.enemy_huttobasu += item.Num1;
        addLimbExtra(stats, item, subType);
        break;
    case ItemIDC::Typeマント: addCloak(stats, item, subType); break;
    case ItemIDC::Type剣: addSword(stats, item, subType); break;
    case Mixed: addMixed(stats, item, subType); break;
    default: addCharm(stats, item, band);
    }
}

void GameDataMana::setFromItemData(const ItemOne& item) {
    // The object is passed as its BattleStats base, so the item code can reach nothing but the
    // stats.
    addItemStats(*this, item);
}
