/*
 * Merges the two sheet lines of an enemy group into one table row. Set copies or rescales the
 * plain columns, then passes the group through setWaves, setEnemies and setBosses, which split the
 * packed text cells. The enemies come before the bosses because the boss step reads the isER flag
 * that the enemy step sets. Most unreadable values end the conversion with a TableError that
 * quotes the text, while the wave factor falls back to 1.
 */
#include "data/tables/enemy_group_sheet.h"

#include "data/tables/range_text.h"
#include "engine/core/strings.h"
#include "shell/util/arrays.h"
#include "shell/util/strings.h"

using engine::split;

namespace Excel_MapEnemyGroup {
namespace {

using Group = DO_Excel_MapEnemyGroup::Param;
using Cells = std::vector<std::string>;

constexpr std::string_view kRandom = "ER";
// A number after an enemy's name is a spawn cell below the first, and a movement code from the second.
constexpr int kSmallestScale = 10;
constexpr int kSmallestMoveCode = 1000;

template <class Value>
Value required(std::optional<Value> value, std::string_view text) {
    if (!value) throw TableError("Cannot read \"" + std::string(text) + "\" in an enemy group");
    return *value;
}

template <class Number>
Number number(std::string_view text) {
    return required(engine::parseNumber<Number>(QVRStr::trimmed(text)), text);
}

// Empty past the end.
template <class Texts>
std::string_view at(const Texts& texts, std::size_t index) {
    // The view points into `texts`, which has to outlive it.
    return index < texts.size() ? std::string_view(texts[index]) : std::string_view();
}

Cells untilEmpty(Cells cells) {
    QVRArray::ResizeNullDelete(cells);
    return cells;
}

template <class Entry>
Entry withSecondLine(Entry entry, std::string_view line2) {
    // "3,0.5" sets a warp of 3 and a block of 0.5, and "3" only the warp. An empty text leaves
    // both at -1, the enemy's own values.
    const auto parts = split(line2, ',');
    if (!line2.empty()) entry.AddWarp = number<float>(parts[0]);
    if (parts.size() > 1) entry.BlockNK_s = number<float>(parts[1]);
    return entry;
}

NEne normalEntry(std::string_view line1, float weight) {
    const auto parts = split(line1, ',');
    NEne entry{.name = std::string(parts[0]), .SW = weight};
    for (const std::string_view part : std::span(parts).subspan(1)) {
        const int value = number<int>(part);
        // The size of a number decides its field, so the order in the cell is free:
        // "name,120,1003,5" gives scale 120, movement 1003 and cell 5. If two numbers fall in the
        // same band, the later one wins.
        if (value >= kSmallestMoveCode)
            entry.MT = value;
        else if (value < kSmallestScale)
            entry.Pos = value;
        else
            entry.Sca = static_cast<float>(value);
    }
    return entry;
}

// For example, "name,150,200,100,100|3,250|1002,4" is a boss with 150% attack and 200% health,
// three times, at scale 2.5, with movement 1002 and cell 4. The parts after each bar may be left
// out and then keep the defaults of LEne.
LEne bossEntry(std::string_view line1) {
    const auto parts = split(line1, '|');
    const auto strength = split(parts[0], ',');
    LEne entry{.name = std::string(strength[0]),
               .atk = number<float>(at(strength, 1)),
               .hp = number<float>(at(strength, 2)),
               .spe = number<float>(at(strength, 3)),
               .nk = number<float>(at(strength, 4))};
    if (parts.size() > 1) {
        const auto countAndScale = split(parts[1], ',');
        entry.Times = number<int>(countAndScale[0]);
        // A boss's scale is a factor in the table, so the percentage is divided here; a normal
        // enemy's stays in percent.
        entry.Sca = number<float>(at(countAndScale, 1)) * 0.01f;
    }
    if (parts.size() > 2) {
        const auto moveAndCell = split(parts[2], ',');
        entry.MT = number<int>(moveAndCell[0]);
        if (moveAndCell.size() > 1) entry.Pos = number<int>(moveAndCell[1]);
    }
    return entry;
}

auto countRanges(const Cells& cells, std::size_t first, std::size_t count) {
    // The result has `count` entries whatever the line holds; an empty or missing cell stays
    // without a value, so places keep their meaning.
    std::vector<std::optional<Group::GroundAirTiems>> ranges(count);
    for (std::size_t i = 0; i < count; ++i)
        if (const auto text = at(cells, first + i); !text.empty())
            ranges[i] = required(parseCountRange(text), text);
    return ranges;
}

// The sheet gives the share beaten and the table the share left, so "0.3,0.6" is stored as 0.7 and
// 0.4.
void setWaves(Group& group, std::string_view line1, std::string_view line2) {
    if (!line1.empty())
        for (const std::string_view beaten : split(line1, ','))
            group.Wave.push_back(1 - number<float>(beaten));

    const auto parts = split(line2, ',');
    // Text that is no range keeps the default of the group, unless it contains a dash: then it is
    // taken for a mistyped range and refused.
    if (const auto range = parseRange(parts[0]); range || parts[0].find('-') != parts[0].npos)
        group.WaveBossSumBaseAddTimes = required(range, parts[0]);
    group.WaveBossLVUPEneTimes_s = engine::parseNumber<float>(QVRStr::trimmed(at(parts, 1))).value_or(1);
}

void setEnemies(Group& group, const Param& line1, const Param& line2) {
    group.isER = at(line1.Enemy, 0) == kRandom;
    if (group.isER) {
        for (const std::string_view roster : split(at(line1.Enemy, 1), ','))
            group.ERMAP.emplace_back(roster);
        group.ERAddRangeTimesList_Normal = countRanges(line1.Enemy, 2, Group::kNormalRanges);
        // A random group leaves NEneA empty; its weights and its second line of enemy cells are
        // not read.
        return;
    }
    const Cells enemies = untilEmpty(line1.Enemy);
    const Cells seconds = untilEmpty(line2.Enemy);
    const auto weights = split(line1.SyutugenWariai, ',');
    // One index ties the three columns together: the enemy, its weight and its second-line cell
    // must stand at the same place. A missing second-line cell counts as empty.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        group.NEneA.push_back(
            withSecondLine(normalEntry(enemies[i], number<float>(at(weights, i))), at(seconds, i)));
}

void setBosses(Group& group, const Param& line1, const Param& line2) {
    // The marker counts only in a group whose normal enemies are random too; elsewhere the first
    // cell is read as a named boss.
    group.isBossER = group.isER && at(line1.BOSS, 0) == kRandom;
    if (group.isBossER) {
        // There is no roster cell here, so the ranges start right after the marker, one place
        // earlier than for normal enemies.
        group.ERAddRangeTimesList_Boss = countRanges(line1.BOSS, 1, Group::kBossRanges);
        group.ERLastBossSumBaseAddTimes = required(parseRange(at(line2.BOSS, 0)), at(line2.BOSS, 0));
        return;
    }
    const Cells bosses = untilEmpty(line1.BOSS);
    const Cells seconds = untilEmpty(line2.BOSS);
    for (std::size_t i = 0; i < bosses.size(); ++i)
        group.LEneA.push_back(withSecondLine(bossEntry(bosses[i]), at(seconds, i)));
}

} // namespace

