/*
 * Reads the addresses from the settings at each call, so nothing is kept here, and puts the
 * service's form posts together from a host and a path.
 */
#include "online/addresses.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "service/wire.h"

namespace QVRURL {

using engine::settings::text;

std::string url_privacy() {
    return text(kPrivacySetting);
}

std::string url_Android() {
    return text(kStoreSetting);
}

std::string url_app() {
    return url_Android();
}

std::string url_Ios() {
    return text(kOtherStoreSetting);
}

std::string _androidID() {
    const std::string id = text(kPackageIdSetting);
    // An id that is not set falls back to the identifier built into the game.
    return id.empty() ? std::string(engine::device::kAppIdentifier) : id;
}

namespace {

std::string hostIn(std::string_view key) {
    std::string address = text(key);
    // Cuts all slashes at the end: "host//" becomes "host". For an empty text, or one of slashes
    // only, the search gives npos, and npos + 1 is 0, so the whole text is erased.
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

} // namespace

std::string url_aws() {
    return hostIn(wire::kServerSetting);
}

std::string url_GetNID() {
    return url_aws().append(wire::kNumericId);
}

std::string url_SendMail() {
    std::string host = hostIn(kReportServerSetting);
    return (host.empty() ? url_aws() : std::move(host)).append(wire::kReport);
}

} // namespace QVRURL
