/*
 * Writes the description of a stage as one rich text string. describeStage() joins the level line,
 * the enemy lines and the bonus lines. Each line after the first brings its own leading break, so
 * the parts need no separators and a line left out leaves no gap. The numbers come from the map
 * node and the composed battle, with the base value first and what the run adds behind it.
 */
#include "town/preview/stage_text.h"

#include "data/enemies/battle_data.h"
#include "data/localize.h"
#include "data/rules/reward_rules.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"

using engine::toText;
using StrC::RT_Size;

namespace {

constexpr int kCountNoteSize = 90;
constexpr int kBonusSize = 80;

// What the run's rising battle level adds to a number.
std::string addition(int added, int size) {
    return added == 0 ? "" : RT_Size(QVRColor::Red("+" + toText(added)), size);
}

// The share is a fraction: 0.25 is written as 25, without decimals.
std::string withPercent(std::string_view key, float share) {
    return L::Main(key, engine::toFixedText(share * 100, 0));
}

// A base of 10 and a battle level of 13 read as 10 +3. A battle level below the base counts as no
// addition.
std::string levelLine(const MapInfoOne_OPD& info) {
    const int base = info.GetMapBaseLV();
    return RT_Size(L::Main("LV") + " " + toText(base), 140) +
           addition(std::max(info.GetMapBattleLV() - base, 0), 118);
}

std::string enemyLines(const BattleData_OnPlayerData& battle) {
    // A bonus that removes enemies is negative and already part of the base count. With a count of
    // 8 and a bonus of -2, the line says 10 and then -2.
    const int byBonus = battle.MapEachBunus_NormalEnemyTimes;
    std::string text = "\n" + L::Main("敵数") + " : " +
                       toText(battle.Info_NormalAndWave_BaseLVTimes() - byBonus) +
                       addition(battle.Info_NormalAndWave_BattleLVAddTimes(), kCountNoteSize);
    if (byBonus < 0) text += RT_Size(QVRColor::KakurituMapBonus(toText(byBonus)), kCountNoteSize);
    if (battle.Info_Last_SumTimes() != 0) {
        text += "\n" + L::Main("BOSS") + " : " + toText(battle.Info_Last_BaseLVTimes()) +
                addition(battle.Info_Last_BattleLVAddTimes(), kCountNoteSize);
    }
    return text;
}

std::string bonusLines(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& battle) {
    std::string text;
    const auto add = [&text](const std::string& bonus, const std::string& prefix = "") {
        text += "\n" + RT_Size(prefix + L::Main("ボーナス") + " : " + bonus, kBonusSize);
    };
    // The skill and boss lines leave their size open: the break between them is drawn at that size.
    const auto addOpen = [&text](const std::string& bonus, const std::string& prefix = "") {
        text += "\n<size=" + toText(kBonusSize) + "%>" + prefix + L::Main("ボーナス") + " : " + bonus;
    };
    const MRS_Map_DatabaseOne& stage = *info.mapDO;
    if (stage.Coin_s > 0) add(QVRColor::BaseMapBonus(withPercent("MEコイン増", stage.Coin_s)));
    if (stage.Item_s > 0) add(QVRColor::BaseMapBonus(withPercent("MEアイテム確率増", stage.Item_s)));
    for (const auto bonus : battle.mapEachBunusList)
        add(QVRColor::KakurituMapBonus(GameConst_Stage::GetMapEachBunusStr(bonus)));
    // The lines with an open size come last, because the tag also covers whatever follows it.
    if (GameConst_Item::IsSkillKakutei(info)) addOpen(QVRColor::BossEtcMapBonus(L::Main("スキル確定")));
    if (battle.Info_Last_SumTimes() != 0) {
        // Reckoned from the base level, so a risen battle level does not change this figure.
        const float coins = GameConst_Item::GetBossCoinBonus(static_cast<float>(info.GetMapBaseLV()));
        addOpen(QVRColor::BossEtcMapBonus(withPercent("MEコイン増", coins)), L::Main("BOSS") + " ");
    }
    return text;
}

} // namespace

std::string describeStage(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& battle) {
    return levelLine(info) + enemyLines(battle) + bonusLines(info, battle);
}
