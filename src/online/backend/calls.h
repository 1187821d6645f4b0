// The calls of a logged-in player. Those with an in-flight mark go out one at a time: a second is dropped,
// not queued, and none of its actions runs. The developer switch isDisabaleZandraUpload stops all writes.
#pragma once

#include "online/backend/connection.h"
#include "online/backend/leaderboard_entry.h"
#include "online/backend/requests.h"

//
// Each login makes a layer of its own. What outlasts a login, the marks and the calls in flight, is kept in
// a Shared that the hub holds.
class ZandriOtherMana {
public:
    // Gets an object of texts by key.
    using DataAction = engine::Callback<void(const engine::Json&)>;
    // Nothing when the request failed.
    using Leaderboard = std::optional<std::vector<LeaderboardPlayerOne>>;

    // The in-flight marks, whether the user data has been read in this run, and the tasks of the calls, which
    // end as they began even when a later login has replaced the layer that sent them.
    struct Shared : engine::Tracked {
        bool isPlayingSetData = false;
        bool isPlayingToukei = false;
        bool isPlayingSetEvent = false;
        bool isPlayingGetTitleData = false;
        bool hasReadUserData = false;
    };

    // The layer of a new login. It clears the marks of events and statistics, and keeps the others.
    ZandriOtherMana(Shared& shared, backend::Connection connection);
    const backend::Connection& connection() const { return connection_; }

    bool IsPlayingSetData() const { return shared_.isPlayingSetData; }
    bool IsPlayingToukei() const { return shared_.isPlayingToukei; }
    bool IsPlayingSetEvent() const { return shared_.isPlayingSetEvent; }
    bool IsPlayingGetTitleData() const { return shared_.isPlayingGetTitleData; }

    // Reads the user data, unless a read has succeeded before in this run.
    void GetData(const DataAction& received);
    void SetData(const backend::UserData& dict);
    // Writes statistics: integers by name. With writes switched off it runs `ErrorAct`.
    void SetToukei(const engine::Json::Object& dict, const engine::Action& SuccessAct = nullptr,
                   const engine::Action& ErrorAct = nullptr);
    void SetEvent(std::string_view EventName, const engine::Json::Object& dict);
    void GetTitleData(const DataAction& received);

    // These have no mark. The service's time in Unix seconds, and at most 100 entries of a leaderboard.
    void GetTime(const engine::Callback<void(double)>& resultAction, const engine::Action& failedAction);
    engine::Task<Leaderboard> GetTopRanking(std::string_view toukeiID, int getTimes) const;
    engine::Task<Leaderboard> GetMyAroundRanking(std::string_view toukeiID, int getTimes) const;

private:
    using ReplyAction = engine::Callback<void(const backend::Reply&)>;

    void send(std::string_view path, const engine::Json::Object& request, const ReplyAction& answered);
    void sendAlone(bool& mark, std::string_view path, const engine::Json::Object& request,
                   const ReplyAction& answered = nullptr);

    Shared& shared_;
    backend::Connection connection_;
};
