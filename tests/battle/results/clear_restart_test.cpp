// A battle is won by input in one process, which is killed at a moment of its result, and the next process
// finds what the battle gave: coins, crystals, rings and the level in the save, the clear counted once, and
// each skill won either in its slot or offered again, never both and never neither.
#include "data/items/item.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "hero/skills/new_skill_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/driver_process.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

struct Moment {
    std::string name;
    std::string options;
    // Driver commands; the last `state` gives the wallet that the next process must find.
    std::string commands;
    std::function<void(const DriverReplies&, drive::Session&)> check;
    // What the next process comes to.
    std::string screen = "map";
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

const MapInfoOne_OPD& node(int uid) {
    return *MapSelectMediator::GetInfo(uid);
}

int worn(int skill) {
    return static_cast<int>(std::ranges::count(DataVI38W::GetCurrentSkillList(), skill));
}

const ItemOne* offered() {
    const SkillCahngeWindow& window = PopWindowMediator::GetSkillChangeWindowClass();
    return window.node().activeInTree() ? window.skill() : nullptr;
}

std::string nameOf(const ItemOne* skill) {
    return skill ? skill->GetDisplayName() : "nothing";
}

// Places what is offered in its first empty slot, or sells it, until the map takes input again.
void takeAllOffered(drive::Session& game) {
    for (int taken = 0; offered() && taken < 10; ++taken) {
        const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
        const auto empty = std::ranges::find(slots, DataVI38W::kEmptySlot) - slots.begin();
        game.click(empty < std::ssize(slots) ? fmt::format("Slot{}", empty) : "Sell");
        game.wait(1.5);
    }
    game.until("map");
}

const std::string kFresh = "--set debug.showDebugButtons=true";
// The first stage of a fresh game, won at once: its first clear gives coins and a skill.
const std::string kFirstWin =
    script({"until map", "click Node0", "until StagePreview", "click Start", "until Tutorial", "tap 0.5 0.5",
            "wait 2.5", "tap 0.5 0.5", "until Tutorial", "tap 0.5 0.5", "until Tutorial", "tap 0.5 0.5",
            "wait 1.9", "until battle", "click DebugClear"});
const std::string kFirstWinFull =
    script({"until map", "click DebugAddSkill", "click DebugAddSkill", "click DebugAddSkill"}) +
    kFirstWin.substr(std::string_view("until map\n").size());
constexpr int kFirstSkill = SkillID::ソードレイン;

// The first stage's skill was won once, and is either worn or offered.
void firstWinCountedOnce(bool isWorn) {
    EXPECT_EQ(node(0).clearTimes(), 1);
    EXPECT_EQ(node(0).playTimes(), 1);
    EXPECT_EQ(worn(kFirstSkill), isWorn ? 1 : 0);
    EXPECT_EQ(offered() ? offered()->ItemID : 0, isWorn ? 0 : kFirstSkill);
}

void firstSkillOffered(const DriverReplies&, drive::Session& game) {
    firstWinCountedOnce(false);
    takeAllOffered(game);
    EXPECT_EQ(worn(kFirstSkill), 1);
}

void firstSkillWorn(const DriverReplies&, drive::Session&) {
    firstWinCountedOnce(true);
}

// The second run's fifth stage, fought out: a box with a broken ring, handed over with a word to a beginner.
const std::string kRingWin = "--preset second-run --seed 4";
const std::string kRingFight = script({"until map", "wait 1.5", "click Node4", "until StagePreview",
                                       "click Start", "until battle", "fight end", "until Next"});
constexpr int kSecondRunRings = 1;

void ringKept(const DriverReplies&, drive::Session&) {
    EXPECT_EQ(node(4).clearTimes(), 1);
    EXPECT_EQ(DataVI38W::GetSkillRingTimes(), kSecondRunRings);
    EXPECT_EQ(DataVI38W::GetSkillRingBrokenTimes(), 1);
}

// A bonus quest won with no damage: crystals or coins, a broken ring and a skill, after the first clear's.
const std::string kQuestWin = "--preset guild-quest --set debug.showDebugButtons=true";
const std::string kQuest = script({"until map", "click Node31", "until StagePreview", "click Start",
                                   "until MessageBox", "wait 1", "click ButtonC", "until battle", "state",
                                   "click DebugClear", "until Next", "click Next", "until NewSkill", "look"});

// Two boxes of skills, from a fight at level 60 that the balance of the tables cannot lose.
const std::string kTwoSkills = "--preset level-60 --seed 3";
const std::string kTwoSkillsFight =
    script({"until map", "wait 1.5", "click Node55", "until StagePreview", "click Start", "until battle",
            "shelter", "fight end", "until Next", "click Next", "until NewSkill", "look"});
constexpr int kFreeLevel60Slot = 4;

const Moment kMoments[] = {
    {"ClearStaging", kFresh, kFirstWin + script({"wait 0.3", "state"}), firstSkillOffered, "NewSkill"},
    {"BoxesOpening", kFresh, kFirstWin + script({"until StageClear", "wait 0.8", "state"}), firstSkillOffered,
     "NewSkill"},
    {"CountingUp", kFresh, kFirstWin + script({"until Next", "wait 0.6", "state"}), firstSkillOffered,
     "NewSkill"},
    {"SkillWaitsForASlot", kFresh,
     kFirstWin + script({"until Next", "click Next", "until NewSkill", "state"}), firstSkillOffered,
     "NewSkill"},
    {"SkillPlaced", kFresh,
     kFirstWin + script({"until Next", "click Next", "until NewSkill", "click Slot0", "state"}),
     firstSkillWorn},
    {"SkillSold", kFresh,
     kFirstWinFull +
         script({"until Next", "click Next", "until NewSkill", "wait 0.5", "click Sell", "state"}),
     [](const DriverReplies&, drive::Session&) {
         EXPECT_EQ(node(0).clearTimes(), 1);
         EXPECT_EQ(offered(), nullptr);
         EXPECT_EQ(worn(kFirstSkill), 0);
     }},
    {"BackOnTheMap", kFresh,
     kFirstWin + script({"until Next", "click Next", "until NewSkill", "click Slot0", "until map", "state"}),
     firstSkillWorn},
    {"RingInItsBox", kRingWin, kRingFight + script({"state"}), ringKept},
    {"RingAnnounced", kRingWin, kRingFight + script({"click Next", "until ItemDetail", "state"}), ringKept},
    {"QuestSkillWaits", kQuestWin, kQuest + script({"state"}),
     [](const DriverReplies& seen, drive::Session& game) {
         EXPECT_EQ(node(31).clearTimes(), 1);
         EXPECT_EQ(DataVI38W::GetSkillRingBrokenTimes(), 1);
         EXPECT_LT(seen.paid().coins + seen.paid().crystals, 0);
         ASSERT_EQ(seen.headingsOf("NewSkill").size(), 1);
         EXPECT_EQ(nameOf(offered()), seen.headingsOf("NewSkill")[0]);
         takeAllOffered(game);
     },
     "NewSkill"},
    {"SecondSkillWaits", kTwoSkills,
     kTwoSkillsFight + script({fmt::format("click Slot{}", kFreeLevel60Slot), "until NewSkill", "wait 0.5",
                               "look", "state"}),
     [](const DriverReplies& seen, drive::Session& game) {
         const std::vector<std::string> skills = seen.headingsOf("NewSkill");
         ASSERT_EQ(skills.size(), 2);
         const auto slot = static_cast<std::size_t>(kFreeLevel60Slot);
         EXPECT_EQ(nameOf(ItemDataMana::GetSkill(DataVI38W::GetCurrentSkillList().at(slot))), skills[0]);
         EXPECT_EQ(nameOf(offered()), skills[1]);
         takeAllOffered(game);
     },
     "NewSkill"},
    // The level bonus follows from the best level, which the clear saved; only its notice is lost.
    {"LevelBonusDue", "--preset two-wins",
     script({"until map", "click Node2", "until MessageBox", "wait 3", "tap 0.5 0.5", "until StagePreview",
             "click Start", "until battle", "fight end", "until Next", "state"}),
     [](const DriverReplies&, drive::Session&) {
         EXPECT_EQ(DataVI38W::AllBestLV(), 3);
         EXPECT_TRUE(GameDataMana::inst->isKageKen1);
     },
     "NewSkill"},
};

class ClearRestart : public GameTest, public testing::WithParamInterface<Moment> {};

TEST_P(ClearRestart, KeepsWhatTheBattleGaveOnce) {
    const Moment& moment = GetParam();
    const TempFolder folder;
    const std::string options =
        fmt::format("--set debug.skipTitle=true {} --data-dir '{}'", moment.options, folder.path());
    const DriverReplies seen(runDriverAndKill(options, moment.commands));

    drive::Session& game =
        start({.dataFolder = folder.path(), .overrides = {"debug.skipTitle=true"}}, moment.screen);
    const DriverReplies::Wallet left = seen.wallet(-1);
    EXPECT_EQ(DataVIro38::inst->coin(), left.coins);
    EXPECT_EQ(DataVIro38::inst->crystal(), left.crystals);
    moment.check(seen, game);
}

INSTANTIATE_TEST_SUITE_P(, ClearRestart, testing::ValuesIn(kMoments),
                         [](const auto& info) { return info.param.name; });

} // namespace