Group Set(const Param& line1, const Param& line2) {
    // Integer division drops the extra digit, so 123 becomes group 12. The speed-up fields come
    // from the second line, where 150 percent becomes 1.5.
    Group group{.EnemyGroupID = line1.EnemyGroupID / 10,
                .MapWidth = line1.MapWidth,
                .MapSordPos = line1.MapSordPos,
                .EnemyPos = line1.EnemyPos,
                .ATKLV = line1.ATKLV,
                .HPLV = line1.HPLV,
                .SPEEDLV = line1.SPEEDLV,
                .NKLV = line1.NKLV,
                .EneScale = line1.EneScale,
                .MapBaseEneTimes = line1.EneTimes,
                .InitEneTimes = line1.InitEneTimes,
                .EnemySpeedX_Time = line2.EneScale,
                .EnemySpeedX_EnemyTimes = line2.EneTimes,
                .EnemySpeedX_Speedx = static_cast<float>(line2.InitEneTimes) * 0.01f,
                .EneAddTime1 = line1.EAddTime1,
                .EneAddTime2 = line1.EAddTime2,
                .EneAddTimes1 = line1.EAddTimes1,
                .EneAddTimes2 = line1.EAddTimes2};
    setWaves(group, line1.Wave, line2.Wave);
    setEnemies(group, line1, line2);
    setBosses(group, line1, line2);
    return group;
}

} // namespace Excel_MapEnemyGroup
