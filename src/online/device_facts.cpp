/*
 * Works out the facts that are not compile-time constants: the system code as text, and the free
 * storage.
 */
#include "online/device_facts.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace SystemData {

std::string GetOSStr() {
    return engine::toText(GetOSInt());
}

// 3,145,728 free bytes give 3.0; when the device gives no figure the result is -1.
float GetAkiryouryouMB() {
    constexpr float kBytesPerMiB = 1 << 20;
    const auto bytes = engine::device::freeStorageBytes();
    return bytes ? static_cast<float>(*bytes) / kBytesPerMiB : kUnknown;
}

} // namespace SystemData
