/*
 * Picks skills of the ended run and writes them into the first slots of the new one.
 * BunusHanteiAndOpen turns fragments into picks, saves them through Kakutei and only then starts
 * the staging, so the choice is stored before the player sees it. The player's own choice later
 * goes the same way through KakuteiAndCahngeAri. The static methods work on inst, so the component
 * must exist before they are called.
 */
#include "data/skills/carry_over.h"

#include "data/items/item_catalog.h"
#include "data/skills/carry_over_staging.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/util/arrays.h"
#include "shell/util/random.h"

namespace {

// Caps the carry-over at five sure skills and a 20% chance of a sixth.
constexpr float kMostFragments = 520;

} // namespace

GameStartSkillBunusMana::GameStartSkillBunusMana(GameStartBunusEffect_SkillBunus& staging)
    : skillBunusEffect(staging) {
    inst = this;
}

GameStartSkillBunusMana::~GameStartSkillBunusMana() {
    // Leaves inst alone if another chooser has taken it over.
    if (inst == this) inst = nullptr;
}

void GameStartSkillBunusMana::BunusHanteiAndOpen() {
    if (!GameDataMana::inst->isSkillHikitugi) return;
    inst->tGetSkillIDList.clear();
    if (DataVI38W::GetParentSkillList().empty()) return;

    float fragments = std::min(GameDataMana::inst->skillHikitugiKakera, kMostFragments);
    // 250 fragments give two picks, and the 50 left over a 50% chance of a third.
    for (; fragments >= kFragmentsPerSkill; fragments -= kFragmentsPerSkill)
        inst->pickOne();
    if (QVRRandom::chance(fragments * 0.01f)) inst->pickOne();
    if (inst->tGetSkillIDList.empty()) return;

    // Must come before Kakutei, which otherwise returns at once if a choice was written earlier.
    inst->isSave = false;
    Kakutei();
    inst->skillBunusEffect.PlayBunus(inst->tGetSkillIDList);
}

void GameStartSkillBunusMana::pickOne() {
    // Skills already chosen are excluded, so when the list runs out, further picks add nothing.
    const ItemList candidates = GetItemA(DataVI38W::GetParentSkillList(), tGetSkillIDList);
    if (!candidates.empty()) tGetSkillIDList.push_back(GetSpecialRandomItem(candidates));
}

void GameStartSkillBunusMana::Kakutei() {
    if (std::exchange(inst->isSave, true)) return;
    const int last = static_cast<int>(inst->tGetSkillIDList.size()) - 1;
    for (int slot = 0; slot <= last; ++slot)
        DataVI38W::SetSkill(slot, inst->tGetSkillIDList[static_cast<std::size_t>(slot)], slot == last);
}

void GameStartSkillBunusMana::KakuteiAndCahngeAri(std::vector<int> ids) {
    inst->tGetSkillIDList = std::move(ids);
    inst->isSave = false;
    Kakutei();
}

std::vector<int> GameStartSkillBunusMana::GetCurrentSelectSkillA() {
    return inst->tGetSkillIDList;
}

void GameStartSkillBunusMana::EffectEnd() {
    inst->skillBunusEffect.End();
}

ItemList GameStartSkillBunusMana::GetItemA(std::span<const int> baseList, std::span<const int> exclusion) {
    ItemList records;
    for (const int id : baseList) {
        if (id < 0 || QVRArray::IsEqual_1vsN(id, exclusion)) continue;
        if (const ItemOne* skill = ItemDataMana::GetSkill(id)) records.push_back(skill);
    }
    // Stable, so skills of equal rarity keep the order of the base list.
    std::ranges::stable_sort(records, std::ranges::greater(), &ItemOne::BLV);
    return records;
}

int GameStartSkillBunusMana::GetSpecialRandomItem(const ItemList& records) {
    if (records.empty()) return -1;
    const int rarest = std::max(std::ranges::max(records, {}, &ItemOne::BLV)->BLV, 1);
    // Walks on from a random place, round the end, to the first record of the top rarity. For
    // rarities 5, 5, 2 the starts 0 and 2 both lead to the first record and start 1 to the second.
    const auto start = static_cast<std::size_t>(QVRRandom::indexIn(records));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ItemOne* record = records[(start + i) % records.size()];
        if (record->BLV == rarest) return record->ItemID;
    }
    // Reached only when no record has a rarity of at least 1.
    return QVRRandom::GetAryRand(records)->ItemID;
}
