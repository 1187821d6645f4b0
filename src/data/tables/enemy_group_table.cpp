/*
 * Builds the enemy group table from its text source, one row at a time. The load function steps a
 * reader through the rows, and readGroup turns the named cells of the current row into a Param.
 * Cells that pack several values are split further: ranges and enemies at semicolons, an enemy's
 * fields at commas and equals signs. A cell of the wrong form is reported through its own fail,
 * and the helpers count on that call not returning.
 */
#include "data/tables/enemy_group_table.h"

#include "data/tables/range_text.h"
#include "data/tables/table_reader.h"

namespace {

using Group = DO_Excel_MapEnemyGroup::Param;

// An empty cell gives the caller's fallback, or a default-built range if there is none. Only text
// that is present but unreadable is an error.
RandRangeInt range(const TableCell& cell, RandRangeInt whenEmpty = {}) {
    if (cell.empty()) return whenEmpty;
    const auto range = parseRange(cell.raw());
    if (!range) cell.fail("is not a range such as 2-4");
    return *range;
}

std::optional<Group::GroundAirTiems> countRange(const TableCell& cell) {
    const auto range = parseCountRange(cell.raw());
    // Having no value is a valid result for an empty cell, so the failure is limited to cells with
    // text in them.
    if (!range && !cell.empty())
        cell.fail("is not a range such as 2-4, nor a ground and an air range such as 1,2-3");
    return range;
}

std::vector<std::optional<Group::GroundAirTiems>> countRanges(const TableCell& cell, std::size_t count) {
    const auto entries = cell.entries(';');
    // This check has to come before the loop, which would otherwise write past the end of
    // `ranges`. Fewer entries are fine: with two out of four, the last two stay without a value.
    if (entries.size() > count) cell.fail("has more than " + std::to_string(count) + " ranges");
    std::vector<std::optional<Group::GroundAirTiems>> ranges(count);
    for (std::size_t i = 0; i < entries.size(); ++i)
        ranges[i] = countRange(entries[i]);
    return ranges;
}

// Handles the fields that both enemy types share. False means that the name is unknown, which lets
// the caller report the whole part. The scale is stored as written, so it is a percentage for NEne
// and a factor for LEne.
template <class Entry>
bool setCommonField(Entry& entry, std::string_view field, const TableCell& value) {
    if (field == "MT")
        entry.MT = value.integer();
    else if (field == "Sca")
        entry.Sca = value.number();
    else if (field == "Pos")
        entry.Pos = value.integer();
    else if (field == "AddWarp")
        entry.AddWarp = value.number();
    else if (field == "BlockNK_s")
        entry.BlockNK_s = value.number();
    else
        return false;
    return true;
}

bool setField(NEne& entry, std::string_view field, const TableCell& value) {
    // Only normal enemies have a weight; in a boss entry SW matches nothing and is refused.
    if (field != "SW") return setCommonField(entry, field, value);
    entry.SW = value.number();
    return true;
}

// The type of the entry picks between the two overloads, so the strengths and the count are
// accepted for bosses only.
bool setField(LEne& entry, std::string_view field, const TableCell& value) {
    if (field == "atk")
        entry.atk = value.number();
    else if (field == "hp")
        entry.hp = value.number();
    else if (field == "spe")
        entry.spe = value.number();
    else if (field == "nk")
        entry.nk = value.number();
    else if (field == "Times")
        entry.Times = value.integer();
    else
        return setCommonField(entry, field, value);
    return true;
}

// "name, field=value, field=value; name; …".
template <class Entry>
std::vector<Entry> enemyEntries(const TableCell& cell) {
    // "Slime, SW=2, MT=1003; Bat" gives two entries: Slime with weight 2 and movement 1003, and
    // Bat with weight 1 and the other defaults of NEne.
    std::vector<Entry> entries;
    for (const TableCell& text : cell.entries(';')) {
        const auto parts = text.required().entries(',');
        Entry& entry = entries.emplace_back();
        // The first part is the name and has no equals sign, so the loop over fields starts at 1.
        entry.name = parts.front().required().word();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const auto sides = parts[i].entries('=');
            // The count of sides is tested first because sides[1] exists only if it holds. Both
            // "SW" and "SW=1=2" fail here, as does an unknown name. A field given twice keeps the
            // later value.
            if (sides.size() != 2 || !setField(entry, sides[0].raw(), sides[1].required()))
                parts[i].fail("is not a known field=value");
        }
    }
    return entries;
}

