/*
 * Draws the result of an exchange, asks for the price and, once it is paid, swaps the skills and
 * opens the roulette on the result already drawn. Both exchanges pass through offer, which shows
 * the price as a button.
 */
#include "town/temple/skill_exchange.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "hero/skills/roulette_window.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"

#include <algorithm>

namespace skill_exchange {
namespace {

// Null when the rarity has no skill but `excluded`.
const ItemOne* drawOfRarity(int rarity, std::span<const int> excluded = {}) {
    const auto isCandidate = [rarity, excluded](const ItemOne* skill) {
        return skill->BLV == rarity && std::ranges::count(excluded, skill->ItemID) == 0;
    };
    // Looks for a candidate first, so that the draw is not asked for a skill that does not exist.
    if (std::ranges::none_of(ItemDataMana::inst->GetAllSkillList(), isCandidate)) return nullptr;
    return ItemDataMana::GetRandSkill(rarity, excluded);
}

void offer(std::string_view textKey, int cost, const engine::Action& deliver) {
    const purchase::Price price = purchase::crystals(cost);
    PopWindowMediator::StartCommonTitleMesageButton1("", L::Main(textKey), price.tag(), [price, deliver] {
        // Runs when the button is pressed, after offer has returned, so the price and the delivery
        // are held by copy.
        purchase::make(price, purchase::Refusal::Buzz, deliver, {.chime = false});
    }).OP_CloseON();
}

} // namespace

// Fewer skills cost more, and rarity 5 and above adds a surcharge. Two skills of rarity 6 cost 30
// + 5 = 35.
int upperCost(int skills, int rarity) {
    constexpr int kBySkills[] = {100, 30, 5};
    constexpr int kFirstDearRarity = 5;
    constexpr int kSurcharges[] = {2, 5, 7, 10};
    const int base = kBySkills[std::clamp(skills, 1, 3) - 1];
    return rarity < kFirstDearRarity ? base : base + kSurcharges[std::min(rarity - kFirstDearRarity, 3)];
}

void offerRandom(const ItemOne& given, SkillRandWindow& roulette) {
    // The given skill is excluded, so it cannot turn into itself.
    const ItemOne* kakutei = drawOfRarity(given.BLV, {&given.ItemID, 1});
    if (!kakutei) return;
    offer("スキルをランダムに変換します", kRandomCost, [&given, kakutei, &roulette] {
        DataVI38W::ChangeSearchSkill(given, *kakutei);
        roulette.Open(&given, kakutei);
    });
}

void offerUpper(const ItemList& given, SkillRandWindow& roulette) {
    if (given.empty()) return;
    // The first skill's rarity sets the price and the result for the whole list.
    const int rarity = given.front()->BLV;
    const ItemOne* kakutei = drawOfRarity(rarity + 1);
    if (!kakutei) return;
    offer("上位のスキルに変換", upperCost(static_cast<int>(given.size()), rarity),
          [given, kakutei, &roulette] {
              DataVI38W::ChangeSearchSkill(given, *kakutei);
              roulette.Open(given, kakutei);
          });
}

} // namespace skill_exchange
