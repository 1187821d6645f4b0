/*
 * Checks how the player's battle numbers are worked out from worn items, upgrades, best level,
 * skills and weapon slots, and how long the sword becomes in a battle. The fixtures add test items
 * to the item table, and the tests then change the save through DataVI38W and read the resulting
 * stats. The numbers are derived afresh on each change, so a test can swap equipment or level and
 * compare at once. The sword's random factor is separate: it belongs to a battle and is rolled
 * when that battle starts.
 */
#include "data/rules/growth.h"
#include "data/skills/weapon_slots.h"
#include "support/log_capture.h"
#include "support/route_test.h"
#include "support/save_test.h"

#include <map>
#include <set>

using DataVI38W::ItemEXPType;

namespace {

using Stats = std::map<std::string, double>;

constexpr int kMeteor = 250000;
constexpr int kLargerChargeCharm = 7001;

// What an item of each type adds when its numbers are 20, 3, 5 and 7. The test's items have their type as id.
const std::map<int, Stats> kEffects{
    {101, {{"hp", 20}}},
    {200, {{"atk", 20}}},
    {201, {{"atk", 20}, {"hp", 3}}},
    {2000, {{"critical charge", 0.2}, {"critical charge chance", 0.03}}},
    {2500, {{"critical", 0.2}}},
    {2600, {{"critical damage", 0.2}}},
    {3000, {{"drops", 0.2}, {"speed", 3}}},
    {3100, {{"coins", 0.2}}},
    {7000, {{"awakening wait", -10}}},
    {7100, {{"recovery", 20}, {"recoveries", 3}}},
    {7200, {{"awakened attack", 0.2}}},
    {7300, {{"awakened size", 20}}},
    {7700, {{"awakening length", 20}}},
    {8000, {{"awakened cooldown", 0.2}}},
    {9000, {}},
    {13000, {{"hp", 20}, {"atk", 3}}},
    {13005, {{"hp", 20}, {"cooldown", 0.03}}},
    {13010, {{"hp", 20}, {"coins", 0.03}}},
    {13015, {{"atk", 20}, {"critical", 0.03}}},
    {13020, {{"atk", 20}, {"cooldown", 0.03}, {"critical", 0.05}}},
    {13025, {{"drops", 0.2}, {"coins", 0.03}}},
    {15000, {{"larger chance", 20}, {"larger by", 3}}},
    {22000, {{"invincible", 20}}},
    {22500, {{"cooldown", 0.2}, {"speed", 3}, {"atk", 5}}},
    {32001, {{"speed", 20}, {"hp", 3}}},
    {32002, {{"speed", 20}, {"atk", 3}}},
    {32003, {{"speed", 20}, {"cooldown", 0.03}}},
    {38004, {{"knock-back", 20}, {"coins", 0.03}}},
    {38005, {{"knock-back", 20}, {"def", 3}}},
    {46003, {{"hp", 20}, {"atk", 3}, {"cooldown", 0.05}}},
    {46015, {{"hp", 20}, {"atk", 3}, {"speed", 5}}},
    {46016, {{"hp", 20}, {"atk", 3}, {"def", 5}}},
    {46017, {{"hp", 20}, {"atk", 3}, {"coins", 0.05}}},
    {100000, {{"size", 20}}},
    {100005, {{"size", 20}, {"atk", 3}}},
    {100007, {{"size", 20}, {"atk", 3}, {"speed", 5}}},
    {100012, {{"size", 20}, {"atk", 3}, {"speed", 5}, {"cooldown", 0.07}}},
};

// Gives each stat a name so that a test can go through the whole set and also notice a change
// where none is expected. A stat left out here would escape that check.
Stats named(const BattleStats& s) {
    return {{"hp", s.hpm},
            {"atk", s.atk},
            {"def", s.def},
            {"speed", s.speed},
            {"size", s.ken_ookisa},
            {"knock-back", s.enemy_huttobasu},
            {"critical", s.critical_s},
            {"critical damage", s.criticalATK_s},
            {"critical charge", s.skilTimeTansyukuFromCritikal_power},
            {"critical charge chance", s.skilTimeTansyukuFromCritikal_s_MaxOnly},
            {"drops", s.addItem_s},
            {"coins", s.addCoin_s},
            {"cooldown", s.addSkillTime_s},
            {"awakening wait", s.kakuseiHatudouTime},
            {"recovery", s.kakusei_kaihukuTimeOnDamage_MaxOnly},
            {"recoveries", s.kakusei_kaihukuMaxTimesOnDamage_MaxOnly},
            {"awakened attack", s.kakusei_atk_s},
            {"awakened size", s.ken_ookisa_kakusei},
            {"awakening length", s.kakuseiZikan100P},
            {"awakened cooldown", s.addSkillTime_s_OnKakusei_MaxOnly},
            {"larger chance", s.kakurituKenOokisa.kakuritu},
            {"larger by", s.kakurituKenOokisa.num},
            {"invincible", s.mutekiTime_first}};
}

class DerivedStats : public SaveTest {
protected:
    static constexpr int kCursed = 202;
    static constexpr int kSlottedSword = 100001;

    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = SaveTest::itemTable();
        // Every test item carries the same four numbers, and its type decides how many are read
        // and where they go. Type 13020 turns 20, 3 and 5 into 20 attack, 0.03 cooldown and 0.05
        // critical, the last two as hundredths, and ignores the 7.
        for (const auto& [type, effect] : kEffects)
            table.param.push_back({.ItemID = type, .TypeID = type, .NameHash = type, .NumA = {20, 3, 5, 7}});
        table.param.push_back({.ItemID = kLargerChargeCharm, .TypeID = 7000, .NumA = {30}});
        // Its numbers are large and negative to push attack and hit points below their lower
        // limit.
        table.param.push_back({.ItemID = kCursed, .TypeID = 201, .NumA = {-50, -500}});
        table.param.push_back(
            {.ItemID = kSlottedSword, .TypeID = 100000, .NameHash = 1, .BLV = 1, .AkuseSlot = 3});
        table.param.push_back(
            {.ItemID = kMeteor, .TypeID = kMeteor, .NameHash = 2, .NumA = {10, 100}, .BLV = 1});
        return table;
    }

