// The calls of a logged-in player. Those with an in-flight mark go out one at a time: a second is dropped,
// not queued, and none of its actions runs. The developer switch isDisabaleZandraUpload stops all writes.
#pragma once

#include "online/backend/connection.h"
#include "online/backend/leaderboard_entry.h"
#include "online/backend/requests.h"

class ZandriOtherMana : public engine::Tracked {
public:
    // Gets an object of texts by key.
    using DataAction = engine::Callback<void(const engine::Json&)>;
    // Nothing when the request failed.
    using Leaderboard = std::optional<std::vector<LeaderboardPlayerOne>>;

    // Goes on as the player of the latest login.
    void connect(backend::Connection connection);
    const backend::Connection& connection() const { return connection_; }

    bool IsPlayingSetData() const { return isPlayingSetData_; }
    bool IsPlayingToukei() const { return isPlayingToukei_; }
    bool IsPlayingSetEvent() const { return isPlayingSetEvent_; }
    bool IsPlayingGetTitleData() const { return isPlayingGetTitleData_; }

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

    backend::Connection connection_;
    bool hasReadUserData_ = false;
    bool isPlayingSetData_ = false;
    bool isPlayingToukei_ = false;
    bool isPlayingSetEvent_ = false;
    bool isPlayingGetTitleData_ = false;
};
