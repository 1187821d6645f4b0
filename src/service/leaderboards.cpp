/*
 * Ranks players by value, and equals by serial, without counting through the whole table. Values
 * fall in bands of 32, whose player counts are in statistic_bands: positionOf() uses them to turn
 * a player into a position, find() to turn a position into a band, and from() reads rows starting
 * there. The counts must match the rows of statistics, and the reads of one call must share a
 * transaction, or positions shift.
 */
#include "service/leaderboards.h"

#include "service/refusal.h"

#include <algorithm>
#include <optional>

namespace service::leaderboards {
namespace {

constexpr int kMostStatistics = 32; // for each player

// Adds up the players in higher bands, those above in the same band, and the equals with a lower
// serial. For a value of 70, 70 | 31 is 95: bands with a top over 95 count whole, then values 71
// to 95 row by row.
std::optional<std::int64_t> positionOf(Database& db, std::string_view statistic, std::string_view player) {
    Rows rows = db.query(R"sql(
        SELECT (SELECT total(players) FROM statistic_bands WHERE name = own.name AND top > own.value | 31)
             + (SELECT count(*) FROM statistics
                WHERE name = own.name AND value > own.value AND value <= own.value | 31)
             + (SELECT count(*) FROM statistics WHERE name = own.name AND value = own.value AND serial < own.serial)
        FROM statistics AS own WHERE player = ? AND name = ?)sql",
                         player, statistic);
    return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
}

// The band of values in which a position lies, and how many players of that band stand before it.
struct Place {
    std::int64_t top;
    std::int64_t offset;
};

// With bands of 3 and 5 players, position 4 passes the first, leaving 1, and so lies in the second
// at offset 1. A position past the last player gives nothing.
std::optional<Place> find(Database& db, std::string_view statistic, std::int64_t position) {
    Rows bands =
        db.query("SELECT top, players FROM statistic_bands WHERE name = ? ORDER BY top DESC", statistic);
    for (; bands.next(); position -= bands.integer(1)) {
        if (position < bands.integer(1)) return Place{bands.integer(0), position};
    }
    return {};
}

} // namespace

// Sending the same value again keeps the player's place among equals.
void write(Database& db, std::string_view player, std::string_view statistic, int value) {
    db.run("DELETE FROM statistics WHERE player = ? AND name = ? AND value <> ?", player, statistic, value);
    db.run("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", player,
           statistic, value);
    // Counted after the insert, so a 32nd statistic passes and a 33rd does not.
    require(db.integer("SELECT count(*) FROM statistics WHERE player = ?", player) <= kMostStatistics,
            "too many statistics");
}

std::int64_t playerCount(Database& db, std::string_view statistic) {
    return db.integer("SELECT total(players) FROM statistic_bands WHERE name = ?", statistic);
}

std::vector<Entry> from(Database& db, std::string_view statistic, std::int64_t position, int count) {
    const std::optional<Place> place = find(db, statistic, position);
    if (!place) return {};
    // The inner query skips rows in the index alone.
    Rows rows = db.query(R"sql(
        SELECT player, display_name, value FROM statistics JOIN players ON players.id = player
        WHERE serial IN (SELECT serial FROM statistics WHERE name = ? AND value <= ?
                         ORDER BY value DESC, serial LIMIT ? OFFSET ?)
        ORDER BY value DESC, serial)sql",
                         statistic, place->top, count, place->offset);
    std::vector<Entry> entries;
    while (rows.next())
        entries.push_back({rows.bytes(0), rows.bytes(1), position++, rows.integer(2)});
    return entries;
}

std::vector<Entry> around(Database& db, std::string_view statistic, std::string_view player, int count) {
    const auto position = positionOf(db, statistic, player);
    if (!position) return {};
    // Of 12 players with a count of 5, position 10 gives min(8, 7) = 7, so the page runs from 7 to
    // 11 and stays full. With fewer players than count this is negative, hence the 0 below.
    const std::int64_t first = std::min(*position - count / 2, playerCount(db, statistic) - count);
    return from(db, statistic, std::max<std::int64_t>(first, 0), count);
}

} // namespace service::leaderboards