    // Replaces the whole set of worn items, so nothing from an earlier call lingers.
    static void wear(std::vector<int> ids) { DataVI38W::SetEquipItem(std::move(ids), true); }
    static void reach(int level) {
        DataVI38W::setAllBestLV(level);
        // The level must be set first, as the bonuses are worked out from it here.
        GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
    }
};

} // namespace

TEST_F(DerivedStats, EachKindOfItemChangesItsOwnStatsAndNoOthers) {
    // Stats with nothing applied are the baseline, so the table above lists differences, not
    // totals.
    const Stats bare = named({});
    // The pair is copied because effect[name] below inserts a zero for a stat that is not listed.
    // That zero is also the check that no other stat moves.
    for (auto [type, effect] : kEffects) {
        // The negative ids stand for no item and must neither count nor stop the item between them
        // from counting.
        wear({-1, type, -2});
        for (const auto& [name, value] : named(stats))
            EXPECT_NEAR(value - bare.at(name), effect[name], 1e-5) << name << " of type " << type;
    }
}

TEST_F(DerivedStats, SomeItemsAddUpSomeTakeTheLargestAndAllStayWithinLimits) {
    // For the awakening wait the largest charm counts alone: from 50, the number 20 gives 40 and
    // 30 gives 35, and wearing both also gives 35. Hit points add up: 100 plus twice 20 is 140.
    wear({kLargerChargeCharm, 7000, 101, 101});
    EXPECT_FLOAT_EQ(stats.kakuseiHatudouTime, 35);
    EXPECT_EQ(stats.hpm, 140);

    // The cursed item would take 500 from about 100 hit points, but both it and attack stop at 1.
    // Three cooldown items of 0.2 would make 0.6, which is held at 0.5.
    wear({7000, kCursed, 22500, 22500, 22500});
    EXPECT_FLOAT_EQ(stats.kakuseiHatudouTime, 40);
    EXPECT_EQ(stats.hpm, 1);
    EXPECT_EQ(stats.atk, 1);
    EXPECT_EQ(stats.addSkillTime_s, 0.5f);
}

