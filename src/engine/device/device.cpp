/*
 * Answers questions about the device from one shared record that the setters fill, and turns to
 * SDL or the system for the rest. The headless flag picks the path: while it is set, locale,
 * clipboard and addresses are served from the record without SDL. The language is worked out from
 * the locale text at each call, so a new locale shows at once.
 */
#include "engine/device/device.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

namespace engine::device {
namespace {

struct State {
    bool headless = true;
    bool networkReachable = true;
    std::string dataFolder;
    std::string locale;
    std::string clipboard;
    std::string lastOpenedUrl;
} state;

struct LanguageRow {
    Language language;
    std::string_view name;
    std::string_view code;
};

// The three Chinese rows share a code and a search by code stops at the first, so a bare "zh"
// gives Language::Chinese. That row must stay ahead of the other two.
constexpr LanguageRow kLanguages[] = {
    {Language::Chinese, "Chinese", "zh"},
    {Language::ChineseSimplified, "ChineseSimplified", "zh"},
    {Language::ChineseTraditional, "ChineseTraditional", "zh"},
    {Language::English, "English", "en"},
    {Language::French, "French", "fr"},
    {Language::German, "German", "de"},
    {Language::Indonesian, "Indonesian", "id"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Korean, "Korean", "ko"},
    {Language::Russian, "Russian", "ru"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Turkish, "Turkish", "tr"},
};

constexpr std::string_view kSimplifiedTags[] = {"Hans", "CN", "SG"};
constexpr std::string_view kTraditionalTags[] = {"Hant", "TW", "HK", "MO"};
constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "market://"};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string systemLocale() {
    // SDL returns the list as one block, most preferred first, which a single SDL_free releases.
    // Only the first entry is used.
    const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en";
    return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

// The match is exact, case included. For "zh-Hant-HK" the caller passes only "Hant"; a tag in
// neither list gives plain Chinese.
Language chineseOf(std::string_view scriptOrRegion) {
    if (std::ranges::count(kSimplifiedTags, scriptOrRegion) > 0) return Language::ChineseSimplified;
    if (std::ranges::count(kTraditionalTags, scriptOrRegion) > 0) return Language::ChineseTraditional;
    return Language::Chinese;
}

} // namespace

void setHeadless(bool headless) {
    state.headless = headless;
}

void setDataFolder(std::string_view folder) {
    // Stopping at one character keeps the root: "/saves//" becomes "/saves", but "/" stays.
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.remove_suffix(1);
    state.dataFolder = folder;
}

void setLocale(std::string_view locale) {
    state.locale = locale;
}

void setNetworkReachable(bool reachable) {
    state.networkReachable = reachable;
}

void reset() {
    state = {};
}

const std::string& dataFolder() {
    return state.dataFolder;
}

std::optional<std::uint64_t> freeStorageBytes() {
    struct statvfs volume {};
    if (statvfs(state.dataFolder.c_str(), &volume) != 0) return {};
    // Widened before multiplying: 2,000,000 blocks of 4096 bytes are 8,192,000,000, too many for
    // 32 bits.
    return std::uint64_t{volume.f_bavail} * volume.f_frsize;
}

std::string locale() {
    if (!state.locale.empty()) return state.locale;
    return state.headless ? "en" : systemLocale();
}

Language language() {
    const std::string full = locale();
    // "de_DE.UTF-8" is cut to "de_DE" and becomes "de-DE", hence the tags "de" and "DE". The tags
    // point into this string, so it must outlive them. Even an empty name yields one tag, which
    // makes tags[0] valid.
    const std::string name = replaceAll(full.substr(0, full.find_first_of(".@")), "_", "-");
    const auto tags = split(name, '-');
    if (tags[0] == "zh" && tags.size() > 1) return chineseOf(tags[1]);
    const auto* row = std::ranges::find(kLanguages, tags[0], &LanguageRow::code);
    return row != std::end(kLanguages) ? row->language : Language::Unknown;
}

std::string_view languageName(Language language) {
    const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return row != std::end(kLanguages) ? row->name : "Unknown";
}

std::string systemDescription() {
    utsname system{};
    if (uname(&system) != 0) return std::string(kModel);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool networkReachable() {
    return state.networkReachable;
}

std::string clipboard() {
    if (state.headless) return state.clipboard;
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool setClipboard(std::string_view text) {
    // Stored first because SDL needs text that ends in a null, which a view does not promise.
    state.clipboard = text;
    return state.headless || SDL_SetClipboardText(state.clipboard.c_str()) == 0;
}

bool openUrl(std::string_view url) {
    // The desktop's opener would as gladly run a file or take an option.
    if (std::ranges::none_of(kOpenableSchemes, [&](auto scheme) { return url.starts_with(scheme); }))
        return false;
    const std::string address(url);
    if (!state.headless && SDL_OpenURL(address.c_str()) != 0) {
        log::warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
        return false;
    }
    // Reached only on success, so a refused or failed address leaves the previous one in place.
    state.lastOpenedUrl = address;
    return true;
}

const std::string& lastOpenedUrl() {
    return state.lastOpenedUrl;
}

} // namespace engine::device
