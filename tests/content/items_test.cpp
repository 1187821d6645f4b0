// Holds the shipped item and skill table to the rules that its loader does not enforce.
#include "content/game_sources.h"
#include "content/rules.h"
#include "data/items/effect_text.h"
#include "data/localize_data.h"
#include "data/rules/held_back.h"
#include "data/rules/shop_rules.h"
#include "data/tables/route_tables.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "support/log_capture.h"
#include "support/save_test.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

using engine::textHash;
using engine::toText;
using std::ranges::any_of;
using std::ranges::count_if;

constexpr int kTopRarity = 8;
constexpr std::size_t kKindsOnABookPage = 63;
constexpr float kOpeningSeconds = 3.25f; // a battle's opening, in which nothing attacks
constexpr double kFirstTownCoins = 600;

// Every TypeID that does something.
const std::set kItemTypes{100,   200,   201,   2000,  2500,  2600,  3000,  3100,   7000,   7100,   7200,
                          7300,  7700,  8000,  13000, 13005, 13010, 13015, 13020,  13025,  15000,  22000,
                          22500, 32000, 32001, 32002, 32003, 32004, 32005, 38000,  38001,  38002,  38003,
                          38004, 38005, 46000, 46003, 46015, 46016, 46017, 100000, 100005, 100007, 100012};
// These are compared with the band that GetUType gives and not with the TypeID itself, so one
// entry covers all the types of its band.
const std::set kHighestOnlyTypes{7000, 7100, 7700, 8000, 15000, 22000};

// Names the row at the start, so that a broken rule can be traced to its line in the table.
Rules rulesOf(const ItemOne& row) {
    return {"tables/items.tsv, " + row.ToString()};
}

bool isAnyOf(int value, std::initializer_list<int> values) {
    return std::ranges::count(values, value) > 0;
}

void checkItemNumbers(const ItemOne& item) {
    const Rules require = rulesOf(item);
    // Rules that hold for a whole family of types go by the band, the others by the exact TypeID.
    const int band = ItemIDC::GetUType(item.TypeID);
    const bool isSword = band == ItemIDC::Type剣;
    const bool isGear = isSword || isAnyOf(band, {ItemIDC::Type足, ItemIDC::Type手, ItemIDC::Typeマント});
    require(kItemTypes.contains(item.TypeID), "its TypeID has no effect");
    // Gear must have 1, a kind of which only the highest counts 2, and everything that simply adds
    // up 0.
    require(item.Seigen == (isGear                             ? 1
                            : kHighestOnlyTypes.contains(band) ? 2
                                                               : 0),
            "Seigen must say how it really stacks");
    if (isSword || isAnyOf(band, {ItemIDC::Type手, 7300}))
        require(item.Num1 >= 0, "knock-back and sword size never go down");
    // The number is a cut in percent, and 100 would leave no charging time at all.
    if (band == 7000) require(item.Num1 < 100, "awakening must take some time to charge");
    // The protection is counted from the start of the battle, so it must outlast the opening to be
    // of any use.
    if (band == 22000) require(item.Num1 > kOpeningSeconds, "the protection ends before the battle begins");
}

void checkSkillNumbers(const ItemOne& skill) {
    const Rules require = rulesOf(skill);
    const int type = skill.TypeID;
    require(SkillDataMana::GetSkillFunc(type), "its TypeID has no action");
    require(skill.Num1 > 0 && skill.Num2 > 0, "it needs a cooldown and an attack");
    // The barrier and the sword's shield are single effects, so they are let off the count.
    if (!isAnyOf(type, {250400, 250420})) require(skill.Num3 > 0, "it needs a count or a size");
    if (type == 250700) require(skill.Num4 > 0 && within(skill.Num5, 0, 2), "it needs a share and a colour");
    if (type == 250900) require(skill.Num4 == 0 || skill.Num4 == 1, "spirits are of kind 0 or 1");
    // A bolt spreads its attack over five ticks, so 5 is the least that still gives 1 to each.
    if (type == 251000) require(skill.Num2 >= 5 && skill.Num4 > 0, "a strike needs a width, and 1 a tick");
    if (type == 253960) require(skill.Num3 >= 2, "demons stand in two rings");
    if (isAnyOf(type, {252300, 252500, 253500}))
        require(within(skill.Num4, 0, 2), "knives are of kind 0 to 2");
    // An arrow with no hits allowed could not hurt anyone.
    if (within(type, 255100, 255140)) require(skill.Num4 >= 1, "an arrow must be allowed a hit");
    if (within(type, 257100, 257300))
        require(skill.Num2 >= 20 && within(skill.Num4, 0, 5),
                "a beam needs 1 a tick, and a look from 0 to 5");
}

class ItemContent : public SaveTest {
protected:
    // Puts the shipped table in place of the base fixture's, so that the catalog in these tests
    // holds the real rows.
    DO_Excel_Item itemTable() const override { return DO_Excel_Item::load(); }