TEST_F(DerivedStats, UpgradesScaleTheSwordAndTheShadowSwords) {
    DataVI38W::SetOtherItem(ItemEXPType::Kyouka_SordATK, 5);
    DataVI38W::SetOtherItem(ItemEXPType::Kyouka_KagenoKen, 5);
    DataVI38W::SetOtherItem(ItemEXPType::Kage2, 1);
    DataVI38W::SetItemEXP(ItemEXPType::Kage2, 50000);
    // Equipping recomputes the stats, so the upgrades set above take effect here.
    wear({100005});
    EXPECT_NEAR(stats.atk, 16, 1e-5);
    // The upgrades alone do not bring the shadow swords. Their attacks are checked after level 3
    // has been reached.
    EXPECT_FALSE(stats.isKageKen1 || stats.isKageKen2);

    reach(3);
    // The upgrade at 5 doubles the attack of both swords. They differ in the experience put in,
    // none for the first and 50000 for the second.
    EXPECT_FLOAT_EQ(stats.kageKen1ATK, 2 * GameConst_ShadowSword::GetParame_Gold(0, 0));
    EXPECT_FLOAT_EQ(stats.kageKen2ATK, 2 * GameConst_ShadowSword::GetParame_Gold(50000, 0));
    EXPECT_GT(stats.kageKen2ATK, stats.kageKen1ATK);
}

TEST_F(DerivedStats, LevelBonusesAccumulateFromTheirThresholds) {
    struct Row {
        int level, potions, fragments, startLevels, stones;
    };
    // Each row gives totals, not steps: the 150 fragments at level 35 are the 100 from level 10
    // and 50 more. Levels 9 and 10 stand side by side to show that the fragments start exactly at
    // 10. The last rows show that the stones go on growing after the other bonuses have stopped.
    for (const Row& row : {Row{4, 0, 0, 0, 0},
                           {9, 5, 0, 0, 0},
                           {10, 5, 100, 0, 0},
                           {35, 5, 150, 0, 0},
                           {65, 7, 200, 5, 200},
                           {185, 9, 270, 15, 1700},
                           {250, 9, 270, 25, 3200},
                           {500, 9, 270, 25, 12200}}) {
        SCOPED_TRACE(row.level);
        reach(row.level);
        EXPECT_EQ(stats.potion, row.potions);
        EXPECT_EQ(stats.skillHikitugiKakera, row.fragments);
        EXPECT_EQ(stats.firstStageAddLVMax, row.startLevels);
        EXPECT_EQ(stats.lvBonusAddKyoukasekiTimes, row.stones);
    }
    // Still at level 500 from the last row.
    EXPECT_FLOAT_EQ(stats.kyoukasekiKakutokuBairitu_s, 0.6f);
    EXPECT_FLOAT_EQ(stats.kakusei_atk_s, 1.31f);
}

TEST_F(DerivedStats, ASkillBehindEmptySlotsGetsItsOwnSlotsBonus) {
    LogCapture log;
    // Slot 2 is raised twice and slot 0 once. At 0.01 a level this gives the list 0.01, 0, 0.02,
    // kept by slot whether or not a skill sits there.
    for (const int slot : {2, 0, 2})
        DataVI38W::PlusSkillSlotLV(slot);
    // An id that is no skill is logged and skipped, without disturbing the slot after it.
    DataVI38W::SetSkill(1, 999000, false);
    DataVI38W::SetSkill(2, kMeteor, true);
    EXPECT_TRUE(log.contains("スキルセットにその他がセットされている:999000"));
    EXPECT_EQ(stats.addSkillTime_s_KobetuList, (std::vector{0.01f, 0.0f, 0.02f}));
    ASSERT_EQ(stats.skillList.size(), 1U);
    // The list holds just the usable skills, so the entry at index 0 has to remember that it came
    // from slot 2. Using the index instead would give it the wrong cooldown bonus.
    EXPECT_EQ(stats.skillList[0].slot, 2);
}

