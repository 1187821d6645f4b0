/*
 * Stores the skill slots of each kind of gear as lists of texts in the save and turns them into
 * shared entries on demand. A read goes from the item to the lowest level of its kind, from there
 * to a save key, and then takes each text to a pool that parses it on first sight; a write turns
 * entries back into texts. The entries are handed out as plain pointers into that pool, so they
 * hold only until clearPool. A roll is computed from the player's id, the item's id and the saved
 * count, so it can be shown first and taken later by moving the count on.
 */
#include "data/skills/weapon_slots.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/core/math.h"
#include "online/player_ids.h"
#include "save/main_record.h"
#include "shell/util/log.h"
#include "shell/util/random.h"

#include <algorithm>
#include <map>

using engine::toText;
using ItemAkuseDataMana::AkuseType;

namespace {

// A kind of gear has two saved lists, under its base id × 100 plus one of these.
constexpr int SaveAkuseID = 1;
constexpr int SaveAkuseMakeTimesID = 2;
// Where the second list holds the count of rolls.
constexpr std::size_t kSkillRollsPlace = 1;
// A roll's level is the rarity of the item given up, less this.
constexpr int kRarityWithNoLevel = 3;

// A map keeps its nodes in place, so pointers to entries survive later insertions. An unreadable
// text is kept as an empty optional, which stops it from being parsed and logged again.
std::map<std::string, std::optional<ItemAkuseOne>, std::less<>> Pool;

// Every level of a kind leads to the same key: if the lowest level has id 1200, the slots are
// under 120001 and the counts under 120002. A suffix has to stay below 100, or it would run into
// the next id's keys.
int saveKey(const ItemOne& item, int suffix) {
    return ItemAkuseDataMana::GetBaseItem(item).ItemID * 100 + suffix;
}

// Empty when the list or that place in it is missing.
std::string_view savedText(int key, std::size_t place) {
    // The view points into the saved string, so use it before the list is changed.
    const auto* texts = DataVIro38::inst->itemAkuseDict.value_ChangeNOT().find(key);
    return texts && place < texts->size() ? std::string_view((*texts)[place]) : std::string_view();
}

const ItemOne& lowestLevel(const ItemOne& item, const ItemList& candidates) {
    const ItemOne* lowest = &item;
    for (const ItemOne* other : candidates) {
        // The strict comparison keeps the item passed in when no candidate is lower, so there is
        // always a result.
        if (other->NameHash == item.NameHash && other->LV < lowest->LV) lowest = other;
    }
    return *lowest;
}

std::optional<ItemAkuseOne> parseEntry(std::string_view text) {
    const auto parts = engine::split(text, ',');
    if (parts.size() >= 3 && parts[0] == ItemAkuseDataMana::GetAkuseTypeIDStr(AkuseType::SKILL)) {
        const auto id = engine::parseNumber<int>(parts[1]);
        const auto level = engine::parseNumber<int>(parts[2]);
        const ItemOne* skill = id ? ItemDataMana::GetSkill(*id) : nullptr;
        // The skill is brought down to the lowest level of its kind, so writing the entry back can
        // give another id than the text had.
        if (skill && level) return ItemAkuseOne{&ItemAkuseDataMana::GetBaseSkill(*skill), *level};
    }
    QVRLog::LogError("A weapon slot cannot be read: " + std::string(text));
    return {};
}

} // namespace

namespace ItemAkuseDataMana {

const ItemOne& GetBaseItem(const ItemOne& item) {
    return lowestLevel(item, ItemDataMana::inst->GetAllItemList());
}

const ItemOne& GetBaseSkill(const ItemOne& skill) {
    return lowestLevel(skill, ItemDataMana::inst->GetAllSkillList());
}

const ItemOne& GetHaveBestItem(const ItemOne& item) {
    const ItemOne* best = &item;
    for (const ItemOne* other : ItemDataMana::inst->GetHaveSameNameHashItemList(item.NameHash)) {
        // Starting from the item itself means that a kind with nothing in the list still yields an
        // answer.
        if (other->LV > best->LV) best = other;
    }
    return *best;
}

int GetCurrentSlotTimes(const ItemOne& item) {
    return GetHaveBestItem(item).AkuseSlot;
}

Slots GetItemAkuse(const ItemOne& item) {
    const int key = saveKey(item, SaveAkuseID);
    // A negative count would become a huge size in the cast, hence the floor of 0. Slots that have
    // no saved text yet come out as null.
    Slots slots(static_cast<std::size_t>(std::max(GetCurrentSlotTimes(item), 0)));
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = ItemAkuseOne::GetItemAkuseOne(savedText(key, i));
    return slots;
}

Slots GetItemAkuseNoEmpty(const ItemOne& item, AkuseType) {
    Slots slots = GetItemAkuse(item);
    // Later entries move forward here, so a place in the result no longer tells the slot number.
    std::erase(slots, nullptr);
    return slots;
}

void SetItemAkuse(const ItemOne& item, const Slots& entries) {
    const int key = saveKey(item, SaveAkuseID);
    // A text that cannot be read has shown as an empty slot, and is written as one.
    std::vector<std::string> texts(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]) texts[i] = entries[i]->GetAkuseID();
    }
    // The whole list is replaced, so the caller must pass all slots in order, including the empty
    // ones.
    DataVIro38::inst->itemAkuseDict.value_ChangeON()[key] = std::move(texts);
}

