/*
 * Holds the text tables, the current and device languages, and three dictionaries that point into
 * the tables. Init and startIn settle the language and end in start, which stores the tables and
 * fills the dictionaries through switchTo; ChangeLocalize goes through switchTo too. Look-ups then
 * only read, apart from noting missing keys. Because the dictionaries own no text, the tables must
 * stay in place for as long as the dictionaries are filled.
 */
#include "data/localize.h"

#include "data/localize_data.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "save/options.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace L {
namespace {

using Dictionary = LocalizeDataMana::Dictionary;

E deviceNum = E::None;
E currentNum = E::None;
LocalizeDataMana localizeDataMana;
Dictionary MainDict;
Dictionary ButtonDict;
Dictionary ItemDict;
// Look-ups return references, so the empty text needs to outlive every call.
const std::string kNoText;

void switchTo(E language) {
    currentNum = language;
    localizeDataMana.ReInit(currentNum, MainDict, ButtonDict, ItemDict);
}

// French is not here: it is reached only through the language menu.
E fromDevice(engine::device::Language language) {
    using enum engine::device::Language;
    // Chinese with no script named counts as simplified, and a language without a case of its own
    // falls to English.
    switch (language) {
    case Japanese: return E::JA;
    case Korean: return E::KO;
    case Chinese:
    case ChineseSimplified: return E::ZHCN;
    case ChineseTraditional: return E::ZHTW;
    case Spanish: return E::ES;
    case Indonesian: return E::ID;
    case Russian: return E::RU;
    case Turkish: return E::TR;
    case German: return E::DE;
    default: return E::EN;
    }
}

// With no language set the dictionaries are empty and every key would miss, so misses are noted
// only once there is a language.
const std::string& textOrEmpty(const Dictionary& dictionary, std::string_view kind, std::string_view key) {
    if (const auto entry = dictionary.find(key); entry != dictionary.end()) return *entry->second;
    if (currentNum != E::None) engine::log::noteMissing(kind, key);
    return kNoText;
}

} // namespace

// The tables must be in place before switchTo, which fills the dictionaries with pointers into
// them.
void start(LocalizeDataMana tables, E language, E deviceLanguage) {
    localizeDataMana = std::move(tables);
    deviceNum = deviceLanguage;
    switchTo(language);
}

void stop() {
    localizeDataMana = {};
    deviceNum = currentNum = E::None;
    for (Dictionary* dictionary : {&MainDict, &ButtonDict, &ItemDict})
        dictionary->clear();
}

void Init(LocalizeDataMana tables) {
    startIn(std::move(tables), static_cast<E>(DataVI59W::GetLan()));
}

// The device's language is read even when `chosen` is valid, because GetDeviceContry reports it
// separately. A saved 12, one past DE, fails isLanguage and gives way to the device's.
void startIn(LocalizeDataMana tables, E chosen) {
    const E device = fromDevice(engine::device::language());
    // A save from another build or an edited one may hold any number; with it every text would be empty.
    start(std::move(tables), isLanguage(chosen) ? chosen : device, device);
}

// The labels are told last, when the dictionaries and GetContry already give the new language. The
// device language stays as it was.
void ChangeLocalize(E language) {
    DataVI59W::SetLen(static_cast<int>(language));
    switchTo(language);
    GlyphTextCvsW::ChangeLange();
}

const std::string& Main(std::string_view Key) {
    return textOrEmpty(MainDict, "text", Key);
}

std::string Main(std::string_view Key, const Filler& num1) {
    return engine::replaceAll(Main(Key), "[0]", num1.text);
}

// The fillers go in one after the other: "[0]/[1]" with 3 and 10 becomes "3/[1]" and then "3/10".
// A "[1]" inside the first filler would therefore be filled as well.
std::string Main(std::string_view Key, const Filler& num1, const Filler& num2) {
    return engine::replaceAll(Main(Key, num1), "[1]", num2.text);
}

const std::string& Button(std::string_view Key) {
    return textOrEmpty(ButtonDict, "button text", Key);
}

const std::string& Item(std::string_view Key) {
    if (const auto entry = ItemDict.find(Key); entry != ItemDict.end()) return *entry->second;
    if (currentNum != E::None && engine::log::noteMissing("item text", Key))
        engine::log::error("Missing item text: " + std::string(Key));
    // The missing key is returned by reference, so a copy has to be kept. A set does not move its
    // elements when it grows, and a repeated key gets the copy made the first time.
    static std::set<std::string> standIns;
    return *standIns.emplace(Key).first;
}

E GetContry() {
    return currentNum;
}

E GetDeviceContry() {
    return deviceNum;
}

std::string_view GetContryStr() {
    return countryCode(currentNum);
}

std::string_view GetDeviceContryStr() {
    return countryCode(deviceNum);
}

// The codes must stand in the order of the enum. None takes 0, so JA, which is 1, reads place 0;
// fromCountryCode adds that 1 back.
std::string_view countryCode(E language) {
    if (!isLanguage(language)) return "未設定";
    return DO_Excel_Localize::kLanguages[static_cast<std::size_t>(language) - 1];
}

E fromCountryCode(std::string_view code) {
    const auto& codes = DO_Excel_Localize::kLanguages;
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? E::None : static_cast<E>(found - codes.begin() + 1);
}

// The tag numbers run opposite to the argument: 0 picks sprite 1, and any other value picks sprite
// 0.
const std::string& IcoCoin(int fontNum) {
    static const std::string tags[] = {"<sprite=1>", "<sprite=0>"};
    return tags[fontNum != 0];
}

const std::string& IcoCrystal(int fontNum) {
    static const std::string tags[] = {"<sprite=3>", "<sprite=2>"};
    return tags[fontNum != 0];
}

const std::string& IcoItem(int index) {
    constexpr int kIcons = 12;
    constexpr int kUnusedIcon = 6;
    static const auto tags = [] {
        std::vector<std::string> all;
        all.reserve(kIcons);
        for (int i = 0; i < kIcons; ++i)
            all.push_back("<sprite=\"QVREmoji_Item\" index=" + engine::toText(i) + '>');
        return all;
    }();
    // An index of 0 or below, 6, or 12 and above shows icon 0, while 7 shows icon 7.
    const bool known = index > 0 && index < kIcons && index != kUnusedIcon;
    return tags[known ? static_cast<std::size_t>(index) : 0];
}

const std::string& IcoMovie() {
    static const std::string tag = "<sprite=\"QVREmoji_MovieIco\" index=0>";
    return tag;
}

// Works on doubles throughout, so a value too large for an int still gives its digits. 120.7 gives
// 0, 2, 1, and an infinity or NaN counts as 0.
const std::vector<int>& TaniA(double t) {
    static std::vector<int> digits;
    digits.clear();
    double rest = std::isfinite(t) ? std::floor(t) : 0;
    if (rest < 0) {
        // Only one digit is counted below 1, so a negative value gives its last digit, negated.
        digits.push_back(engine::toInt(std::fmod(rest, 10)));
        return digits;
    }
    // The body runs before the test, so that 0 yields one digit and not an empty list.
    do {
        digits.push_back(static_cast<int>(std::fmod(rest, 10)));
        rest = std::floor(rest / 10);
    } while (rest >= 1);
    return digits;
}

} // namespace L