    // Keeps the order of the catalog's dictionary. The test of rising levels compares neighbours
    // in this order.
    ItemList rows() const {
        ItemList all;
        for (const auto& [id, row] : items.GetItemDict_ItemID())
            all.push_back(row);
        return all;
    }
    bool exists(int id) const { return items.GetItemDict_ItemID().contains(id); }

    const ItemList& gear() const { return items.GetAllItemList(); }
    const ItemList& allSkills() const { return items.GetAllSkillList(); }

    LogCapture log;
};

TEST_F(ItemContent, EveryRowHasNumbersThatWork) {
    for (const auto& row : itemTable().param) {
        // Goes from the raw table back through the catalog, so the numbers checked are those that
        // the game gets to see.
        const ItemOne& item = *ItemDataMana::GetItem(row.ItemID);
        const Rules require = rulesOf(item);
        require(engine::hasSprite(row.SP), "it has no picture");
        // Ids from this line on are rings. They must have rarity 0, and the rules below for
        // rarity, price and numbers do not apply to them.
        if (item.ItemID >= ItemDataMana::OtherNumberLine) {
            require(item.BLV == 0, "a ring has no rarity");
            continue;
        }
        require(within(item.BLV, 1, kTopRarity), "its rarity must be 1 to 8");
        require(item.ShopCost_s > -0.9f, "it would cost next to nothing");
        require(within(item.ReKakuritu, 0, 1), "ReKakuritu is a chance");
        // A row that names itself as parent, or an id that is not in the table, could never be
        // satisfied.
        for (const int parent : item.ParentHaveCheckA)
            require(exists(parent) && parent != item.ItemID, "no other row has the id " + toText(parent));
        item.isSkill ? checkSkillNumbers(item) : checkItemNumbers(item);
    }
}

TEST_F(ItemContent, TheLevelsOfAKindRise) {
    std::map<std::string, const ItemOne*> lastOfKind;
    for (const ItemOne* row : rows()) {
        // Stores this row as the latest of its name and takes out the one before it. The first row
        // of a name gets null and has nothing to be compared with.
        const ItemOne* below = std::exchange(lastOfKind[row->Name], row);
        if (!below) continue;
        const Rules require = rulesOf(*row);
        require(row->TypeID == below->TypeID, "it shares its name with another type");
        require(row->LV > below->LV, "levels must rise from row to row");
        require(row->BLV >= below->BLV && row->AkuseSlot >= below->AkuseSlot, "rarity and slots never fall");
        // Num1 is the cooldown and Num2 the attack, so a step from 10 seconds and 100 to 9 seconds
        // and 120 passes, while one to 11 seconds fails whatever the attack.
        if (row->isSkill)
            require(row->Num1 <= below->Num1 && row->Num2 >= below->Num2,
                    "it is weaker than the level below");
    }
    // These lists hold names and not rows, so further levels of a kind take no more room in the
    // book.
    EXPECT_LE(items.GetAllItemNameHashList().size(), kKindsOnABookPage);
    EXPECT_LE(items.GetAllSkillNameHashList().size(), kKindsOnABookPage);
}

TEST_F(ItemContent, HasWhatTheRulesName) {
    // The constants cannot be listed from code, so their header is read as text and each id is
    // looked up in the table.
    const std::string ids = readGameSource("data/items/item_ids.h");
    // An unreadable header comes back empty, and the loop below would then pass without having
    // checked anything.
    ASSERT_FALSE(ids.empty());
    for (const std::string_view line : engine::split(ids, '\n')) {
        // Constants whose names begin with Type stand for types and have no row of their own.
        if (!line.starts_with("inline constexpr int ") || line.find(" Type") != line.npos) continue;
        // stoi skips the blank after the equals sign and stops at the semicolon, so a line that
        // ends in "= 120;" gives 120.
        EXPECT_TRUE(exists(std::stoi(std::string(line.substr(line.find('=') + 1))))) << "no row for " << line;
    }

    // The other half of the check in checkItemNumbers: there no item may have an unknown type,
    // here no known type may be without an item.
    for (const int type : kItemTypes)
        EXPECT_TRUE(std::ranges::count(gear(), type, &ItemOne::TypeID)) << "no item of type " << type;
    // Tries each number in the skills' range, since the types that have an action are not listed
    // anywhere here. Those without one are passed over.
    for (int type = ItemDataMana::SkillNumberLine; type < ItemDataMana::OtherNumberLine; ++type) {
        if (!SkillDataMana::GetSkillFunc(type)) continue;
        EXPECT_TRUE(std::ranges::count(allSkills(), type, &ItemOne::TypeID)) << "no skill of type " << type;
    }

    for (const int id : {ItemIDC::力の石, ItemIDC::見習い勇者のマントp1, ItemIDC::鉄の剣}) {
        const ItemOne& offer = *ItemDataMana::GetItem(id);
        rulesOf(offer)(GameConst_Shop::GetShopCost(offer) <= kFirstTownCoins, "too dear for the first town");
    }
}

