/*
 * Exercises random item draws, ownership, equipment and the coloured effect text. Ownership lives
 * in saved count lists and equipment in numbered slots; the list of single units is worked out
 * from both, so tests fetch it again after a change. The text tests restart the language tables
 * for each template, which replaces the language state that the next lookup sees.
 */
#include "data/items/effect_text.h"
#include "data/items/owned_units.h"
#include "data/localize_data.h"
#include "shell/util/colors.h"
#include "support/item_fixture.h"

namespace {

using ItemsTest = ItemFixture;
using QVRColor::NumMinus;
using QVRColor::NumPlus;

TEST_F(ItemsTest, ADrawFallsBackToLowerLevelsAndLogsWhenNothingIsLeft) {
    const ItemsByBoxLV table{{1, {&item(100), &item(400)}}, {2, {&item(401)}}};
    // Level 3 has no entry, so the draw steps down to level 2.
    EXPECT_EQ(ItemDataMana::GetRandItem(table, 3), &item(401));
    // With 400 and 401 excluded nothing is left at level 2, and the draw goes on to level 1. Ten
    // rounds, because one draw could miss 400 by luck.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ItemDataMana::GetRandItem(table, 3, std::array{401, 400}), &item(100));
    EXPECT_TRUE(log.errors.empty());
    // Only a draw that finds nothing at any level logs an error; the fallbacks above stay silent.
    EXPECT_EQ(ItemDataMana::GetRandItem(table, 3, std::array{401, 400, 100}), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>{"スキルがないLV:3 zyogaiList:[401,400,100]"});
}

TEST_F(ItemsTest, AStageTypeMayBeRequiredOrForbidden) {
    const ItemOne picky({.OK_MRSType12Hash = {1, 2}, .OFF_MRSType12Hash = {3}});
    EXPECT_TRUE(picky.IsOKMap(0, 2));
    EXPECT_FALSE(picky.IsOKMap(4, 5));
    // Type 1 is one of the required ones, but the forbidden type 3 outweighs it.
    EXPECT_FALSE(picky.IsOKMap(3, 1));
    EXPECT_TRUE(item(100).IsOKMap(3, 1));
}

TEST_F(ItemsTest, UnitsFollowTheCountsTheEquipmentAndAbsorbing) {
    obtain(401, 2);
    obtain(401, 1, true);
    DataVI38W::SetEquipItem(1, 401);
    // One copy is worn, but a free slot and a new item still exist together.
    EXPECT_TRUE(items.IsEmptySlotAndNewItem());
    DataVI38W::SetEquipItem(2, 401);
    EXPECT_TRUE(items.haveItem.IsNewItem(401));
    EXPECT_FALSE(items.haveItem.IsNewItem(ItemIDC::冒険者の靴));

    // The starting shoes are unit 0.
    auto& units = items.GetHaveOnesUIDItemListAndData();
    // Four units: the shoes and three copies of 401, two of them worn from the slots set above.
    EXPECT_EQ(units.GetEquipList(), (std::vector{true, true, true, false}));
    // The copy obtained with the extra flag is listed ahead of the other two, although it came
    // last.
    EXPECT_EQ(units.GetShopList(), (std::vector{false, true, false, false}));
    // Absorbs all three copies, worn ones included, so only the shoes remain in the list fetched
    // next.
    units.Kyusyu({1, 2, 3});
    EXPECT_EQ(items.GetHaveOnesUIDItemListAndData().GetHaveOnesUIDItemList().size(), 1U);
    EXPECT_FALSE(items.IsEmptySlotAndNewItem());

    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    restart();
    // The entry isn't erased when its last unit goes: it stays as {3, 3, 0}, and that survives
    // saving and a restart.
    EXPECT_EQ(items.haveItem.GetHaveItemDict().valueOr(401, {}), (std::vector{3, 3, 0}));
}

TEST_F(ItemsTest, DamagedCountsAndUnknownIdsAreSurvivedAndKept) {
    // Shorter than the three numbers an entry normally has; it must still count as two units.
    mainRecord().haveItemDict.value_ChangeON()[100] = {2};
    mainRecord().haveItemDict.value_ChangeON()[77] = {1, 0, 0};
    items.haveItem.Use(100, false);
    // Item 400 isn't owned, and using it must not create an entry: it is missing from the id list
    // below.
    items.haveItem.Use(400, false);
    // One of the two units of 100 has been used. Id 77 has no item to show and is skipped here,
    // but the id list below still keeps it.
    EXPECT_EQ(items.GetHaveOnesUIDItemListAndData().GetHaveOnesUIDItemList(),
              (ItemList{&item(32000), &item(100)}));
    EXPECT_EQ(items.GetOnceOrMoreHaveItemNameHashList().size(), 2U);
    EXPECT_EQ(items.haveItem.GetOnceOrMoreHaveItemIDList(), (std::vector{32000, 100, 77}));
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(ItemsTest, OnlyOneSwordIsWorn) {
    DataVI38W::SetEquipItem(1, ItemIDC::鉄の剣);
    EXPECT_FALSE(items.IsEquipOKItemSeigen(ItemIDC::グラディウス, 2));
    // Allowed in slot 1 because it would replace the sword worn there instead of joining it.
    EXPECT_TRUE(items.IsEquipOKItemSeigen(ItemIDC::グラディウス, 1));
    DataVI38W::SetEquipItem(1, 401);
    // The limit doesn't apply to 401: a second copy may go beside the first.
    EXPECT_TRUE(items.IsEquipOKItemSeigen(401, 2));
}

TEST_F(ItemsTest, FirstBooksGrowWithTheBestLevel) {
    // The figures match one book per thirty full levels: 149 gives 4 and 150 gives 5.
    for (const auto& [level, usable] : {std::pair{59, 1}, {60, 2}, {120, 4}, {149, 4}, {150, 5}}) {
        DataVI38W::setAllBestLV(level);
        EXPECT_EQ(FirstBookMana::GetMaxUseTimes(), usable) << level;
    }
    EXPECT_EQ(FirstBookMana::GetMaxHaveTimes(), 11);
}

// The shipped words, with one template for TypeID 46000.
std::string effectOf(const std::string& pattern, float first, L::E language = L::E::EN, int note = 0,
                     float attack = 8) {
    // Each call loads fresh tables, because the previous ones were moved into the language state.
    auto tables = LocalizeDataMana::load();
    auto& rows = tables.doExcelLocalize_Item_LN.param;
    // The template goes in front, and all languages get the same pattern, so differences in the
    // result come from the words alone.
    rows.insert(rows.begin(), {.KEY = "46000"})->texts.fill(pattern);
    L::start(std::move(tables), language, language);
    // The item's second number is 8, equal to the default attack, so no bonus is shown unless a
    // test passes another attack.
    return effectText(ItemOne({.TypeID = 46000, .Seigen = note, .NumA = {first, 8}}), attack);
}

TEST(EffectTextTest, FillsEachFormOfNumber) {
    // Colour follows benefit, not sign: "{-[0]%}" with a positive number counts as a gain. A
    // negative number replaces the template's own "+" or "x" with a minus. A zero leaves a bare
    // "[0]" unfilled.
    const std::tuple<const char*, float, std::string> cases[] = {
        {"{+[0]}", 12, NumPlus("+12")},
        {"{+[0]%}", 12, NumPlus("+12%")},
        {"{+[0]%}", -12, NumMinus("-12%")},
        {"{-[0]%}", 0.5f, NumPlus("-0.5%")},
        {"{x[0]}", 2, NumPlus("x2")},
        {"{x[0]%}", -5, NumMinus("-5%")},
        {"{[0]%}", 3, NumPlus("3%")},
        {"[0] [0]", 3, "3 3"},
        {"[0] [1]", 0, "[0] 8"},
    };
    for (const auto& [pattern, number, shown] : cases)
        EXPECT_EQ(effectOf(pattern, number), shown) << pattern;
    // Attack 10.5 exceeds the item's 8 by 2.5, which is shown cut to +2.
    EXPECT_EQ(effectOf("[1]", 0, L::E::EN, 0, 10.5f), "8<size=90%>+2</size>");
}

TEST(EffectTextTest, WordsAndNotesFollowTheLanguage) {
    // The same template breaks the line in English where Japanese gets spaces, and the last word
    // is empty in English.
    const std::string pattern = "[攻撃力][space]{[0]秒}[毎]";
    EXPECT_EQ(effectOf(pattern, 5, L::E::JA), "攻撃力   " + NumPlus("5秒") + "毎");
    EXPECT_EQ(effectOf(pattern, 5, L::E::EN, 1),
              "Attack\nCooldown " + NumPlus("5s") + " \n(Cloak: equip only one)");
    // Looking a word up records it if it has no text, so the empty list below proves that each
    // effect word is translated.
    for (const std::string_view word : effectWords())
        L::Item(word);
    EXPECT_EQ(engine::log::missing(), std::vector<std::string>());
}

} // namespace
