/*
 * Answers the JSON calls by checking the fields of a request, passing them to the accounts,
 * records, leaderboards and cloud files, and building the reply object. The small readers at the
 * top turn a field into a checked value or throw a refusal, so a handler goes on only with input
 * that fits. The table near the end ties each path to its handler and database access. Login
 * stands outside it, since a handler needs a player who is already known.
 */
#include "service/calls.h"

#include "engine/core/clock.h"
#include "service/accounts.h"
#include "service/cloud_files.h"
#include "service/leaderboards.h"
#include "service/records.h"
#include "service/refusal.h"
#include "service/secrets.h"
#include "service/wire.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Json;

namespace service {
namespace {

using Context = Call::Context;
using Reply = Json::Object;

// In bytes.
constexpr std::size_t kLongestName = 128;
// In bytes too. It limits a user data value and the whole serialized body of an event.
constexpr std::size_t kLongestValue = 40000;

// A field that is absent or not a text is refused like one that is too long; a text of exactly
// `longest` bytes passes, and so does an empty one.
std::string textOf(const Json& value, std::size_t longest) {
    const auto text = value.text();
    require(text && text->size() <= longest, "a text is missing or too long");
    return *text;
}

// Stricter than textOf, since names serve as keys: an empty one or one with a zero byte in it is
// refused.
std::string nameOf(const Json& value) {
    std::string name = textOf(value, kLongestName);
    require(!name.empty() && name.find('\0') == std::string::npos, "that is no name");
    return name;
}

int integerOf(const Json& value) {
    const auto number = value.integer();
    require(number.has_value(), "a whole number is missing or too large");
    return *number;
}

// The result refers into the request and is valid only as long as that is.
const Json::Object& membersOf(const Json& value) {
    require(value.isObject(), "an object is missing");
    return value.members();
}

// A name too long for the leaderboard gets the name's own reason, however many bytes it takes.
Reply setDisplayName(const Context& call) {
    // An absent name, or one that is no text, becomes an empty one and meets the rule of 1 to 24
    // characters there.
    accounts::setDisplayName(call.db, call.player, call.request["name"].text().value_or(""));
    return {};
}

Reply readUserData(const Context& call) {
    return {{"data", records::userData(call.db, call.player)}};
}

Reply writeUserData(const Context& call) {
    // Entries are checked and written one at a time, so a bad one throws after those before it
    // were written; undoing them is left to the transaction around the call.
    for (const auto& [key, value] : membersOf(call.request["data"]))
        records::writeUserData(call.db, call.player, nameOf(key), textOf(value, kLongestValue));
    return {};
}

Reply readTitleData(const Context& call) {
    return {{"data", records::titleData(call.db)}};
}

Reply writeEvent(const Context& call) {
    const Json& body = call.request["body"];
    // The body may be left out, but a list, a number or a text is refused.
    require(body.isNull() || body.isObject(), "an event's body is an object");
    // The body is turned back into text first, so the length limit counts its serialized form, not
    // its members.
    records::addEvent(call.db, call.player, nameOf(call.request["name"]), textOf(body.dump(), kLongestValue));
    return {};
}

Reply tellTime(const Context&) {
    // Whole seconds: 1700000000.9 is told as 1700000000.
    return {{"unixTime", std::floor(engine::unixTime())}};
}

Reply writeStatistics(const Context& call) {
    // As with user data, one bad name or value refuses the call partway through the loop.
    for (const auto& [name, value] : membersOf(call.request["statistics"]))
        leaderboards::write(call.db, call.player, nameOf(name), integerOf(value));
    return {};
}

int entryCount(const Json& request) {
    const int count = integerOf(request["count"]);
    require(count > 0, "the count must be above 0");
    // A count above the longest leaderboard is lowered to it rather than refused, while 0 and
    // below are refused.
    return std::min(count, wire::kLongestLeaderboard);
}

Reply listEntries(const std::vector<leaderboards::Entry>& entries) {
    Json::Array items;
    // The names bind by the order of Entry's members, so reordering those would put values under
    // the wrong keys. The entries keep the order in which they came.
    for (const auto& [player, displayName, position, value] : entries) {
        items.emplace_back(Json::Object{
            {"playerId", player}, {"displayName", displayName}, {"position", position}, {"value", value}});
    }
    return {{"entries", items}};
}

Reply leaderboard(const Context& call) {
    const int start = integerOf(call.request["start"]);
    // 0 is the first place, so a start of 10 begins at the eleventh.
    require(start >= 0, "positions count from 0");
    return listEntries(
        leaderboards::from(call.db, nameOf(call.request["statistic"]), start, entryCount(call.request)));
}

Reply leaderboardAroundPlayer(const Context& call) {
    // Takes no start, as the place of the calling player decides which entries are shown.
    return listEntries(leaderboards::around(call.db, nameOf(call.request["statistic"]), call.player,
                                            entryCount(call.request)));
}

// The address is a path on this service, which behind a proxy does not know its own name.
Reply listFile(bool exists) {
    Json::Array files;
    if (exists) files.emplace_back(Json::Object{{"name", wire::kCloudFile}, {"address", wire::kFileContent}});
    return {{"files", files}};
}

Reply listFiles(const Context& call) {
    return listFile(cloud_files::exists(call.db, call.player));
}

// Makes a call handler of a cloud file step. The step is a template argument, not a captured
// value, so that each result is a plain function that fits Call::answer.
template <void (*Step)(Database&, std::string_view)>
Reply uploadStep(const Context& call) {
    // Each player has a single file, so the name selects nothing and is only checked.
    require(nameOf(call.request["name"]) == wire::kCloudFile, "there is no file of that name",
            Refusal::NotFound);
    Step(call.db, call.player);
    return {};
}

Reply initiateUpload(const Context& call) {
    uploadStep<cloud_files::initiate>(call);
    // Lists the file even before a first upload is finished, because this entry carries the
    // address.
    return listFile(true);
}

using enum Database::Access;

// A handler that changes the database is marked Write, the others Read; one that begins to write
// needs its mark changed as well.
constexpr std::array kCalls{
    Call{wire::kSetDisplayName, Write, setDisplayName},
    Call{wire::kReadUserData, Read, readUserData},
    Call{wire::kWriteUserData, Write, writeUserData},
    Call{wire::kReadTitleData, Read, readTitleData},
    Call{wire::kWriteEvent, Write, writeEvent},
    Call{wire::kTime, Read, tellTime},
    Call{wire::kWriteStatistics, Write, writeStatistics},
    Call{wire::kLeaderboard, Read, leaderboard},
    Call{wire::kLeaderboardAroundPlayer, Read, leaderboardAroundPlayer},
    Call{wire::kListFiles, Read, listFiles},
    Call{wire::kInitiateUpload, Write, initiateUpload},
    Call{wire::kFinalizeUpload, Write, uploadStep<cloud_files::finalize>},
    Call{wire::kAbortUpload, Write, uploadStep<cloud_files::abort>},
};

} // namespace

Json answerLogin(Database& db, const Json& request, std::string_view titleId) {
    // Checked before the accounts are reached, so a request for another title creates no player.
    require(matchesSecret(nameOf(request["titleId"]), titleId), "that is another title", Refusal::Forbidden);
    const accounts::Login login = accounts::logIn(db, nameOf(request["customId"]));
    return Reply{{"playerId", login.playerId}, {"token", login.token}, {"displayName", login.displayName}};
}

std::span<const Call> playerCalls() {
    // The table is a constant of the whole program, so the span stays valid.
    return kCalls;
}

} // namespace service