// A shop gives up after a few draws that it may not sell, and an exchange needs another skill to offer.
TEST_F(ItemContent, EveryRarityCanBeBoughtAndExchanged) {
    for (int rarity = 1; rarity <= kTopRarity; ++rarity) {
        SCOPED_TRACE(testing::Message() << "rarity " << rarity);
        for (const ItemList* list : {&gear(), &allSkills()}) {
            const auto all = std::ranges::count(*list, rarity, &ItemOne::BLV);
            const auto sold = count_if(*list, [&](auto* row) { return row->BLV == rarity && row->NoShop; });
            // With a single row of a rarity, an exchange would have nothing else to offer. Gear
            // and skills are counted apart.
            EXPECT_GE(all, 2);
            EXPECT_GE(sold, rarity <= 5 ? std::max<long>(6, all / 2) : 1);
        }
    }
}

TEST_F(ItemContent, EveryStageDropsEveryRarityAndEveryRowDropsSomewhere) {
    std::set<int> heldBack(std::begin(GameConst_Item::EarlyZyogaiItemList),
                           std::end(GameConst_Item::EarlyZyogaiItemList));
    for (const int id : GameConst_Item::specialSkillZyogaiList)
        heldBack.insert(id);

    std::set<int> stageTypes;
    std::set<const ItemOne*> dropped;
    for (const auto& stage : DO_Excel_RootMapOne::load().param) {
        // Stages without enemy groups have no battle, so they neither need drops nor count as a
        // type that a row may name.
        if (stage.EnemyGroupIDList.empty()) continue;
        stageTypes.insert({textHash(stage.Type1), textHash(stage.Type2)});
        for (const ItemList* list : {&gear(), &allSkills()}) {
            std::set<int> rarities;
            for (const ItemOne* row : *list) {
                if (!row->IsOKMap(textHash(stage.Type1), textHash(stage.Type2))) continue;
                dropped.insert(row);
                // A row that is held back still counts as dropped somewhere, but it must not be
                // the one that supplies a stage's rarity, because a player may not get it yet.
                if (!heldBack.contains(row->ItemID)) rarities.insert(row->BLV);
            }
            EXPECT_EQ(std::ssize(rarities), kTopRarity) << "rarities on stage " << stage.MRSOneMapStrID;
        }
    }

    // Only types of stages with battles are known. A misspelt type in a row would otherwise
    // quietly match nothing.
    const auto isUnknown = [&](int type) { return !stageTypes.contains(type); };
    for (const ItemOne* row : rows()) {
        const Rules require = rulesOf(*row);
        // Rings have rarity 0 and are not expected to drop.
        require(row->BLV == 0 || dropped.contains(row), "no stage drops it");
        require(!any_of(row->OK_MRSType12Hash, isUnknown) && !any_of(row->OFF_MRSType12Hash, isUnknown),
                "it names a type that no battle stage has");
    }
}

TEST_F(ItemContent, EveryRowIsNamedAndDescribedInEveryLanguage) {
    for (const std::string_view code : DO_Excel_Localize::kLanguages) {
        SCOPED_TRACE(code);
        // Starts the texts afresh for each language, so the names and effects below are read in
        // that one.
        L::start(LocalizeDataMana::load(), L::fromCountryCode(code), L::E::EN);
        std::map<std::string, std::string> kindOfName;
        for (const ItemOne* row : rows()) {
            const Rules require = rulesOf(*row);
            // emplace leaves an existing entry alone and returns it. Levels of one kind share
            // their name and pass, while a second kind translated to the same words finds the
            // first one's name and fails.
            require(kindOfName.emplace(L::Item(row->Name), row->Name).first->second == row->Name,
                    "another kind is called the same");
            const std::string effect = effectText(*row, row->Num2);
            // A bracket left in the finished text is a placeholder that nothing has replaced.
            require(effect.find_first_of("[{") == effect.npos,
                    "a word or a number is not filled in: " + effect);

            // A skill's further numbers may only choose its look.
            const float numbers[] = {row->Num1, row->Num2, row->Num3, row->Num4, row->Num5};
            for (int i = 0; i < std::ssize(numbers) && !row->isSkill; ++i) {
                // The template is looked up by TypeID and counts its places from 0, so [0] stands
                // for Num1 and [1] for Num2. A number that is not zero but has no place there
                // would work without the player being told.
                const bool shown = L::Item(toText(row->TypeID)).find('[' + toText(i) + ']') != effect.npos;
                // Type 2000 gives its second number as a chance put into words, so no [1] is
                // expected in its template.
                const bool isChanceInWords = row->TypeID == 2000 && i == 1;
                require(numbers[i] == 0 || shown || isChanceInWords,
                        "its template leaves out Num" + toText(i + 1));
            }
        }
        // The capture gathers errors over all the languages, so one logged in an early language
        // shows again in the later ones.
        EXPECT_EQ(log.errors, std::vector<std::string>());
    }
}

} // namespace
