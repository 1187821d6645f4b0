// What the game and the service agree on. docs/service.md describes each request and answer.
#pragma once

#include <cstddef>
#include <string_view>

namespace wire {

// Each of these is a POST of a JSON object, answered with one. All but the login need the token.
inline constexpr std::string_view kLogin = "/v1/login";
inline constexpr std::string_view kSetDisplayName = "/v1/display-name";
inline constexpr std::string_view kReadUserData = "/v1/user-data/read";
inline constexpr std::string_view kWriteUserData = "/v1/user-data/write";
inline constexpr std::string_view kReadTitleData = "/v1/title-data";
inline constexpr std::string_view kWriteEvent = "/v1/event";
inline constexpr std::string_view kTime = "/v1/time";
inline constexpr std::string_view kWriteStatistics = "/v1/statistics";
inline constexpr std::string_view kLeaderboard = "/v1/leaderboard";
inline constexpr std::string_view kLeaderboardAroundPlayer = "/v1/leaderboard/around-player";
inline constexpr std::string_view kListFiles = "/v1/files/list";
inline constexpr std::string_view kInitiateUpload = "/v1/files/initiate";
inline constexpr std::string_view kFinalizeUpload = "/v1/files/finalize";
inline constexpr std::string_view kAbortUpload = "/v1/files/abort";

// Where the cloud file's bytes are PUT and fetched, with the token.
inline constexpr std::string_view kFileContent = "/v1/files/content";

// The two form posts.
inline constexpr std::string_view kNumericId = "/vandrel/var100/GetNID_Write.php";
inline constexpr std::string_view kReport = "/app_game/quarry/var160/sendMail.php";

// The settings that lead a game to a service. The last three must be the same on both sides.
inline constexpr std::string_view kServerSetting = "online.server";
inline constexpr std::string_view kTitleIdSetting = "online.titleId";
inline constexpr std::string_view kNumericIdKeySetting = "online.numericIdKey";
inline constexpr std::string_view kReportKeySetting = "online.reportKey";

inline constexpr std::string_view kCloudFile = "DataVIro38_Raw_Zip";
inline constexpr std::size_t kLargestFile = 4 << 20;
// The `code` of a refusal to begin an upload while another is pending.
inline constexpr int kUploadPending = 1350;

// User data that only the operator writes: the ban, and the order to switch to another account.
inline constexpr std::string_view kBanKey = "Kinsi";
inline constexpr std::string_view kSwitchKey = "ChangeID";

inline constexpr std::string_view kArenaStatistic = "Slime1";
inline constexpr int kLongestLeaderboard = 100;

// 32 lower-case hexadecimal digits.
constexpr bool isCustomId(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace wire
