/*
 * Checks the slot entries that boost skills, the rolls that make such entries, and the choice of
 * skills carried into the next run. Slots and roll counts live in the save under the kind of the
 * item, so an item and its p1 form see the same ones. The tests change the save or the stats and
 * then ask the rules again.
 */
#include "data/skills/carry_over.h"
#include "support/item_fixture.h"

namespace {

using namespace ItemAkuseDataMana;
using SkillsTest = ItemFixture;

// Slots are compared by pointer in these tests, so the same text has to give the same object each
// time.
const ItemAkuseOne* entry(std::string_view text) {
    return ItemAkuseOne::GetItemAkuseOne(text);
}

TEST_F(SkillsTest, WeaponSlotsAndUpgradesBoostEveryLevelOfASkill) {
    SetItemAkuse(item(ItemIDC::グラディウス), {nullptr, entry("1,250001,3")});
    DataVI38W::SetEquipItem(1, ItemIDC::グラディウス);
    DataVI38W::SetSkil_AndPlayerRefresh(0, 250001);
    SkillDataOne& skill = *SkillDataMana::GetSkillDataOne(250001);
    EXPECT_FLOAT_EQ(skill.numA[0], 1.16f * 200);
    // The two boosts add up before they multiply: 1 + 0.16 + 0.1 gives 252, where 1.16 × 1.1 would
    // give 255.2.
    stats.Kyouka_SkillMeteoATKs = 0.1f;
    EXPECT_FLOAT_EQ(skill.GetAkuseLastATK(), 1.26f * 200);

    stats.addSkillTime_s = 0.1f;
    // An extra cut for single levels, found by index. Level 2 gets 0.1 + 0.05 and level 5, beyond
    // the end of the list, just the common 0.1. On a base of 10 that makes 8.5 and 9.
    stats.addSkillTime_s_KobetuList = {0, 0, 0.05f};
    EXPECT_FLOAT_EQ(skill.GetBattleIntervalSec(2), 8.5f);
    EXPECT_FLOAT_EQ(skill.GetBattleIntervalSec(5), 9);
    EXPECT_FALSE(skill.isTapSkill);
    EXPECT_TRUE(SkillDataMana::GetSkillDataOne(SkillID::千本切り)->isTapSkill);
}

TEST_F(SkillsTest, SlotsBelongToTheKindAndShowWhatCannotBeReadAsEmpty) {
    // A reference into the save, so the checks below see later writes.
    auto& saved = mainRecord().itemAkuseDict.value_ChangeON()[10200001] = {"1,oops,2", "1,250100,1"};
    const ItemOne& sword = item(ItemIDC::グラディウス);
    EXPECT_EQ(GetItemAkuse(sword), (Slots{nullptr, entry("1,250100,1")}));
    obtain(ItemIDC::グラディウスp1);
    EXPECT_EQ(GetItemAkuse(sword).size(), 4U);
    // The p1 form widens the view to four slots, but reading does not touch the stored two.
    EXPECT_EQ(saved.size(), 2U);

    SetItemAkuse(item(ItemIDC::グラディウスp1), {nullptr, nullptr, entry("1,250000,2"), nullptr});
    EXPECT_EQ(saved, (std::vector<std::string>{"", "", "1,250000,2", ""}));
    // The unreadable text was read twice but logged once.
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(SkillsTest, RollsDependOnlyOnTheSavedCount) {
    const ItemOne& rare = item(ItemIDC::グラディウスp1);
    const auto rollTen = [&] {
        Slots rolls;
        for (int i = 0; i < 10; ++i)
            rolls.push_back(MakeAkuseManaFromKoukan(AkuseType::SKILL, rare));
        return rolls;
    };
    const Slots first = rollTen();
    EXPECT_EQ(first[0]->LV, 4);
    // Each roll raises the saved count, so the next ten differ. Setting the count back to 0
    // repeats the first ten.
    EXPECT_NE(rollTen(), first);
    EXPECT_EQ(GetItemAkuseTimes(AkuseType::SKILL, item(ItemIDC::グラディウス)), 20);
    SetItemAkuseTimes(AkuseType::SKILL, rare, 0);
    EXPECT_EQ(rollTen(), first);
    EXPECT_EQ(GetSkillRandAkuse(1)->ItemID, SkillID::破壊の杖);
}

TEST_F(SkillsTest, FragmentsCarryTheRarestSkillsIntoTheNextRun) {
    using Chooser = GameStartSkillBunusMana;
    buildSkillCarryOver(root);
    const engine::Node& staging = *root.find("SkillCarryOver");
    // The -1 marks an empty place and is not offered as a skill.
    DataVI38W::GetParentSkillList() = {kSkills + 100, -1, kSkills + 500, kSkills + 300};
    const auto choose = [&](bool unlocked, float fragments) {
        stats.isSkillHikitugi = unlocked;
        stats.skillHikitugiKakera = fragments;
        Chooser::BunusHanteiAndOpen();
        return Chooser::GetCurrentSelectSkillA();
    };

    EXPECT_TRUE(choose(false, 500).empty());
    EXPECT_FALSE(staging.activeSelf());
    EXPECT_EQ(choose(true, 500).size(), 3U);
    // 200 fragments are enough for two of the three skills, rarest first, so kSkills + 100 drops
    // out.
    EXPECT_EQ(choose(true, 200), (std::vector{kSkills + 500, kSkills + 300}));
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[1], kSkills + 300);
    EXPECT_EQ(staging.find("FirstSkill")->position().x, -23);

    // Confirming writes nothing again, but a changed choice is written.
    DataVI38W::GetCurrentSkillList()[0] = -1;
    Chooser::Kakutei();
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[0], -1);
    Chooser::KakuteiAndCahngeAri({kSkills + 100});
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[0], kSkills + 100);

    EXPECT_TRUE(staging.activeSelf());
    Chooser::EffectEnd();
    runSeconds(0.4);
    EXPECT_FALSE(staging.activeSelf());
}

} // namespace
