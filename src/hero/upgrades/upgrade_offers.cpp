/*
 * Holds the fixed table of offers and builds their icons and texts. `stepOf` asks the upgrade
 * rules for an offer's value at the present level and one above, and the text functions wrap that
 * `Step` in words chosen by the offer's group. Nothing is cached, so a text is right only for the
 * level at which it was built and has to be built again after a purchase or a reset.
 */
#include "hero/upgrades/upgrade_offers.h"

#include "data/items/item_catalog.h"
#include "data/items/item_graphics.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "hero/upgrades/upgrade_rules.h"
#include "save/battle_stats.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"

#include <array>

using DataVI38W::ItemEXPType;
using engine::toText;
using StrC::RT_Size;
using enum ItemEXPType;

namespace {

using Group = UpgradeOffer::Group;

// These three helpers fill just the fields that their group uses; the rest keep the defaults of
// `UpgradeOffer`, which include the group `General`.
constexpr UpgradeOffer general(ItemEXPType type, const char* picture) {
    return {.type = type, .picture = picture};
}
constexpr UpgradeOffer box(ItemEXPType type, int rarity) {
    return {.type = type, .group = Group::Boxes, .rarity = rarity};
}
constexpr UpgradeOffer skill(ItemEXPType type, int skillID) {
    return {.type = type, .group = Group::Skills, .skillID = skillID};
}

// `all()` hands out a span over this table, so the entries live as long as the program and
// references to them stay valid.
constexpr std::array kOffers{
    general(Kyouka_SordATK, "icons/sword"),
    general(Kyouka_Potion, "icons/potion"),
    general(Kyouka_KagenoKen, "icons/shadow_sword"),
    general(Kyouka_SkillKakera, "icons/skill_fragment"),
    general(Kyouka_FirstCoin, "icons/coin"),
    general(Kyouka_AddStageLV, nullptr),
    box(Kyouka_DropKakuritu4, 4),
    box(Kyouka_DropKakuritu5, 5),
    box(Kyouka_DropKakuritu6, 6),
    box(Kyouka_DropKakuritu7, 7),
    box(Kyouka_DropKakuritu8, 8),
    skill(Kyouka_SkillMeteoATKs, SkillID::メテオソード),
    skill(Kyouka_SkillNageNaihuZenhouiTimes, SkillID::投げナイフ全方位),
    skill(Kyouka_SkillHikarinoYaATKs, SkillID::光の矢),
    skill(Kyouka_SkillSeireiNoSyoTimes, SkillID::精霊の書),
    skill(Kyouka_SkillFireLaserATKs, SkillID::Fレーザーロッド),
    skill(Kyouka_SkillMahouHatudouSoutiATKs, SkillID::魔法発動装置),
    skill(Kyouka_SkillSordReinTimes, SkillID::ソードレイン),
    skill(Kyouka_SkillSordReinKaiTimes, SkillID::ソードレイン改),
    skill(Kyouka_SkillAkumaNoSyoATKs, SkillID::悪魔の書),
    skill(Kyouka_SkillYaminoRuneSizes, SkillID::闇のルーン),
};

// The letter spacing of the Japanese for "every 10 stages", which has to be tight on the button.
constexpr float kSpacingOnButton = -0.13f;
// The confirmation has more room than the button, so the same words are set less tightly there.
constexpr float kSpacingInBox = -0.013f;

// An upgrade's value now and at the next level.
struct Step {
    float now;
    float next;
    std::string unit;

