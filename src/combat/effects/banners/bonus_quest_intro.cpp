/*
 * Plays the opening in two stages: PlayBunus grows the three pictures, and 3.5 seconds later
 * openBox hides them and opens a message box with the text from describe. The caller's callback
 * waits in next_ until the box's button takes it over. The map is looked up again when the box
 * opens, so PlayBunus needs an id for which GetInfo finds a map.
 */
#include "combat/effects/banners/bonus_quest_intro.h"

#include "data/localize.h"
#include "data/rules/reward_slot.h"
#include "engine/tween/tween.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "shell/util/rich_text.h"
#include "shell/windows/pop_windows.h"

using engine::Ease;
using StrC::RT_Size;
namespace tween = engine::tween;

namespace {

constexpr float kSecondsToTheBox = 3.5f;
constexpr int kLineSize = 95;

void grow(engine::Node& node, float scale, float seconds, float delay) {
    // An earlier tween would go on changing the scale alongside the new one. The scale is zeroed
    // at once and not after the delay, so the picture stays unseen while it waits.
    tween::kill(node);
    node.setScale(0);
    tween::scale(node, scale, seconds).delay(delay).ease(Ease::OutQuad);
}

void reveal(engine::SpriteRenderer& icon, float fadeDelay) {
    // The growth ends 1.5 + 2 = 3.5 seconds after the start, just when the box is due.
    grow(icon.node(), 7, 2, 1.5f);
    tween::kill(icon);
    icon.color.a = 0;
    tween::fade(icon, 1, 1.5f).delay(fadeDelay);
}

std::string bullet(const std::string& text, int size = kLineSize) {
    return RT_Size("・" + text + "\n", size);
}

// Gives a line for each positive amount and an empty string for a reward that has none. The lines
// end in their own line breaks, so the lists of several rewards can simply be joined.
std::string listOf(const GetBattleOtherBonus& reward) {
    std::string text;
    if (reward.coin > 0) text += bullet(L::IcoCoin(0) + std::to_string(reward.coin));
    if (reward.crystal > 0) text += bullet(L::IcoCrystal(0) + std::to_string(reward.crystal));
    if (reward.brokenSlot > 0) text += bullet(L::Item("壊れかけのスキルリング"));
    if (reward.Skill_LV > 0) {
        text += bullet(L::Main("スキル") + " " + RT_Size(L::Main("レア度"), 80) +
                       std::to_string(reward.Skill_LV));
    }
    return text;
}

} // namespace

bool BattleStartBonusEffect::IsGuildBonus(int MapInfoUID) {
    const MapInfoOne_OPD* info = MapSelectMediator::GetInfo(MapInfoUID);
    return info && info->IsGuildBonus();
}

void BattleStartBonusEffect::PlayBunus(int MapInfoUID, const engine::Action& nextFunc) {
    next_ = nextFunc;
    node().setActive(true);
    reveal(*ico1SR, 2);
    reveal(*ico2SR, 1.5f);
    // The box cuts this growth short: after 3.5 of its 6 seconds the eased ring has reached about
    // 0.83 of its full scale, or 248 of 300.
    grow(*effectTF, 300, 6, 0);
    // The id is captured by value, because PlayBunus has long returned when the box opens.
    tween::after(*this, kSecondsToTheBox, [this, MapInfoUID] { openBox(MapInfoUID); }).realTime();
}

std::string BattleStartBonusEffect::describe(std::span<const GetBattleOtherBonus> rewards,
                                             int allowedDamage) {
    std::string text = RT_Size(L::Main("ボーナスクエストが発生") + "\n", kLineSize);
    if (L::EqualContry(L::E::JA))
        text += RT_Size(L::Main("条件をクリアするとボーナスを獲得できます") + "\n", 85);
    text += RT_Size("\n", 65) + RT_Size(L::Main("ボーナス"), 118) + "\n";
    for (const GetBattleOtherBonus& reward : rewards)
        text += listOf(reward);
    text += RT_Size("\n", 55) + RT_Size(L::Main("条件"), kLineSize) + "\n";
    return text + bullet(L::Main("被ダメージが以下", std::to_string(allowedDamage) + "%"), 82);
}

void BattleStartBonusEffect::openBox(int MapInfoUID) {
    // The pictures are children of this node, so this hides them all at once.
    node().setActive(false);
    const MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    const std::string text = describe(info.GetGuildBounus(), info.GuildBonusOKDamage());
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(L::Main("ボーナスクエスト"), text,
                                                                            L::Button("開始"), next_);
    box.OP_SetIco(guildHatIcoSp).OP_SetWH(720, 740).OP_AllTextOK();
    box._WindowSettingEditor->showFrame(false);
}
