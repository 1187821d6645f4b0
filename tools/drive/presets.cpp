#include "drive/presets.h"

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/reward_rules.h"
#include "drive/session.h"
#include "engine/scene/node.h"
#include "map/route/definitions.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"

#include <algorithm>
#include <array>

namespace drive {
namespace {

// Where a run stops: at its level, there with only the arena's town visited, before the first warp, behind
// it with the bonus stages cleared, or before a bonus quest.
enum class Stop { Level, Arena, Warp, WayBack, Quest };

struct Preset {
    std::string_view name;
    int gameOvers = 0;
    int earlierBestLevel = 0;
    // The run has cleared its way up to this level.
    int level = 0;
    double coins = 0;
    double crystals = 0;
    double hp = 1;
    // Things are owned up to this rarity.
    int rarity = 0;
    int rings = 0;
    int upgradeStones = 0;
    double experience = 0;
    Stop stop = Stop::Level;
    // Worn in this order, along with the second shadow sword; with none, a few are chosen by rarity.
    std::span<const int> skills;
    // Units of every weapon that has accessory slots.
    int spareWeapons = 0;
};

constexpr int kBarrier = 250400;
constexpr int kShield = 250420;
// Between them, one skill of every family.
constexpr int kBladeSkills[] = {SkillID::メテオソード, SkillID::ソードレイン改, SkillID::投げナイフ全方位,
                                SkillID::光の矢,       SkillID::矢の雨,         SkillID::千本切り};
constexpr int kMagicSkills[] = {SkillID::ライトニング,
                                SkillID::ドラゴンの杖,
                                SkillID::欠けた青い水晶,
                                SkillID::悪魔の書,
                                SkillID::闇のルーン,
                                SkillID::魔法発動装置,
                                kBarrier,
                                kShield};

// clang-format off
constexpr std::array<Preset, 15> kPresets{{
    // name        overs best level  coins crystals hp  rarity rings stones experience
    {"first-win",   0,    0,    1,      24,    0,  0.9,   0,    0,     0,       0},
    {"two-wins",    0,    0,    2,      60,    0,  0.9,   0,    0,     0,       0},
    {"first-loss",  1,    3,    0,       0,    0,  1,     0,    0,     0,       0},
    {"second-run",  1,    6,    3,     420,    3,  0.8,   1,    1,     0,       0},
    {"level-20",    2,   18,   20,    1200,    9,  1,     2,    1,     0,    3000},
    {"level-60",    7,   52,   60,    9600,   42,  0.7,   4,    2,    12,   30000},
    {"level-130",  16,  122,  130,   41000,  120,  1,     6,    3,   120,  400000},
    {"level-250",  34,  232,  250,  184000,  260,  0.85,  8,    4,   420, 2400000},
    {"at-arena",   34,  232,  140,   52000,    2,  1,     8,    4,   420, 2400000, Stop::Arena},
    {"armoury",    34,  232,  250,  184000,  260,  0.85,  8,    4,   420, 2400000, Stop::Level, {}, 2},
    {"at-warp",    34,  232,  500,   52000,  260,  1,     8,    4,   420, 2400000, Stop::Warp},
    {"way-back",   34,  232,  500,   52000,  260,  1,     8,    4,   420, 2400000, Stop::WayBack},
    {"blades",      7,   52,   60,    9600,   42,  1,     4,    7,    12,   30000, Stop::Level, kBladeSkills},
    {"magic",       7,   52,   60,    9600,   42,  1,     4,    7,    12,   30000, Stop::Level, kMagicSkills},
    {"guild-quest", 34, 232,  500,   52000,  260,  1,     8,    4,   420, 2400000, Stop::Quest},
}};
// clang-format on

int levelOf(const MapInfoOne_OPD* node) {
    return node->GetMapBaseLV(true);
}

bool isWarp(const MapInfoOne_OPD* node) {
    return node->groupOPD->mapBonusType == TENum::MapBonusType::BonusWarp;
}

void win(MapInfoOne_OPD& node) {
    node.setPlayTimes(1);
    MapRootSystemMana::StageClaer(node.MapInfoUID());
    DataVIro59::inst->mapZukanList.value_ChangeON_ContainsAdd(node.mapDO->ZukanID);
}

void winBonusWorld(MapRootSystemMana& route, MapInfoOne_OPD& warp) {
    route.OnWarpStage(warp);
    for (MapInfoOne_OPD* node = warp.nextMap.back(); !isWarp(node); node = node->nextMap.front())
        win(*node);
}

// A node is a quest only while it is played for the first time.
bool isQuest(MapInfoOne_OPD* node) {
    if (node->isTown || isWarp(node)) return false;
    node->setPlayTimes(1);
    const bool quest = node->IsGuildBonus();
    node->setPlayTimes(0);
    return quest;
}

void applyLevelBonuses() {
    GameDataMana::OkStatUPDSetItemDataAndMaxLVBunus = true;
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
    GameDataMana::OkStatUPDSetItemDataAndMaxLVBunus = false;
}

// The hardest battle that leads on and does not pass `level`, or null.
MapInfoOne_OPD* nextBattle(const MapInfoOne_OPD& from, int level) {
    MapInfoOne_OPD* best = nullptr;
    for (MapInfoOne_OPD* next : from.nextMap) {
        const bool leadsOn = !next->isTown && next->groupOPD->groupData->isNext && !isWarp(next);
        if (leadsOn && levelOf(next) <= level && (!best || levelOf(next) > levelOf(best))) best = next;
    }
    return best;
}

// Only the save is left of the route map that is played here; the map screen loads its own from that.
void playRun(int level, Stop stop) {
    engine::Node& holder = engine::sceneRoot().addChild("PresetRoute");
    auto& route = holder.add<MapRootSystemMana>();
    route.InstInit();
    route.MRSReset(MapSelectSceneStartType::未設定);
    for (MapInfoOne_OPD* node = route.GetInfo(0); node && level > 0; node = nextBattle(*node, level)) {
        win(*node);
        if (stop == Stop::Quest) {
            // Quests come with the guild's hat, which is a level bonus.
            applyLevelBonuses();
            if (std::ranges::any_of(node->nextMap, isQuest)) break;
            continue;
        }
        const auto warp = std::ranges::find_if(node->nextMap, isWarp);
        if (stop == Stop::Level || stop == Stop::Arena || warp == node->nextMap.end()) continue;
        if (stop == Stop::WayBack) winBonusWorld(route, **warp);
        break;
    }

    constexpr std::size_t kRecentTowns = 3;
    std::vector<int>& history = DataVIro59::inst->shopHistoryList.value_ChangeON();
    for (const MapInfoOne_OPD* town : route.GetTownList())
        history.insert(history.begin(), town->MapInfoUID());
    // The arena is in the first town.
    if (stop == Stop::Arena) history = {history.back()};
    history.resize(std::min(history.size(), kRecentTowns));

    // The level bonuses, which open slots, follow from the map.
    applyLevelBonuses();
    holder.destroy();
}

// Every few of the things up to a rarity, the rarest first.
ItemList someOf(const ItemList& all, int rarity) {
    constexpr int kOneIn = 3;
    ItemList some;
    int seen = 0;
    for (const ItemOne* item : all)
        if (item->BLV <= rarity && seen++ % kOneIn == 0) some.push_back(item);
    std::ranges::stable_sort(some, std::greater(), &ItemOne::BLV);
    return some;
}

// Wears one piece of each kind, as far as there are slots.
void wear(const ItemList& items) {
    std::vector<int> bands;
    int slot = 0;
    for (const ItemOne* item : items) {
        const int band = ItemIDC::GetUType(item->TypeID);
        if (std::ranges::count(bands, band) > 0 || !DataVI38W::IsUnlockSlot(slot)) continue;
        bands.push_back(band);
        DataVI38W::SetEquipItem(slot++, item->ItemID);
    }
}

void giveItems(int rarity) {
    ItemDataMana& catalog = *ItemDataMana::inst;
    // The gift of the first game over.
    ItemList items{catalog.GetItem(ItemIDC::冒険者の剣), catalog.GetItem(ItemIDC::見習い勇者のマント)};
    std::erase(items, nullptr);
    std::ranges::copy(someOf(catalog.GetAllItemList(), rarity), std::back_inserter(items));
    std::ranges::stable_sort(items, std::greater(), &ItemOne::BLV);
    for (const ItemOne* item : items) {
        catalog.haveItem.Puls1HaveItemData(
            *item, catalog.IsSigenItem(ItemIDC::GetUType(item->TypeID)) ? 1 : 2, false);
        catalog.haveItem.NewItemOpen(item->ItemID);
    }
    // A sword comes first, whatever its rarity.
    std::stable_partition(items.begin(), items.end(), [](const ItemOne* item) {
        return ItemIDC::GetUType(item->TypeID) == ItemIDC::Type剣;
    });
    wear(items);
}

// Skills of different kinds in all open slots but the last.
void giveSkills(int rarity, int rings) {
    for (int i = 0; i < rings; ++i)
        DataVI38W::AddSkillRing();
    DataVI38W::Tool::InitSettingSkillList();
    std::vector<int> kinds;
    for (const ItemOne* skill : someOf(ItemDataMana::inst->GetAllSkillList(), rarity)) {
        const int slot = static_cast<int>(kinds.size());
        if (slot + 1 >= DataVI38W::Tool::GetUseOKSkillSlotNoBring()) break;
        if (std::ranges::count(kinds, skill->TypeID) > 0) continue;
        kinds.push_back(skill->TypeID);
        DataVI38W::SetSkill(slot, skill->ItemID, false);
    }
}

void giveSpareWeapons(int units) {
    for (const ItemOne* item : ItemDataMana::inst->GetAllItemList())
        if (item->AkuseSlot > 0) ItemDataMana::inst->haveItem.Puls1HaveItemData(*item, units, false);
}

void write(const Preset& preset) {
    DataVIro38::inst->gameOverTiems.setValue(preset.gameOvers);
    if (preset.gameOvers > 0) DataVIroSaveMana::RestartGame(0);
    DataVI38W::setAllBestLV(preset.earlierBestLevel);
    playRun(preset.level, preset.stop);

    DataVI38W::AddCoin(preset.coins);
    DataVI38W::AddCrystal(preset.crystals);
    DataVI38W::AddKyoukaseki(preset.upgradeStones);
    DataVI38W::SetItemEXP(DataVI38W::ItemEXPType::Kage1, preset.experience);
    if (!preset.skills.empty()) DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::Kage2, 1);
    DataVI38W::SetGoldSilverCrystal(preset.experience);
    DataVI38W::setHP_s(preset.hp);
    if (preset.gameOvers > 0 && preset.level == 0) GameConst_Item::HatuSibou();
    if (preset.rarity > 0) {
        giveItems(preset.rarity);
        giveSkills(preset.skills.empty() ? preset.rarity : 0, preset.rings);
    }
    if (preset.spareWeapons > 0) giveSpareWeapons(preset.spareWeapons);
    for (int slot = 0; const int skill : preset.skills)
        DataVI38W::SetSkill(slot++, skill, false);
    DataVIroSaveMana::DataSave38();
    DataVIroSaveMana::DataSave59();
}

} // namespace

engine::Action findPreset(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto preset = std::ranges::find(kPresets, name, &Preset::name);
    if (preset == kPresets.end()) throw Failure("there is no preset called " + std::string(name));
    return [preset] { write(*preset); };
}

} // namespace drive
