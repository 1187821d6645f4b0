// ZandriMana's leaderboards and rank requests.
#include "online/backend/backend_client.h"
#include "online/backend/calls.h"

#include <algorithm>

using engine::Task;
using Leaderboard = ZandriOtherMana::Leaderboard;
using NumberAction = ZandriMana::NumberAction;

namespace {

// The number of the last attempt, counted from 0 and included. A search that starts at 0 makes up
// to six requests with five pauses, about 15 seconds besides the requests themselves.
constexpr int kLastRankTry = 5;
constexpr float kSecondsBetweenRankTries = 3;

// An empty leaderboard still counts as success and goes to resultAction; only a failed request
// runs errorAction.
Task<> deliver(Task<Leaderboard> request, LeaderboardAction resultAction, engine::Action errorAction) {
    const Leaderboard entries = co_await request;
    entries ? resultAction(*entries) : errorAction();
}

// A value that was just sent may take a while to show on the leaderboard.
Task<> findRank(std::shared_ptr<const ZandriOtherMana> calls, std::string statistic, int value,
                NumberAction resultAction, NumberAction errorAction, int firstTry) {
    for (int attempt = firstTry; attempt <= kLastRankTry; ++attempt) {
        // Attempt 0 asks at once and the others pause first. A search started at 5 therefore waits
        // 3 seconds and asks once, and one started at 6 reports ERRORCODE_TryTimes without asking.
        if (attempt > 0) co_await engine::wait::seconds(kSecondsBetweenRankTries);
        const Leaderboard entries = co_await calls->GetMyAroundRanking(statistic, 1);
        // A failed request ends the search. Only an answer that does not yet show the value leads
        // to another try.
        if (!entries) co_return errorAction(ZandriMana::ERRORCODE_Failed);
        for (const LeaderboardPlayerOne& entry : *entries) {
            // The value must match as well as the player, or the rank of an older score would be
            // reported. The position counts from 0.
            if (entry.IsMy && entry.Value == value) co_return resultAction(entry.Position);
        }
    }
    errorAction(ZandriMana::ERRORCODE_TryTimes);
}

} // namespace

void ZandriMana::GetTopRanking(std::string_view toukeiID, int getTimes, const LeaderboardAction& resultAction,
                               const Action& errorAction) {
    // Without a login neither action runs, whereas GetMyRank reports ERRORCODE_Failed in that
    // case.
    if (!isLoggedIn()) return;
    engine::spawn(*inst, deliver(inst->calls_->GetTopRanking(toukeiID, getTimes), resultAction, errorAction));
}

void ZandriMana::GetMyAroundRanking(std::string_view toukeiID, int getTimes,
                                    const LeaderboardAction& resultAction, const Action& errorAction) {
    if (!isLoggedIn()) return;
    // The ranking task carries its own request and player id, so it does not need to keep calls_
    // alive.
    engine::spawn(*inst,
                  deliver(inst->calls_->GetMyAroundRanking(toukeiID, getTimes), resultAction, errorAction));
}

// Sends nothing: the count comes from settings already loaded, and one of the actions runs before
// this returns. Missing settings and an unknown id both end in errorAction.
void ZandriMana::GetPlayerCount(int RankingID, const NumberAction& resultAction, const Action& errorAction) {
    if (!NetSettingsRanking) return errorAction();
    const auto ranking = std::ranges::find(*NetSettingsRanking, RankingID, &Ranking::ID);
    ranking == NetSettingsRanking->end() ? errorAction() : resultAction(ranking->V);
}

// Here tryTimes is the number of the first attempt, not how many to make: a larger value means
// fewer tries. The search shares ownership of calls_, since it calls that layer again after each
// pause and a new login may have replaced it by then.
void ZandriMana::GetMyRank(std::string_view toukeiID, int myVaule, const NumberAction& resultAction,
                           const NumberAction& errorAction, int tryTimes) {
    if (!isLoggedIn()) return errorAction(ERRORCODE_Failed);
    engine::spawn(
        *inst, findRank(inst->calls_, std::string(toukeiID), myVaule, resultAction, errorAction, tryTimes));
}

void ZandriMana::GetMyRankAndMaxRank(std::string_view toukeiID, int myVaule,
                                     const engine::Callback<void(int, int)>& resultAction,
                                     const NumberAction& errorAction) {
    // Capturing by reference works because GetPlayerCount runs its action before it returns. The
    // inner action outlives this function while the rank is searched for, so it copies
    // resultAction and the count.
    const auto askForRank = [&](int count) {
        const auto report = [resultAction, count](int rank) { resultAction(rank, count); };
        GetMyRank(toukeiID, myVaule, report, errorAction);
    };
    GetPlayerCount(kArenaRanking, askForRank, [&] { errorAction(ERRORCODE_Failed); });
}
