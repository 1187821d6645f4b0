// Facts about the device, and the few things that the game asks of the desktop around it.
// The app injects what a run may choose. Until it says otherwise the run is headless: it speaks English,
// keeps its clipboard to itself and opens nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::device {

// Never the host's or the user's name: it shows on the leaderboard.
inline constexpr std::string_view kModel = "Linux";
inline constexpr std::string_view kAppIdentifier = "org.swordward.Swordward";

// The device's language, as far as the game tells them apart. Chinese names no script.
enum class Language {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Japanese,
    Korean,
    Russian,
    Spanish,
    Turkish,
};

// The app's side.
void setHeadless(bool headless);
void setDataFolder(std::string_view folder);
// As "ja", "zh-TW" or "de_DE.UTF-8". The empty text brings back the system's own.
void setLocale(std::string_view locale);
void setNetworkReachable(bool reachable);
// Back to a run's start: headless and online, with no data folder or locale of its own, an empty clipboard
// and nothing opened.
void reset();

// The writable folder of the saves, with no slash at its end. Empty until the app has chosen it.
const std::string& dataFolder();
// On the data folder's volume; nothing when it cannot be read.
std::optional<std::uint64_t> freeStorageBytes();

std::string locale();
Language language();
// The enumerator's name.
std::string_view languageName(Language language);

// As "Linux 6.1.0 x86_64".
std::string systemDescription();
bool networkReachable();

std::string clipboard();
bool setClipboard(std::string_view text);

// Hands a web or store address to the desktop, with no shell in between. False for any other kind of
// address, and when nothing could open it. A headless run only remembers it.
bool openUrl(std::string_view url);
const std::string& lastOpenedUrl();

} // namespace engine::device
