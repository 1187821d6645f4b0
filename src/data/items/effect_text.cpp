/*
 * Builds an item's effect text from a localised template by filling in words, then numbers, then a
 * line about stacking limits. Words must come first, because some of their keys contain number
 * marks such as [1] and would no longer match once those were filled.
 */
#include "data/items/effect_text.h"

#include "data/items/item.h"
#include "data/localize.h"
#include "shell/util/colors.h"
#include "shell/util/log.h"
#include "shell/util/rich_text.h"

namespace {

// The keys of the item text table that a template may name in square brackets.
constexpr std::string_view kWords[] = {
    "HP",
    "攻撃力",
    "移動速度",
    "防御力",
    "ノックバック",
    "剣の大きさ",
    "ダメージ",
    "クリティカル発動率",
    "クリティカル攻撃力",
    "スキル発動時間短縮",
    "アイテム獲得確率",
    "獲得コイン",
    "覚醒発動時間短縮",
    "攻撃回数",
    "弾数",
    "毎",
    "貫通",
    "攻撃速度",
    "覚醒持続時間",
    "クリティカル発動時、低確率で発動",
    "クリティカル発動時、中確率で発動",
    "クリティカル発動時、高確率で発動",
    "覚醒中に敵を倒すと覚醒持続時間が伸びる",
    "覚醒している間",
    "戦闘開始時、低確率で発動",
    "戦闘開始時、中確率で発動",
    "戦闘開始時、高確率で発動",
    "戦闘終了時に発動",
    "戦闘で減ったHPを回復",
    "戦闘開始時に発動",
    "一定時間無敵",
    "大量の魔法を放つ",
    "移動速度と攻撃力が大幅に減る",
    "敵を吹っ飛ばす範囲攻撃をする",
    "大量の剣が降る",
    "全敵を吹っ飛ばす",
    "1回だけ攻撃を防ぐ",
    "99回だけ攻撃を防ぐ",
    "ランダムで[1]の敵の移動速度が低下する",
    "敵を倒すと、敵から攻撃力{[3]%}の魔法を放つ",
    "魔法の柱で攻撃する",
    "炎の魔法を放つ",
    "空から魔法を放つ",
    "ナイフを敵に投げる",
    "ナイフを全方位に投げる",
    "トラップを設置する",
    "空中にトラップを設置する",
    "魔法の矢を放つ",
    "貫通する魔法の矢を放つ",
    "魔法の矢の雨が降る",
    "貫通する魔法の矢の雨が降る",
    "ホーミング性能をもった矢の雨が降る",
    "レーザービームを放つ",
    "通常攻撃を強化する",
    "通常最適攻撃力",
    "スキルスロットを追加します。",
    "死んでも無くなりません。",
    "このアイテムは死ぬと破壊されます。",
};

// The values of ItemOne::Seigen.
constexpr int kOneAtATime = 1;
constexpr int kLargestOnly = 2;

// Tells whether the text was found, which callers use to try one form of a mark after another.
bool replace(std::string& text, std::string_view from, std::string_view to) {
    if (text.find(from) == text.npos) return false;
    text = engine::replaceAll(text, from, to);
    return true;
}

// A word is looked up only when the template names it.
void replaceWord(std::string& text, std::string_view word, std::string_view key,
                 std::string_view after = {}) {
    const std::string mark = '[' + std::string(word) + ']';
    if (text.find(mark) != text.npos) replace(text, mark, L::Item(key) + std::string(after));
}

void fillWords(std::string& text) {
    if (L::EqualContry(L::E::JA)) {
        replace(text, "[space]", "   ");
    } else {
        replace(text, "[space]", "\n");
        // Puts in the cooldown mark that the next line fills. It must also run before the loop
        // below, which would replace the [毎] that this pattern looks for.
        replace(text, "{[0]秒}[毎]", "[クールダウン]{[0]秒}[毎]");
        replaceWord(text, "クールダウン", "クールダウン", " ");
    }
    for (const std::string_view word : kWords) {
        replaceWord(text, word, word);
        // An older name of the same word.
        if (word == "スキル発動時間短縮") replaceWord(text, "スキル時間短縮", word);
    }
}

// Puts a number in place of its mark, such as "[0]". The braces round the mark choose sign, unit and colour.
void SetStrNum(std::string& text, float value, const std::string& mark, const std::string& shown) {
    const auto up = [&](const std::string& sign, const std::string& unit) {
        return replace(text, '{' + sign + mark + unit + '}', QVRColor::NumPlus(sign + shown + unit));
    };
    // No sign is added, since a negative number brings its own: -5 in {+[0]%} shows as -5%.
    const auto down = [&](const std::string& sign, const std::string& unit) {
        return replace(text, '{' + sign + mark + unit + '}', QVRColor::NumMinus(shown + unit));
    };

    // A zero leaves its mark in the text, and effectText logs an error if a brace is still there
    // at the end.
    if (value == 0) return;
    if (value > 0) {
        // For 20, {+[0]%} becomes +20% in the plus colour. Only a form without a unit ends the
        // search; after a percent form it goes on, so a bare mark for the same number elsewhere in
        // the template is filled too.
        for (const char* sign : {"+", "-", "x"}) {
            if (up(sign, "")) return;
            up(sign, "%");
        }
    } else if (down("+", "") || down("+", "%") || down("x", "%")) {
        return;
    }

    if (up("", "%")) return;
    // Seconds are handled apart because the unit itself is translated, not just copied from the
    // template.
    if (const std::string seconds = '{' + mark + "秒}"; text.find(seconds) != text.npos) {
        replace(text, seconds, QVRColor::NumPlus(shown + L::Item("秒")));
    } else if (!up("", "")) {
        // A mark without braces gets the number with no colour.
        replace(text, mark, shown);
    }
}

} // namespace

std::span<const std::string_view> effectWords() {
    return kWords;
}

std::string effectText(const ItemOne& item, float boostedAttack) {
    using engine::toText;
    std::string text = L::Item(toText(item.TypeID));
    fillWords(text);

    // The boost is shown next to the base value: 10 boosted to 12.4 gives 10 followed by a smaller
    // +2. The sign and colour still follow the base value alone.
    std::string attack = toText(item.Num2);
    if (boostedAttack != item.Num2)
        attack += StrC::RT_Size('+' + toText(engine::roundToInt(boostedAttack - item.Num2)), "90");
    SetStrNum(text, item.Num1, "[0]", toText(item.Num1));
    SetStrNum(text, item.Num2, "[1]", attack);
    SetStrNum(text, item.Num3, "[2]", toText(item.Num3));
    SetStrNum(text, item.Num4, "[3]", toText(item.Num4));
    SetStrNum(text, item.Num5, "[4]", toText(item.Num5));
    // A brace that is left means some mark matched no known form. This is only logged, and the
    // text is still returned.
    if (text.find('{') != text.npos) QVRLog::LogError("{}が残っている:" + text);

    if (item.Seigen == kLargestOnly) text += '\n' + L::Item("最大値が適用");
    if (item.Seigen == kOneAtATime)
        text += '\n' +
                engine::replaceAll(L::Item("は複数防備不可"), "[0]", ItemOne::Seigen1UtypeStr(item.TypeID));
    return text;
}
