// Every address that the game opens or calls. They come from the settings; one that is not set is empty, and
// engine::device::openUrl opens nothing for it.
#pragma once

#include <string>
#include <string_view>

namespace QVRURL {

inline constexpr std::string_view kPrivacySetting = "links.privacy";
inline constexpr std::string_view kStoreSetting = "links.store";
inline constexpr std::string_view kOtherStoreSetting = "links.otherStore";
inline constexpr std::string_view kPackageIdSetting = "links.packageId";
// The host of the problem reports, when it is not the service's.
inline constexpr std::string_view kReportServerSetting = "online.reportServer";

// The privacy policy.
std::string url_privacy();
// The game's page in its store, under both its names, and in the other platform's store.
std::string url_Android();
std::string url_app();
std::string url_Ios();
// The package id under which the store knows the game.
std::string _androidID();

// The service, with no slash at its end, and its form post for the numeric id.
std::string url_aws();
std::string url_GetNID();
// The form post of the problem report, on a host of its own, which is the service's unless it is set.
std::string url_SendMail();

} // namespace QVRURL
