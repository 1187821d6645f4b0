// Holds the shipped enemy, battle and route tables to the rules that their loaders do not enforce.
#include "battle/stage/background_table.h"
#include "content/rules.h"
#include "data/enemies/enemy_record.h"
#include "data/enemies/type_counts.h"
#include "data/tables/route_tables.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using engine::toText;
using std::ranges::all_of;
using std::ranges::any_of;
using Enemy = DO_Excel_Enemy::Param;
using Battle = DO_Excel_MapEnemyGroup::Param;
using Stage = DO_Excel_RootMapOne::Param;
using Route = DO_Excel_RootMapGroup::Param;

// The first two digits of MT. The enemy test wants exactly this set to be in use, so a new pattern
// has to be added here, and one that no enemy uses any more has to go. The kinds of shot below
// work the same way.
const std::set kPatterns{11, 15, 16, 18, 23, 27, 31, 32, 33, 35, 45, 58, 59, 70, 72, 74, 80, 81, 84, 98};
const std::set kShotKinds{10, 11, 20, 30, 40, 50, 55, 58};
constexpr int kShotColours = 12;
constexpr int kLastSpawnCell = 9;

// The values of a route's `Bonasu`.
enum Branch { Normal, Town, Hard, NormalOrHard, Bonus };

// A code of six digits gives its first two: 984500 gives 98. A shorter code gives a number that is
// too small, such as 9 for 98450, and so fails as an unknown pattern.
int patternOf(int movementCode) {
    return movementCode / 10000;
}

// Looks at the decimal text, so a negative number fails by its minus sign, and 0 passes only if
// '0' is allowed.
bool hasOnly(int digits, std::string_view allowed) {
    return toText(digits).find_first_not_of(allowed) == std::string::npos;
}

// Gives the first row whose member equals the value, or null. The pointer leads into the vector
// and lasts as long as that stays unchanged.
template <class Row, class Key, class Value>
const Row* findRow(const std::vector<Row>& rows, Key Row::*key, const Value& value) {
    const auto found = std::ranges::find(rows, value, key);
    return found == rows.end() ? nullptr : &*found;
}

// The one pattern with a check of its own, made on the rows of the enemy table.
constexpr int kHaltingFlight = 98;

// A bob rises a fifth further than it falls. A flyer that cannot make that up never reaches the guarded
// sword, and a battle in which nobody taps would never end.
bool outfliesItsBob(const Enemy& row) {
    constexpr double kRisePerSecond = 1.6;   // for each step of bob
    constexpr double kSlowestShare = 0.0067; // of SPEED, for the slowest copy next to the sword
    // The third digit of MT is the bob, counted from 0. An MT of 983400 has bob 3, which makes 1.6
    // * 4 = 6.4 a second to win back, so SPEED must be above 6.4 / 0.0067, about 955.
    return row.SPEED * kSlowestShare > kRisePerSecond * (row.MT / 1000 % 10 + 1);
}

class WorldContent : public testing::Test {
protected:
    struct Kinds {
        int ground = 0;
        int air = 0;
    };

    // The four lookups give null for a name or an id without a row, so a caller has to test the
    // result before it reads from it.
    const Enemy* enemy(const std::string& name) const { return findRow(enemies, &Enemy::Name, name); }
    const Battle* battle(int id) const { return findRow(battles, &Battle::EnemyGroupID, id); }
    const Stage* stage(const std::string& name) const {
        return findRow(stages, &Stage::MRSOneMapStrID, name);
    }
    const Route* route(int id) const { return findRow(routes, &Route::GroupID, id); }

    // What a roster can give at one of its levels, whatever the stage's level.
    Kinds alwaysIn(const std::string& roster, int level) const {
        // ER_LV is a set of ranks written as digits, so a row matches if it shares one digit with
        // this text. An ER_LV of 24 counts among the normal ranks through its 2, and at level 4
        // through its 4.
        const std::string digits = level == RosterLevel::kAnyNormal ? "123" : toText(level);
        Kinds kinds;
        for (const Enemy& each : enemies) {
            // Forced enemies and those with a level limit are left out, because a stage cannot
            // count on them at each level.
            if (each.ER_FA > 0 || each.ER_MaxLV > 0 || std::ranges::count(each.ER_MAP, roster) == 0) continue;
            // An ER_LV of 0 counts as rank 1.
            if (toText(std::max(each.ER_LV, 1)).find_first_of(digits) == std::string::npos) continue;
            // Patterns above 50 are those of flyers.
            ++(patternOf(each.MT) > 50 ? kinds.air : kinds.ground);
        }
        return kinds;
    }