Group readGroup(TableReader& row) {
    // A default-built group supplies the fallbacks, such as a width of 1 or a boss range of {2,
    // 1}, so these defaults are set in one place, the struct itself.
    const Group usual;
    return {
        .EnemyGroupID = row.key("EnemyGroupID").integer(),
        .MapWidth = row["MapWidth"].number(usual.MapWidth),
        .MapSordPos = row["MapSordPos"].number(usual.MapSordPos),
        .EnemyPos = row["EnemyPos"].number(),
        .ATKLV = row["ATKLV"].integer(),
        .HPLV = row["HPLV"].integer(),
        .SPEEDLV = row["SPEEDLV"].integer(),
        .NKLV = row["NKLV"].integer(),
        .EneScale = row["EneScale"].number(usual.EneScale),
        .MapBaseEneTimes = row["MapBaseEneTimes"].integer(),
        .InitEneTimes = row["InitEneTimes"].integer(),
        .EnemySpeedX_Time = row["EnemySpeedX_Time"].number(),
        .EnemySpeedX_EnemyTimes = row["EnemySpeedX_EnemyTimes"].integer(),
        .EnemySpeedX_Speedx = row["EnemySpeedX_Speedx"].number(),
        .EneAddTime1 = row["EneAddTime1"].number(),
        .EneAddTime2 = row["EneAddTime2"].number(),
        .EneAddTimes1 = row["EneAddTimes1"].integer(),
        .EneAddTimes2 = row["EneAddTimes2"].integer(),
        .Wave = row["Wave"].numbers(),
        .WaveBossSumBaseAddTimes = range(row["WaveBossSumBaseAddTimes"], usual.WaveBossSumBaseAddTimes),
        .WaveBossLVUPEneTimes_s = row["WaveBossLVUPEneTimes_s"].number(usual.WaveBossLVUPEneTimes_s),
        .isER = row["isER"].flag(),
        .ERMAP = row["ERMAP"].words(),
        .ERAddRangeTimesList_Normal = countRanges(row["ERAddRangeTimesList_Normal"], Group::kNormalRanges),
        .isBossER = row["isBossER"].flag(),
        .ERAddRangeTimesList_Boss = countRanges(row["ERAddRangeTimesList_Boss"], Group::kBossRanges),
        .ERLastBossSumBaseAddTimes = range(row["ERLastBossSumBaseAddTimes"]),
        .NEneA = enemyEntries<NEne>(row["NEneA"]),
        .LEneA = enemyEntries<LEne>(row["LEneA"]),
    };
}

} // namespace

// The list names the same columns that readGroup asks for, so a new column has to be added in both
// places.
DO_Excel_MapEnemyGroup DO_Excel_MapEnemyGroup::load(const TableSource& source) {
    // clang-format off
    TableReader row(source, {
        "EnemyGroupID", "MapWidth", "MapSordPos", "EnemyPos", "ATKLV", "HPLV", "SPEEDLV", "NKLV", "EneScale",
        "MapBaseEneTimes", "InitEneTimes", "EnemySpeedX_Time", "EnemySpeedX_EnemyTimes", "EnemySpeedX_Speedx",
        "EneAddTime1", "EneAddTimes1", "EneAddTime2", "EneAddTimes2",
        "Wave", "WaveBossSumBaseAddTimes", "WaveBossLVUPEneTimes_s",
        "isER", "ERMAP", "ERAddRangeTimesList_Normal",
        "isBossER", "ERAddRangeTimesList_Boss", "ERLastBossSumBaseAddTimes", "NEneA", "LEneA"});
    // clang-format on
    DO_Excel_MapEnemyGroup table;
    // Each call of next moves the shared reader on, and readGroup then reads from that row; the
    // table keeps the order of the source.
    while (row.next())
        table.param.push_back(readGroup(row));
    return table;
}
