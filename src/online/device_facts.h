// Facts about the device, in the form in which reports, user data and update notices expect them.
#pragma once

#include <string>

namespace SystemData {

// The answer for a fact that this device cannot give.
inline constexpr int kUnknown = -1;

// A desktop has neither mobile platform's version number.
constexpr int GetAndroidAPI() {
    return kUnknown;
}
constexpr int GetiOSVersion() {
    return kUnknown;
}
// The operating system's code: 2 would be Android, and 1 is any other.
constexpr int GetOSInt() {
    return 1;
}
std::string GetOSStr();
constexpr bool IsEngineEditor() {
    return false;
}
// Free storage in MiB, or kUnknown.
float GetAkiryouryouMB();

} // namespace SystemData