    // `from` leaves this difference unchanged, so it is what one purchase adds even when the line
    // shows the player's whole stock.
    float gain() const { return next - now; }
    // For a count of which the player has more than the upgrade alone gives.
    Step from(float held) const { return {held, held + gain(), unit}; }
    std::string current() const { return toText(now) + unit; }
    // Reads like "60% → 80%", or "2 → 3" for a count, whose unit is empty.
    std::string change() const { return current() + " → " + toText(next) + unit; }
    // The size tag stays open, so a condition line appended after this one is shown at the same
    // size.
    std::string smallLine() const { return "\n<size=90%>" + change(); }
};

// Decides three things for a skill that have to agree: a count instead of a percentage, the name
// of the stat, and "+" instead of "x" before the value.
bool addsShots(ItemEXPType type) {
    return type == Kyouka_SkillNageNaihuZenhouiTimes || type == Kyouka_SkillSeireiNoSyoTimes ||
           type == Kyouka_SkillSordReinTimes || type == Kyouka_SkillSordReinKaiTimes;
}

// At level 3 the sword's attack gives 60 and 80, shown with a percent sign. Potions at level 3
// give 6 and 8, but with 9 potions in hand the step reads 9 → 11. The level gain per ten stages
// goes from 0 to 3 on its first purchase, because that one carries a bonus of 2.
Step stepOf(ItemEXPType type) {
    Step count{KyoukasekiMana::GetParameter(type, 0), KyoukasekiMana::GetParameter(type, 1), ""};
    if (type == Kyouka_Potion) return count.from(static_cast<float>(GameDataMana::inst->potion));
    if (type == Kyouka_SkillKakera) return count.from(GameDataMana::inst->skillHikitugiKakera);
    if (type == Kyouka_AddStageLV || addsShots(type)) return count;
    return {count.now, count.next, "%"};
}

const std::string& skillStatName(ItemEXPType type) {
    // The one skill here that grows in size and not in attack; its value is still a percentage.
    if (type == Kyouka_SkillYaminoRuneSizes) return L::Item("大きさ");
    return addsShots(type) ? L::Item("弾数") : L::Main("攻撃力");
}

std::string boxStatName(int rarity) {
    return L::Main("レア度") + toText(rarity) + '\n' + L::Main("ステータス金銀クリスタルアイテム獲得UP");
}

const std::string& coinStatName() {
    return L::Main("ステータス金銀クリスタルコイン増加UP");
}

// "Level gain / 10 stages".
std::string stageStatName(float japaneseSpacing, const std::string& slash) {
    const std::string& stages = L::Main("ステージ");
    // `slash` is used only outside Japanese, and the spacing only in Japanese, where the slash is
    // written without spaces.
    if (!L::EqualContry(L::E::JA)) return L::Main("増加LV") + slash + "10" + RT_Size(stages, 80);
    return L::Main("増加LV") + '/' +
           RT_Size(StrC::RT_CSpace(RT_Size("10", 90) + stages + L::Item("毎"), japaneseSpacing), 80);
}

// `Kyouka_AddStageLV` is the case that falls to the default, here and in `generalConfirmation`.
// Another general upgrade needs a case of its own in both, or it is announced as a level gain.
std::string generalHeadline(ItemEXPType type, const Step& step) {
    switch (type) {
    case Kyouka_SordATK: return L::Item("剣") + ' ' + L::Main("攻撃力") + " x" + step.current();
    case Kyouka_Potion: return L::Item("ポーション") + ' ' + step.current();
    case Kyouka_KagenoKen: return L::Item("影の剣") + ' ' + L::Main("攻撃力") + " x" + step.current();
    case Kyouka_SkillKakera: return L::Item("スキルの欠片") + ' ' + step.current();
    case Kyouka_FirstCoin: return coinStatName() + " x" + step.current();
    default:
        return RT_Size(
            stageStatName(kSpacingOnButton, RT_Size(" / ", 82)) + " +" + L::Main("LV") + step.current(), 95);
    }
}

std::string generalConfirmation(ItemEXPType type, const Step& step) {
    switch (type) {
    case Kyouka_SordATK: return '\n' + L::Main("「アイテム - 剣」の攻撃力を強化") + '\n' + step.change();
    // Names the gain alone, 2 potions for a level, while the button shows the stock before and
    // after.
    case Kyouka_Potion: return '\n' + L::Item("ポーション") + " x" + toText(step.gain());
    case Kyouka_KagenoKen: return '\n' + L::Item("影の剣") + " - " + L::Main("攻撃力") + step.smallLine();
    case Kyouka_SkillKakera:
        return '\n' + L::Item("スキルの欠片") + " x" + toText(step.gain()) + step.smallLine();
    case Kyouka_FirstCoin: return L::Main("1戦目限定") + '\n' + coinStatName() + step.smallLine();
    default:
        return L::Main("次のゲームから反映します") + '\n' + stageStatName(kSpacingInBox, " / ") +
               step.smallLine();
    }
}

std::string conditionLine(ItemEXPType type) {
    const int required = KyoukasekiMana::KyoukaZyoukenLV(type);
    // The rules answer -1 when the next purchase has no requirement, and then the line is left out
    // altogether, with its line break.
    if (required <= 0) return {};
    const std::string level = L::Main("最高LV") + toText(required);
    return "\n" + L::Main("条件") + " : " +
           (DataVI38W::AllBestLV() < required ? QVRColor::NoNum(level) : level);
}

} // namespace

std::span<const UpgradeOffer> UpgradeOffer::all() {
    return kOffers;
}

const engine::Sprite* UpgradeOffer::icon() const {
    if (group == Group::Boxes) return ItemGraphicData::GetBoxSprite(ItemGraphicData::GetBoxType(rarity));
    if (group == Group::Skills) return ItemDataMana::GetSkill(skillID)->sp();
    return picture ? engine::sprite(picture) : nullptr;
}

std::string UpgradeOffer::buttonText() const {
    const Step step = stepOf(type);
    std::string text;
    if (group == Group::Boxes) {
        text = "<size=95%>" + boxStatName(rarity) + " x" + step.current() + step.smallLine();
    } else if (group == Group::Skills) {
        // A skill that adds shots reads "+2" and then "2 → 3" at level 2; the meteor sword at that
        // level reads "x6%" and then "6% → 9%".
        text = skillStatName(type) + (addsShots(type) ? " +" : " x") + step.current() + "\n<size=95%>" +
               step.change();
    } else {
        text = generalHeadline(type, step) + step.smallLine();
    }
    return text + conditionLine(type);
}

std::string UpgradeOffer::confirmationText() const {
    const std::string centered = "<align=\"center\">";
    const Step step = stepOf(type);
    // General upgrades each have their own wording; boxes and skills share one pattern, the name
    // of the stat and the change below it.
    if (group == Group::General) return centered + generalConfirmation(type, step);
    if (group == Group::Boxes) return centered + boxStatName(rarity) + step.smallLine();
    return centered + ItemDataMana::GetSkill(skillID)->GetDisplayName() + '\n' + skillStatName(type) +
           step.smallLine();
}
