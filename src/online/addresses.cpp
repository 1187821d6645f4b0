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
    return id.empty() ? std::string(engine::device::kAppIdentifier) : id;
}

std::string url_aws() {
    std::string address = text(wire::kServerSetting);
    address.erase(address.find_last_not_of('/') + 1);
    return address;
}

std::string url_GetNID() {
    return url_aws().append(wire::kNumericId);
}

std::string url_SendMail() {
    return url_aws().append(wire::kReport);
}

} // namespace QVRURL