TEST_F(DerivedStats, WeaponSlotsOfOneSkillAddUpAndReachItsNumbers) {
    // The sword has to be owned before its slots are filled and it is worn.
    items.haveItem.Puls1HaveItemData(kSlottedSword, 1, false);
    const ItemAkuseOne* entry = ItemAkuseOne::GetItemAkuseOne("1,250000,3");
    ASSERT_TRUE(entry);
    // The same entry sits in the first and third slot with an empty one between, so the sum has to
    // be twice its value and the gap must do no harm.
    ItemAkuseDataMana::SetItemAkuse(*ItemDataMana::GetItem(kSlottedSword), {entry, nullptr, entry});
    DataVI38W::SetSkill(0, kMeteor, true);
    // Copied while the sword is not yet worn, since wearing it works out the skill's numbers anew.
    const float plainAttack = stats.skillList.at(0).skill->numA[0];

    wear({kSlottedSword});
    EXPECT_FLOAT_EQ(stats.Akuse_KyoukaATKs.valueOr(ItemDataMana::GetSkill(kMeteor), 0),
                    2 * entry->SKILL_GetUpValue());
    EXPECT_GT(stats.skillList.at(0).skill->numA[0], plainAttack);
}

TEST_F(DerivedStats, OnlyABattlesOwnRollLengthensTheSword) {
    wear({100000});
    // Set by hand in place of a battle's roll. The sword's size is 100 plus 20 from the item;
    // asked for with the roll, 120 becomes 180.
    GameDataMana::add_hikarukakera = 1.5f;
    EXPECT_FLOAT_EQ(GameDataMana::GetSordLen(false), 120 * 0.018f);
    EXPECT_FLOAT_EQ(GameDataMana::GetSordLen(true), 180 * 0.018f);
    EXPECT_FLOAT_EQ(GameDataMana::GetKakuseiSordLen(), 330 * 0.018f);
    // Starting this kind of battle puts the factor back to 1, so a roll cannot carry over from an
    // earlier battle.
    GameDataMana::BattleInit_TougizyouType();
    EXPECT_FLOAT_EQ(GameDataMana::GetSordLen(true), 120 * 0.018f);
}

namespace {

class SwordRoll : public RouteTest {
protected:
    static constexpr int kHalfChance = 15001;
    static constexpr int kSureChance = 15002;

    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = RouteTest::itemTable();
        // The first number is the chance in percent and the second how much larger the sword gets,
        // so 30 means a factor of 1.3.
        table.param.push_back({.ItemID = kHalfChance, .TypeID = 15000, .NumA = {50, 30}});
        table.param.push_back({.ItemID = kSureChance, .TypeID = 15000, .NumA = {100, 30}});
        return table;
    }

    // Starts a battle on the node, which makes the roll, and gives the resulting factor.
    static float rollOn(int node) {
        GameDataMana::BattleInit_NormalType(node);
        return GameDataMana::add_hikarukakera;
    }
};

} // namespace

TEST_F(SwordRoll, ALargerSwordFollowsItsChanceRepeatsForOnePlayAndLeavesTheGameSequenceAlone) {
    EXPECT_EQ(rollOn(0), 1);
    DataVI38W::SetEquipItem(std::vector{kSureChance}, true);
    EXPECT_FLOAT_EQ(rollOn(0), 1.3f);
    GameDataMana::BattleInit_TougizyouType();
    EXPECT_EQ(GameDataMana::add_hikarukakera, 1);

    DataVI38W::SetEquipItem(std::vector{kHalfChance}, true);
    std::set<float> factors;
    for (int plays = 0; plays < 20; ++plays) {
        // The roll depends on how often the node has been played: the same count must repeat it,
        // and a new count may change it.
        node(0).setPlayTimes(plays);
        const float factor = rollOn(0);
        // Moves the game's random sequence on between the two rolls. If the roll drew from it, the
        // second could differ from the first.
        engine::random().value();
        // A copy of the generator's state, compared after the roll to show that the roll drew
        // nothing from it.
        const engine::Random sequence = engine::random();
        EXPECT_EQ(rollOn(0), factor) << plays;
        EXPECT_EQ(engine::random(), sequence);
        factors.insert(factor);
    }
    // Twenty plays at a chance of one half must show both results, and no factor in between.
    EXPECT_EQ(factors, (std::set{1.0f, 1.3f}));
}
