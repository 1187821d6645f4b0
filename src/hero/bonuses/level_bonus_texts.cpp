/*
 * Turns a threshold into the words and the picture that the player sees. describe picks the bonus
 * by level and composes it from the small helpers above it, which put their size tags into the
 * list text and leave the announcement without them. pictureOf is a second switch over the same
 * levels, so a bonus that moves or changes its item has to be changed in both, and in LvList if
 * its level moves.
 */
#include "hero/bonuses/level_bonus_texts.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "hero/bonuses/level_thresholds.h"
#include "save/player_state.h"
#include "shell/util/rich_text.h"

using engine::toText;
using StrC::RT_Size;

namespace MaxLVBunusMana {
namespace {

constexpr int kGiftSize = 93;
constexpr int kEffectSize = 82;

// Empty where IsContryKanji2 holds, so that the "x5" of a count follows the item's name directly.
std::string space() {
    return L::IsContryKanji2() ? "" : " ";
}

std::string several(std::string_view item, int count) {
    return L::Item(item) + space() + "x" + toText(count);
}

std::string gain(const std::string& what) {
    return L::Main("LV突破ボーナス用「[0]」を獲得", what);
}

Description plain(const std::string& text) {
    return {text, text};
}

// The line break belongs to the gift, so in the list it lies inside the gift's size tag.
Description giftWithEffect(const std::string& what, const std::string& effect) {
    const std::string gift = gain(what) + "\n";
    return {gift + effect, RT_Size(gift, kGiftSize) + RT_Size(effect, kEffectSize)};
}

Description potions(int count) {
    return giftWithEffect(several("ポーション", count), L::Main("LM戦闘終了後に回復する"));
}

// The announcement names the effect alone. The list takes the sized text of potions(5) and adds a
// smaller third line about the first bonus.
Description firstPotions() {
    return {L::Main("LM戦闘終了後に回復する"), "<nobr>" + potions(5).listText + "\n" + RT_Size("\n", 31) +
                                                   RT_Size(L::Main("LM初回ボーナスで"), 71)};
}

Description firstFragments() {
    const std::string& effect = L::Main("LMスキルを引き継ぐ");
    return {effect, giftWithEffect(several("スキルの欠片", 100), effect).listText};
}

Description betterFirstSkill() {
    const std::string line = L::Main("ボーナス獲得スキルのLVが増加") + "\n";
    const std::string& where = L::Main("最初のステージ");
    return {line + where, line + RT_Size(where, kGiftSize)};
}

Description startLevel(int level) {
    return plain(L::Main("開始") + " " + L::Main("LV") + toText(level));
}

Description stones(int count) {
    return plain(gain(several("強化石", count)));
}

// The announcement puts the rate inside the sentence that gain builds, as a second line of what
// was won. The list closes that sentence after the stones and puts the rate below it, its own size
// nested in that of the whole.
Description stonesAndRate(int count) {
    const std::string stones = several("強化石", count);
    const std::string& rate = L::Main("強化石獲得倍率");
    return {gain(stones + "\n" + rate + "+20%"),
            RT_Size(gain(stones) + "\n" + RT_Size(rate, kEffectSize) + "+20%", kGiftSize)};
}

// The list keeps an empty line under it.
Description fragmentsAlone(int count) {
    const std::string text = gain(several("スキルの欠片", count));
    return {text, text + "\n"};
}

} // namespace

// clang-format off
Description describe(int threshold) {
    // Each threshold of LvList needs a case here. One without it would get an empty row in the
    // list and a pop-up that names no bonus. The default also serves the -1 that stands for no
    // further threshold.
    switch (threshold) {
    case 3:             return plain(L::Main("自動攻撃") + " - " + L::Main("影の剣"));
    case 5:             return firstPotions();
    case 10:            return firstFragments();
    case 16:            return giftWithEffect(L::Item("金のクリスタル"), L::Main("コイン増加率を強化できます"));
    case 25:            return betterFirstSkill();
    case 30:            return plain(L::Main("LM覚醒中の攻撃力が増加", 30));
    case 35: case 65:   return giftWithEffect(several("スキルの欠片", 50),
                                              L::Main("LM2つ目のスキルを引き継ぐ確率が増加", 2));
    case 40:            return plain(L::Main("LMHP", 50));
    case 45:            return giftWithEffect(L::Item("ギルド帽子"), L::Main("LM低確率でクエストが発生します"));
    case 47: case 80:   return potions(2);
    case 50: case 120:  return plain(L::Main("LMスキル発動時間短縮", 5));
    case 55:            return startLevel(5);
    case 60:            return stones(200);
    case 70: case 110:  return plain(L::Main("LM戦闘回数による難易度増加"));
    case 90:            return plain(L::Main("LMLV以上の宝箱の確率が増加", 5, 2));
    case 100:           return stones(500);
    case 150:           return startLevel(15);
    case 175:           return stonesAndRate(1000);
    case 185:           return fragmentsAlone(70);
    case 200:           return stones(1500);
    case 250:           return startLevel(25);
    case 300:           return stonesAndRate(2000);
    case 400:           return stones(3000);
    case 500:           return stonesAndRate(4000);
    default:            return {};
    }
}

std::string_view pictureOf(int threshold) {
    // Bonuses that are a plain effect, such as 30 or 55, fall through to the empty name, as does
    // the closing row's -1. Level 3 is an effect too but has a picture.
    switch (threshold) {
    case 3:                                 return "icons/shadow_sword";
    case 5: case 47: case 80:               return "icons/potion";
    case 10: case 35: case 65: case 185:    return "icons/skill_fragment";
    case 16:                                return "icons/gold_crystal";
    case 45:                                return "effects/banners/guild_hat";
    case 60: case 100: case 175: case 200:
    case 300: case 400: case 500:           return "inline/upgrade_stone";
    default:                                return {};
    }
}
// clang-format on

void GetGameOverNextMaxLVBunusSetumei(std::string& text, int& lv, int bestLV) {
    const int best = bestLV == -1 ? DataVI38W::AllBestLV() : bestLV;
    // GetNextLV starts again at the first threshold once the last is passed, so that case has to
    // be caught here: a best of 499 gives 500, while 500 gives -1 and, through describe, an empty
    // text.
    lv = best < LvList.back() ? GetNextLV(best) : -1;
    text = describe(lv).announcement;
}

// The translation marks the level with braces.
std::string levelReachedText(int level, int percent) {
    const std::string text = L::Main("[0]LVに到達しました", level) + "...";
    // At 110 percent, "{25}" in the translation becomes "<size=110%>25</size>". All braces in the
    // text are replaced, so they can serve for nothing else.
    return engine::replaceAll(engine::replaceAll(text, "{", "<size=" + toText(percent) + "%>"), "}",
                              "</size>");
}

} // namespace MaxLVBunusMana
