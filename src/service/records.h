// The plain records: user data, title data, events and problem reports.
#pragma once

#include "engine/core/json.h"
#include "service/database.h"

#include <limits>
#include <vector>

namespace service::records {

engine::Json::Object userData(Database& db, std::string_view player);
// A player's own write, which may not touch the operator's keys.
void writeUserData(Database& db, std::string_view player, std::string_view key, std::string_view value);

void setBanned(Database& db, std::string_view player, bool banned);
// Has the player's game restore the backup of the account with that custom id, which must have one.
void orderSwitch(Database& db, std::string_view player, std::string_view customId);
// Whether the player's game is to restore the account's own backup.
bool isOwnSwitchOrdered(Database& db, std::string_view player);
// An order to switch to the account's own backup, which would otherwise restore it at every start. It goes
// once the backup has been fetched; orders to switch to this account stay, so that a game that could not put
// the copy in place tries again at its next start.
void withdrawOwnSwitch(Database& db, std::string_view player);

// The operator's values, and the defaults of those that are not set.
engine::Json::Object titleData(Database& db);
// The empty value removes it.
void setTitleData(Database& db, std::string_view key, std::string_view value);

// Only a player's latest events are kept.
void addEvent(Database& db, std::string_view player, std::string_view name, std::string_view body);

struct Report {
    std::string player; // as the sender claims
    std::string sentTime;
    std::string subject;
    std::string message;
    std::string archive; // never unpacked here
    std::int64_t number = 0;
    std::int64_t time = 0;
};
void addReport(Database& db, const Report& report);
// Oldest first, without their messages and archives: those numbered above `after`, at most `count`.
std::vector<Report> listReports(Database& db, std::int64_t after = 0,
                                std::int64_t count = std::numeric_limits<std::int64_t>::max());
Report report(Database& db, std::int64_t number);

} // namespace service::records