    void checkDraws(const Rules& need, const Battle& row, const std::string& roster) const {
        // Takes the ranges in the order of their ranks, from the given level up.
        const auto checkRanges = [&](const auto& ranges, int level) {
            int fewest = 0;
            for (const auto& range : ranges) {
                // The level goes up before the test for a missing range, so that a gap in the list
                // still uses up its rank. From here on level is one past the rank being checked,
                // which is why the lines below compare with > and print level - 1.
                const auto [ground, air] = alwaysIn(roster, level++);
                if (!range) continue;
                const bool bosses = level > RosterLevel::kLastBoss;
                // Holds the largest possible draw against what the roster surely has. With two
                // ground kinds and one air kind, cg 1 and cgr 1 pass, but cga 2 and cgar 2 ask for
                // four of three and fail. Below the last boss, a cga above 0 also needs at least
                // one ground kind.
                need(range->cg + range->cgr <= ground && range->ca + range->car <= air &&
                         range->cga + range->cgar <= ground + air &&
                         (bosses || range->cga == 0 || ground > 0),
                     "asks for more kinds of rank " + toText(level - 1) + " than " + roster + " always has");
                // Adds up the draw without cgr, car and cgar, which may come to nothing: a row
                // with cg 0 and cgr 3 as its only range could give an empty battle. For last
                // bosses just cga counts.
                fewest += bosses ? range->cga : range->cg + range->ca + range->cga;
            }
            need(fewest > 0, "its ranges may draw no enemy at all");
        };
        checkRanges(row.ERAddRangeTimesList_Normal, RosterLevel::kAnyNormal);
        if (row.isBossER) checkRanges(row.ERAddRangeTimesList_Boss, RosterLevel::kLastBoss);
    }

    // A template because the normal and the boss entries are different types that share name, MT
    // and Pos.
    template <class Entry>
    void checkEntries(const Rules& need, const std::vector<Entry>& entries) const {
        for (const Entry& entry : entries) {
            need(enemy(entry.name), "there is no enemy " + entry.name);
            // An entry with an MT of 0 or less sets no pattern, so there is none to check.
            need(entry.MT <= 0 || kPatterns.contains(patternOf(entry.MT)),
                 entry.name + " has no known pattern");
            // The check of bob against SPEED is made on enemy rows alone, so an entry that
            // switched to this pattern would slip past it.
            need(patternOf(entry.MT) != kHaltingFlight,
                 entry.name + " needs a row of its own for pattern 98");
            need(entry.Pos <= kLastSpawnCell, entry.name + " has no known spawn cell");
        }
    }

    // The fixture keeps its own tables, so the pointers from the lookups stay good for the whole
    // test.
    const std::vector<Enemy> enemies = DO_Excel_Enemy::load().param;
    const std::vector<Battle> battles = DO_Excel_MapEnemyGroup::load().param;
    const std::vector<Stage> stages = DO_Excel_RootMapOne::load().param;
    const std::vector<Route> routes = DO_Excel_RootMapGroup::load().param;
};

