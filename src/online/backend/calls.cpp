/*
 * Turns what the game asks of the service into requests over one login's Connection, and hands the
 * answers back. Apart from the rankings, calls go through send, which spawns deliver on the
 * Shared; the two ranking calls return the task of readEntries for the caller to run. A reply may
 * arrive after a newer login has replaced this layer, so the reply actions capture the Shared or
 * one of its marks, never `this`. An answer of the wrong shape is treated like a failed request.
 */
#include "online/backend/calls.h"

#include "debug/switches.h"
#include "service/wire.h"

#include <algorithm>
#include <cmath>

using backend::Reply;
using engine::Json;
using engine::Task;

namespace {

// The end of the year 9999. Anything later is no clock's answer.
constexpr double kLatestTime = 253'402'300'799;

bool uploadsAreOff() {
    return DebugCheckBox::inst->isDisabaleZandraUpload;
}

bool holdsData(const Reply& reply) {
    return reply.ok && reply.body["data"].isObject();
}

// Takes both parameters by value, because the coroutine is still waiting after the function that
// spawned it has returned.
Task<> deliver(Task<Reply> call, engine::Callback<void(const Reply&)> answered) {
    const Reply reply = co_await call;
    answered(reply);
}

// An empty list is a valid leaderboard with no lines; only a failed request or a missing list
// gives nothing.
Task<ZandriOtherMana::Leaderboard> readEntries(Task<Reply> call, std::string myId) {
    const Reply reply = co_await call;
    if (!reply.ok || !reply.body["entries"].isArray()) co_return std::nullopt;
    std::vector<LeaderboardPlayerOne> entries;
    for (const Json& entry : reply.body["entries"].items()) {
        const std::optional<int> position = entry["position"].integer();
        const std::optional<int> value = entry["value"].integer();
        // One entry without a usable position or value discards the whole list, so callers never
        // see a leaderboard with gaps. A missing name only becomes an empty one.
        if (!position || *position < 0 || !value) co_return std::nullopt;
        entries.push_back({.DisplayName = entry["displayName"].text().value_or(""),
                           .Position = *position,
                           .Value = *value,
                           .IsMy = entry["playerId"].text() == myId});
    }
    co_return entries;
}

// Caps the count but sets no lower bound: with a limit of 100, asking for 250 sends 100 and asking
// for 1 sends 1.
Json::Object leaderboardRequest(std::string_view statistic, int count) {
    return {{"statistic", statistic}, {"count", std::min(count, wire::kLongestLeaderboard)}};
}

} // namespace

ZandriOtherMana::ZandriOtherMana(Shared& shared, backend::Connection connection)
    : shared_(shared), connection_(std::move(connection)) {
    shared_.isPlayingSetEvent = shared_.isPlayingToukei = false;
}

// The switch that stops the writes stops this read as well. There is no in-flight mark here, so a
// second call before the first answer sends a second request.
void ZandriOtherMana::GetData(const DataAction& received) {
    if (uploadsAreOff() || shared_.hasReadUserData) return;
    send(wire::kReadUserData, {}, [&shared = shared_, received](const Reply& reply) {
        shared.hasReadUserData = holdsData(reply);
        if (shared.hasReadUserData) received(reply.body["data"]);
    });
}

void ZandriOtherMana::SetData(const backend::UserData& dict) {
    if (uploadsAreOff()) return;
    sendAlone(shared_.isPlayingSetData, wire::kWriteUserData,
              {{"data", Json::Object(dict.begin(), dict.end())}});
}

void ZandriOtherMana::SetToukei(const Json::Object& dict, const engine::Action& SuccessAct,
                                const engine::Action& ErrorAct) {
    if (uploadsAreOff()) return ErrorAct();
    sendAlone(shared_.isPlayingToukei, wire::kWriteStatistics, {{"statistics", dict}},
              [SuccessAct, ErrorAct](const Reply& reply) { reply.ok ? SuccessAct() : ErrorAct(); });
}

void ZandriOtherMana::SetEvent(std::string_view EventName, const Json::Object& dict) {
    if (uploadsAreOff()) return;
    Json::Object request{{"name", EventName}};
    // An event without a body is sent without the key, not with an empty object.
    if (!dict.empty()) request.emplace_back("body", dict);
    sendAlone(shared_.isPlayingSetEvent, wire::kWriteEvent, request);
}

void ZandriOtherMana::GetTitleData(const DataAction& received) {
    sendAlone(shared_.isPlayingGetTitleData, wire::kReadTitleData, {}, [received](const Reply& reply) {
        if (holdsData(reply)) received(reply.body["data"]);
    });
}

void ZandriOtherMana::GetTime(const engine::Callback<void(double)>& resultAction,
                              const engine::Action& failedAction) {
    send(wire::kTime, {}, [resultAction, failedAction](const Reply& reply) {
        // A missing or non-numeric time becomes -1, which the range check below turns into a
        // failure. A time of 1000.75 is reported as 1000.
        const double time = reply.body["unixTime"].number().value_or(-1);
        reply.ok&& time >= 0 && time <= kLatestTime ? resultAction(std::floor(time)) : failedAction();
    });
}

Task<ZandriOtherMana::Leaderboard> ZandriOtherMana::GetTopRanking(std::string_view toukeiID,
                                                                  int getTimes) const {
    Json::Object request = leaderboardRequest(toukeiID, getTimes);
    request.emplace_back("start", 0);
    return readEntries(connection_.call(wire::kLeaderboard, request), connection_.playerId);
}

Task<ZandriOtherMana::Leaderboard> ZandriOtherMana::GetMyAroundRanking(std::string_view toukeiID,
                                                                       int getTimes) const {
    return readEntries(
        connection_.call(wire::kLeaderboardAroundPlayer, leaderboardRequest(toukeiID, getTimes)),
        connection_.playerId);
}

void ZandriOtherMana::send(std::string_view path, const Json::Object& request, const ReplyAction& answered) {
    engine::spawn(shared_, deliver(connection_.call(path, request), answered));
}

void ZandriOtherMana::sendAlone(bool& mark, std::string_view path, const Json::Object& request,
                                const ReplyAction& answered) {
    // Tests and sets the mark in one step; if it was already set, the call is dropped here.
    if (std::exchange(mark, true)) return;
    send(path, request, [&mark, answered](const Reply& reply) {
        // The mark is cleared before the action runs, so that the action can itself send the next
        // call of the same kind. The reference stays good because the mark lives in the Shared
        // that the task is spawned on.
        mark = false;
        answered(reply);
    });
}
