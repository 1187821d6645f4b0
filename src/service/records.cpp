#include "service/records.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "service/accounts.h"
#include "service/cloud_files.h"
#include "service/leaderboards.h"
#include "service/refusal.h"
#include "service/wire.h"

#include <algorithm>

using engine::Json;

namespace service::records {
namespace {

// For each player.
constexpr int kMostUserDataKeys = 1000;
constexpr int kEventsKept = 1000;

std::int64_t now() {
    return engine::toInt<std::int64_t>(engine::unixTime());
}

Json::Object pairsOf(Rows rows) {
    Json::Object pairs;
    while (rows.next())
        pairs.emplace_back(rows.bytes(0), rows.bytes(1));
    return pairs;
}

void setUserData(Database& db, std::string_view player, std::string_view key, std::string_view value) {
    require(accounts::exists(db, player), "there is no such player", Refusal::NotFound);
    db.run("REPLACE INTO user_data VALUES (?, ?, ?)", player, key, value);
}

Json::Object defaultTitleData(Database& db) {
    const auto list = [](const Json::Array& items) { return Json(Json::Object{{"Items", items}}).dump(); };
    const std::int64_t ranked =
        std::max<std::int64_t>(leaderboards::playerCount(db, wire::kArenaStatistic), 1);
    return {
        {"AD", Json(Json::Object{{"Reward_Adrill", 1}, {"Reward_ADW", 1}}).dump()},
        {"VerUP", list({})},
        {"Ranking", list({Json(Json::Object{{"ID", 1}, {"V", ranked}})})},
    };
}

} // namespace

Json::Object userData(Database& db, std::string_view player) {
    return pairsOf(db.query("SELECT key, value FROM user_data WHERE player = ? ORDER BY key", player));
}

void writeUserData(Database& db, std::string_view player, std::string_view key, std::string_view value) {
    require(key != wire::kBanKey && key != wire::kSwitchKey, "that key is the operator's",
            Refusal::Forbidden);
    setUserData(db, player, key, value);
    require(db.integer("SELECT count(*) FROM user_data WHERE player = ?", player) <= kMostUserDataKeys,
            "too many keys");
}

void setBanned(Database& db, std::string_view player, bool banned) {
    setUserData(db, player, wire::kBanKey, banned ? "1" : "0");
}

void orderSwitch(Database& db, std::string_view player, std::string_view customId) {
    require(wire::isCustomId(customId), "that is not a custom id");
    require(cloud_files::exists(db, accounts::playerIdOf(customId)), "that account has no backup",
            Refusal::NotFound);
    setUserData(db, player, wire::kSwitchKey, customId);
}

bool isOwnSwitchOrdered(Database& db, std::string_view player) {
    Rows rows = db.query("SELECT value FROM user_data WHERE player = ? AND key = 'ChangeID'", player);
    return rows.next() && accounts::playerIdOf(rows.bytes(0)) == player;
}

void withdrawOwnSwitch(Database& db, std::string_view player) {
    if (isOwnSwitchOrdered(db, player))
        db.run("DELETE FROM user_data WHERE player = ? AND key = ?", player, wire::kSwitchKey);
}

Json::Object titleData(Database& db) {
    Json::Object data = pairsOf(db.query("SELECT key, value FROM title_data ORDER BY key"));
    for (const auto& fallback : defaultTitleData(db)) {
        if (std::ranges::count(data, fallback.first, &Json::Object::value_type::first) == 0)
            data.push_back(fallback);
    }
    return data;
}

void setTitleData(Database& db, std::string_view key, std::string_view value) {
    require(value.empty() || Json::parse(value), "title data must be JSON");
    db.run("DELETE FROM title_data WHERE key = ?", key);
    if (!value.empty()) db.run("INSERT INTO title_data VALUES (?, ?)", key, value);
}

void addEvent(Database& db, std::string_view player, std::string_view name, std::string_view body) {
    db.run("INSERT INTO events (player, time, name, body) VALUES (?, ?, ?, ?)", player, now(), name, body);
    db.run("DELETE FROM events WHERE serial IN "
           "(SELECT serial FROM events WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
           player, kEventsKept);
}

void addReport(Database& db, const Report& report) {
    db.run(
        "INSERT INTO reports (time, player, sent_time, subject, message, archive) VALUES (?, ?, ?, ?, ?, ?)",
        now(), report.player, report.sentTime, report.subject, report.message, Blob{report.archive});
}

std::vector<Report> listReports(Database& db, std::int64_t after, std::int64_t count) {
    std::vector<Report> reports;
    for (Rows rows = db.query("SELECT player, subject, number, time FROM reports WHERE number > ? "
                              "ORDER BY number LIMIT ?",
                              after, count);
         rows.next();) {
        reports.push_back({.player = rows.bytes(0),
                           .subject = rows.bytes(1),
                           .number = rows.integer(2),
                           .time = rows.integer(3)});
    }
    return reports;
}

Report report(Database& db, std::int64_t number) {
    Rows rows = db.query(
        "SELECT player, sent_time, subject, message, archive, time FROM reports WHERE number = ?", number);
    require(rows.next(), "there is no such report", Refusal::NotFound);
    return {rows.bytes(0), rows.bytes(1), rows.bytes(2),  rows.bytes(3),
            rows.bytes(4), number,        rows.integer(5)};
}

} // namespace service::records