TEST_F(WorldContent, EnemiesHavePicturesAndSoundCodes) {
    std::set<int> patterns;
    std::set<int> shotKinds;
    for (const Enemy& row : enemies) {
        const Rules need{"enemies.tsv, " + row.Name};
        need(engine::hasSprite(row.SP), "there is no picture " + row.SP);
        need(row.HP > 0 && row.ATK > 0 && row.SPEED > 0 && row.SCALE > 0,
             "HP, ATK, SPEED and SCALE are above 0");
        need(kPatterns.contains(patternOf(row.MT)), "MT is six digits and starts with a known pattern");
        // 0 stands for no rank given, and alwaysIn() reads it as rank 1.
        need(row.ER_LV == 0 || hasOnly(row.ER_LV, "123456"), "the digits of ER_LV are 1 to 6");
        need(row.ER_H < 100 && hasOnly(row.ER_H, "0123"), "ER_H is one or two digits of 0 to 3");
        // A lower limit is not allowed alone: an ER_MinLV of 50 with an ER_MaxLV of 0 fails, and
        // so does 50 with 50.
        need(row.ER_MinLV == 0 || row.ER_MaxLV > row.ER_MinLV, "ER_MinLV needs an ER_MaxLV above it");
        // The rule is for forced enemies whose ranks are all normal; one digit of 4 or more in
        // ER_LV exempts the row.
        need(row.ER_FA == 0 || !hasOnly(row.ER_LV, "0123") || within(row.ER_Times, 0.01, 0.3),
             "a forced normal enemy needs an ER_Times of about 0.1");
        need(patternOf(row.MT) != kHaltingFlight || outfliesItsBob(row),
             "past its halt it bobs up faster than it flies down: it needs less bob or more SPEED");
        patterns.insert(patternOf(row.MT));

        // The game's own record takes AT apart, so the test sees the same kind and colour as the
        // battle does.
        const EnemyData_DatabaseOne record(row, 0);
        const auto* shot = record.GetLongATKSetting();
        // Without a shot setting, a filled AT would have no effect, so it must be 0.
        need(shot || row.AT == 0, "AT needs a USE of 2 or 3");
        if (!shot) continue;
        need(kShotKinds.contains(shot->type), "AT is eight digits and starts with a known kind");
        need(shot->colorNum < kShotColours, "the colour in AT is 00 to 11");
        shotKinds.insert(shot->type);
    }
    // Equal sets rule out both an unknown value and a known one that no enemy uses.
    EXPECT_EQ(patterns, kPatterns) << "every movement pattern is in use";
    EXPECT_EQ(shotKinds, kShotKinds) << "every kind of shot is in use";

    for (const std::string name : {"スライム小", "スライム中", "スライム大", "スライム特大"}) {
        const Enemy* slime = enemy(name);
        // The pointer is tested first, so a missing row is reported as a broken rule and does not
        // crash the test.
        Rules{"enemies.tsv, " + name}(slime && slime->USE < 2 && slime->ATK <= 2,
                                      "the arena needs it, with no shot and an ATK of 1 or 2");
    }
}

TEST_F(WorldContent, EveryEnemyIsMetAndEveryRosterIsComplete) {
    std::set<std::string> drawnRosters;
    // The arena needs these four, so they count as used even if no group names them.
    std::set<std::string> named{"スライム小", "スライム中", "スライム大", "スライム特大"};
    for (const Battle& row : battles) {
        drawnRosters.insert(row.ERMAP.begin(), row.ERMAP.end());
        for (const NEne& entry : row.NEneA)
            named.insert(entry.name);
        for (const LEne& entry : row.LEneA)
            named.insert(entry.name);
    }
    for (const Enemy& row : enemies) {
        const Rules need{"enemies.tsv, " + row.Name};
        // An enemy can be met in two ways: by a draw from a roster, or by name in a group. For the
        // first, the loop below also makes sure that some group draws from each of its rosters.
        need(!row.ER_MAP.empty() || named.contains(row.Name), "it is in no roster and no group");
        for (const std::string& roster : row.ER_MAP)
            need(drawnRosters.contains(roster), "no group draws from its roster " + roster);
    }
    for (const std::string& roster : drawnRosters) {
        const Rules need{"enemies.tsv, roster " + roster};
        // Ground and air count together here; checkDraws() tells them apart.
        const auto kinds = [&](int level) {
            const auto [ground, air] = alwaysIn(roster, level);
            return ground + air;
        };
        need(kinds(RosterLevel::kAnyNormal) >= 3, "needs three enemies of ranks 1 to 3 with no level limits");
        need(kinds(RosterLevel::kWaveBoss) > 0, "needs a wave boss");
        need(kinds(RosterLevel::kLastBoss) > 0, "needs a last boss");
    }
}