int GetItemAkuseTimes(AkuseType, const ItemOne& item) {
    // A missing list, a short one or an unreadable count is taken as no rolls.
    return engine::parseNumber<int>(savedText(saveKey(item, SaveAkuseMakeTimesID), kSkillRollsPlace))
        .value_or(0);
}

void SetItemAkuseTimes(AkuseType, const ItemOne& item, int setTimes) {
    auto& texts = DataVIro38::inst->itemAkuseDict.value_ChangeON()[saveKey(item, SaveAkuseMakeTimesID)];
    // This only ever lengthens the list, so what stands in the other places is kept.
    texts.resize(std::max(texts.size(), kSkillRollsPlace + 1));
    texts[kSkillRollsPlace] = toText(setTimes);
}

const ItemAkuseOne* nextRoll(AkuseType akuseType, const ItemOne& baseItem) {
    const int rolls = GetItemAkuseTimes(akuseType, baseItem);
    const int seed = addToSeed(addToSeed(engine::textHash(PlayerIDMana::GetUID()), rolls), baseItem.ItemID);
    const ItemOne* skill = GetSkillRandAkuse(QVRRandom::GetFixRandom(seed));
    if (!skill) return nullptr;
    // A rarity of 5 gives level 2; rarities of 4 and below all give level 1.
    const int level = std::max(baseItem.BLV - kRarityWithNoLevel, 1);
    // Going through the text yields the same pooled entry that a slot saved with this text would.
    return ItemAkuseOne::GetItemAkuseOne(ItemAkuseOne::MakeAkuseID(akuseType, *skill, level));
}

const ItemAkuseOne* MakeAkuseManaFromKoukan(AkuseType akuseType, const ItemOne& baseItem) {
    const ItemAkuseOne* rolled = nextRoll(akuseType, baseItem);
    // The count moves on only after the roll is taken, so the result matches what nextRoll showed
    // before. It also moves on when the roll gave null.
    SetItemAkuseTimes(akuseType, baseItem, addToSeed(GetItemAkuseTimes(akuseType, baseItem), 1));
    return rolled;
}

const ItemOne* GetSkillRandAkuse(float v) {
    constexpr int kCount = ATKSkill.size();
    // A share of 1 gives 25, one past the last of the 25 skills, and is clamped to 24.
    const int place = std::clamp(engine::toInt(kCount * v), 0, kCount - 1);
    return ItemDataMana::GetSkill(ATKSkill[static_cast<std::size_t>(place)]);
}

// parseEntry compares saved texts with this, so a different value would make the existing ones
// unreadable.
std::string_view GetAkuseTypeIDStr(AkuseType) {
    return "1";
}

} // namespace ItemAkuseDataMana

const ItemAkuseOne* ItemAkuseOne::GetItemAkuseOne(std::string_view text) {
    // Empty slots leave before the pool, so they are never logged as unreadable.
    if (text.empty()) return nullptr;
    auto entry = Pool.find(text);
    if (entry == Pool.end()) entry = Pool.emplace(text, parseEntry(text)).first;
    return entry->second ? &*entry->second : nullptr;
}

std::string ItemAkuseOne::MakeAkuseID(AkuseType type, const ItemOne& skill, int LV) {
    return std::string(ItemAkuseDataMana::GetAkuseTypeIDStr(type)) + ',' + toText(skill.ItemID) + ',' +
           toText(LV);
}

// Slots and rolls fetched earlier point into the pool and must not be used after this.
void ItemAkuseOne::clearPool() {
    Pool.clear();
}

std::string ItemAkuseOne::GetAkuseID() const {
    return MakeAkuseID(AkuseType::SKILL, *targetSkill, LV);
}

float ItemAkuseOne::SKILL_GetUpValue() const {
    constexpr float kAtFirstLevel = 0.1f;
    constexpr float kPerLevel = 0.03f;
    // Level 1 gives 0.1 and each further level 0.03 more, so level 3 gives 0.09 + 0.1 - 0.03 =
    // 0.16, shown as +16%.
    return static_cast<float>(LV) * kPerLevel + kAtFirstLevel - kPerLevel;
}

std::string ItemAkuseOne::SKILL_GetNameAndParaStr() const {
    return targetSkill->GetDisplayName() + ' ' + L::Main("LV") + toText(LV) + "<size=70%>\n" +
           L::Main("攻撃力") + " +" + toText(engine::roundToInt(SKILL_GetUpValue() * 100)) + '%';
}
