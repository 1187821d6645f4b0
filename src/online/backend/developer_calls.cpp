// ZandriMana's calls for a developer who is trying out a service.
#include "online/backend/backend_client.h"
#include "online/backend/calls.h"
#include "online/backend/payloads.h"
#include "shell/util/log.h"

#include <fmt/core.h>

void ZandriMana::SetData_Test() {
    if (isLoggedIn()) SetData(backend::sampleUserData());
}

void ZandriMana::SetToukei_Test_30() {
    SetToukei();
}

void ZandriMana::SetEvent_Test() {
    SetEvent("TestEvent", backend::kNoBody);
}

void ZandriMana::Debug_TestGetTitleData() {
    if (isLoggedIn()) inst->calls_->GetTitleData(&UPD_TitleData_Success);
}

void ZandriMana::GetToukei_Test() {
    QVRLog::Log("GetToukei_Test");
    // Positions count from 0, so the best is shown as 1位. Adding 1LL makes the sum a long long,
    // which cannot overflow even for the largest int.
    const auto logEntries = [](const std::vector<LeaderboardPlayerOne>& entries) {
        for (const auto& [name, position, value, isMy] : entries)
            QVRLog::Log(fmt::format("{}位：{} Score:{} IsMy:{}", position + 1LL, name, value, isMy));
    };
    GetMyAroundRanking(ToukeiID::Slime1, wire::kLongestLeaderboard, logEntries, nullptr);
}

// Logs only that the two answers came, not what they hold. A2 appears before GetPlayerCount
// returns, because that reads settings already in memory; B1 has to wait for the service.
void ZandriMana::GetToukei_Test_自分の順位の割合を取得() {
    QVRLog::Log("GetToukei_Test_自分の順位の割合を取得");
    if (!isLoggedIn()) return;
    const auto logCount = [](int) { QVRLog::Log("A2"); };
    const auto logEntries = [](const std::vector<LeaderboardPlayerOne>&) { QVRLog::Log("B1"); };
    GetPlayerCount(kArenaRanking, logCount, nullptr);
    GetMyAroundRanking(ToukeiID::Slime1, 1, logEntries, nullptr);
}