TEST_F(WorldContent, BattlesCanBeFoughtToTheEnd) {
    for (const Battle& row : battles) {
        const Rules need{"enemy_groups.tsv, " + toText(row.EnemyGroupID)};
        // The bounds are a little wider than the rule says, so that 0.2 and 0.8 still pass if they
        // are rounded when stored.
        need(within(row.MapSordPos, 0.199, 0.801), "MapSordPos is 0.2 to 0.8");
        need(within(row.MapWidth, 0.8, 1.25), "MapWidth is 0.8 to 1.25");
        need(within(row.EnemyPos, 0, 1), "EnemyPos is 0 to 1");
        need(std::min({row.ATKLV, row.HPLV, row.SPEEDLV, row.NKLV}) > 0, "its four percentages are above 0");
        // The opening's are the largest: many weak enemies give a beginner time to learn.
        need(within(row.MapBaseEneTimes, 15, 80), "MapBaseEneTimes is 15 to 80");
        need(row.EneAddTime1 > 0 && row.EneAddTimes1 >= 1, "the first spawner runs, or bosses never come");
        float previousWave = 1;
        // Each wave is held against the one before, starting from 1. Waves of 0.8 and 0.5 pass, as
        // 0.8 is at most 0.85 and 0.5 at most 0.65; a third at 0.4 fails, as it may be 0.35 at
        // most.
        for (const float wave : row.Wave)
            need(within(wave, 0.1, std::exchange(previousWave, wave) - 0.15),
                 "waves descend, 0.15 or more apart");

        // A battle draws from rosters or lists its enemies, never both and never neither. With
        // isER set, ERMAP is filled and NEneA empty; without it, the other way round.
        need(row.isER == !row.ERMAP.empty() && row.isER == row.NEneA.empty(), "has isER and ERMAP, or NEneA");
        need(!row.isBossER || (row.isER && row.LEneA.empty()), "isBossER needs isER, and no LEneA");
        for (const std::string& roster : row.ERMAP)
            checkDraws(need, row, roster);
        checkEntries(need, row.NEneA);
        checkEntries(need, row.LEneA);
        need(all_of(row.NEneA, [](const NEne& entry) { return entry.SW > 0; }), "every SW is above 0");
        need(any_of(stages,
                    [&](const Stage& each) {
                        return std::ranges::count(each.EnemyGroupIDList, row.EnemyGroupID);
                    }),
             "no stage uses it");
    }
}

// The layers that all variants share make up variant 0 by themselves.
bool hasBackground(DO_Excel_RootMapOne::StageMapObjIDs ids) {
    // Place numbers from here up are refused for battles, even if a layer has them.
    constexpr int kBattlePlaces = 21;
    // For variant 0 it is enough that some layer has the background. For another variant, one of
    // those layers has to list it: 3/2 needs a layer of background 3 with a 2 among its variants.
    return ids.ID1 < kBattlePlaces && any_of(shippedBackgrounds(), [&](const BackgroundLayer& layer) {
               return layer.background == ids.ID1 &&
                      (ids.ID2 == 0 || std::ranges::count(layer.variants, ids.ID2));
           });
}

TEST_F(WorldContent, StagesNameWhatExists) {
    for (const Stage& row : stages) {
        const Rules need{"stages.tsv, " + row.MRSOneMapStrID};
        need(!row.Type2.empty(), "Type2 is not empty, or the map stops growing");
        need(row.Type1.empty() || row.Type1.starts_with('*'), "Type1 starts with *, or no group can name it");
        need(engine::hasSprite(row.IcoSP), "there is no picture " + row.IcoSP);
        need(std::min({row.Coin_s, row.Item_s, row.Skill_s}) > -1, "its bonuses are above -1");
        need(row.EnemyGroupIDList.size() <= 3, "has at most three enemy groups");
        for (const int id : row.EnemyGroupIDList)
            need(battle(id), "there is no enemy group " + toText(id));
        // Needed beside the loop below, which passes an empty list without a word.
        need(row.EnemyGroupIDList.empty() || !row.StageMapObjID.empty(), "a battle needs a background");
        for (const auto ids : row.StageMapObjID)
            need(hasBackground(ids), "there is no background " + toText(ids.ID1) + '/' + toText(ids.ID2));

        // Otherwise the collection book could never be filled.
        need(any_of(stages,
                    [&](const Stage& each) {
                        // A stage with battles meets this by itself. The rule matters for a stage
                        // without enemies, which has to share its ZukanID with one that has some.
                        return each.ZukanID == row.ZukanID && !each.EnemyGroupIDList.empty();
                    }),
             "its ZukanID is that of a battle stage");
        need(any_of(routes,
                    [&](const Route& each) {
                        return std::ranges::count(each.MRSOneMapStrID, row.MRSOneMapStrID);
                    }),
             "no stage group uses it");
    }
}

TEST_F(WorldContent, RoutesEndWithTheirOnlyBoss) {
    for (const Route& row : routes) {
        const Rules need{"stage_groups.tsv, " + toText(row.GroupID)};
        // Group 1020 is the warp. It is known by its number, as its Bonasu is not that of a town.
        const bool peaceful = row.Bonasu == Town || row.GroupID == 1020;
        need(!peaceful || (row.MRSOneMapStrID.size() == 1 && !row.isNext),
             "a town or warp is a one-stage dead end");
        need(peaceful || row.isNext || row.Bonasu == Bonus, "isNext is 1, or its branch ends");
        need(row.Bonasu != Town || (row.MinLV == 0 && row.ParentTypeA.front() == "ALL"),
             "a town may come anywhere");
        // A parent type may be one of the two special words, or the Type1 or Type2 of any stage.
        for (const std::string& type : row.ParentTypeA)
            need(type == "ALL" || type == "NONE" || findRow(stages, &Stage::Type1, type) ||
                     findRow(stages, &Stage::Type2, type),
                 "no stage has the type " + type);
        // An empty list passes, so a route need not fill all three.
        for (const auto& choices : {row.NGID1, row.NGID2, row.NGID3})
            need(all_of(choices, [&](int id) { return route(id); }),
                 "one of its forced successors is missing");
        need(row.isNotALL != 2 || !row.NGID1.empty(), "forced successors need NGID1");

        for (const std::string& name : row.MRSOneMapStrID) {
            const Stage* each = stage(name);
            need(each, "there is no stage " + name);
            // A missing stage has been reported just above, and a town or warp has no battles to
            // check.
            if (!each || peaceful) continue;
            need(!each->EnemyGroupIDList.empty(), name + " has no enemies");
            // Compares addresses, not names, so that a stage that comes twice in a route counts as
            // last only at the end: in A, B, A it is the third.
            const bool last = &name == &row.MRSOneMapStrID.back();
            // An id without a battle is passed over here, since the test of the stages reports it.
            for (const int id : each->EnemyGroupIDList)
                if (const Battle* fight = battle(id))
                    need((fight->isBossER || !fight->LEneA.empty()) == last,
                         "enemy group " + toText(id) + (last ? " needs a" : " must have no") + " last boss");
        }
    }
}

TEST_F(WorldContent, TheMapHasTheRoutesThatItCountsOn) {
    // A route that is missing breaks the rule as well, so the predicates can take their row for
    // granted.
    const auto need = [&](int id, auto holds, std::string_view rule) {
        Rules{"stage_groups.tsv, " + toText(id)}(route(id) && holds(*route(id)), rule);
    };
    // A Bonasu that matches no kind of branch keeps a group out of the draws by kind.
    const auto neverDrawn = [](const Route& row) { return !within(row.Bonasu, Normal, Bonus); };
    need(
        1000, [](const Route& row) { return row.MRSOneMapStrID.size() == 3; },
        "the opening has three stages");
    need(1000, neverDrawn, "the opening has a Bonasu outside 0 to 4");
    need(1020, neverDrawn, "the warp has a Bonasu outside 0 to 4");
    need(
        4000, [](const Route& row) { return row.Bonasu == Normal || row.Bonasu == NormalOrHard; },
        "is a normal group");
    need(
        4380, [](const Route& row) { return row.Bonasu == Bonus; }, "is a bonus world");
    EXPECT_TRUE(findRow(routes, &Route::Bonasu, Town)) << "stage_groups.tsv has no town";

    // Counts what can follow anywhere from the start: groups with no MinLV and open to all
    // parents. A NormalOrHard group counts for both kinds of branch.
    for (const Branch branch : {Normal, Hard}) {
        std::set<std::string> regions;
        std::set<std::string> types;
        for (const Route& row : routes) {
            if (row.Bonasu != branch && row.Bonasu != NormalOrHard) continue;
            if (row.MinLV > 0 || row.ParentTypeA.front() != "ALL") continue;
            regions.insert(row.FieldGroup);
            if (const Stage* first = stage(row.MRSOneMapStrID.front())) types.insert(first->Type2);
        }
        // The smaller of the two counts decides, so seven regions with only four types among them
        // fail.
        EXPECT_GE(std::min(regions.size(), types.size()), 5U)
            << "stage_groups.tsv: branches die out with fewer regions open from the start, for Bonasu "
            << branch;
    }
}

} // namespace
