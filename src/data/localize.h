// Every text that the player reads, looked up by its Japanese key in the current language.
// A look-up allocates nothing, and the reference that it gives stays valid across a change of language.
// Before Init no language is set and every text is empty. Main thread only.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

class LocalizeDataMana;

namespace L {

// Saves hold these numbers.
enum class E { None, JA, EN, KO, ZHCN, ZHTW, ES, ID, FR, RU, TR, DE };

// One of the eleven languages, not None nor a number from elsewhere.
constexpr bool isLanguage(E language) {
    return language >= E::JA && language <= E::DE;
}

// Starts in the language that the player chose, or else in the device's, as it does when the saved choice
// names no language. Needs the saves loaded.
void Init(LocalizeDataMana tables);
// Saves the player's choice and switches to it. Texts already on screen are the caller's to set again.
void ChangeLocalize(E language);
// Starts in `chosen` when it is one of the languages, or else in the device's.
void startIn(LocalizeDataMana tables, E chosen);
// Starts with both languages given, for whatever runs with no save and no device.
void start(LocalizeDataMana tables, E language, E deviceLanguage);
// Back to no language, as before Init.
void stop();

// What a placeholder is filled with: a text or a whole number.
struct Filler {
    Filler(std::string_view value) : text(value) {}
    Filler(const std::string& value) : text(value) {}
    Filler(const char* value) : text(value) {}
    template <std::integral Number>
    Filler(Number value) : text(std::to_string(value)) {}

    std::string text;
};

// A missing key gives the empty text and is recorded as missing.
const std::string& Main(std::string_view Key);
// With every "[0]" filled, and then every "[1]".
std::string Main(std::string_view Key, const Filler& num1);
std::string Main(std::string_view Key, const Filler& num1, const Filler& num2);
const std::string& Button(std::string_view Key);
// Item names and effect words. A missing key is also logged, and shows as itself.
const std::string& Item(std::string_view Key);

// The language in use, and the one that the device asks for.
E GetContry();
E GetDeviceContry();
// Their country codes, such as "zh-TW".
std::string_view GetContryStr();
std::string_view GetDeviceContryStr();
std::string_view countryCode(E language);
// None unless it is one of the eleven codes.
E fromCountryCode(std::string_view code);

// Whether the language in use is any of these.
bool EqualContry(std::same_as<E> auto... languages) {
    return ((GetContry() == languages) || ...);
}
bool EqualDeviceContry(std::same_as<E> auto... languages) {
    return ((GetDeviceContry() == languages) || ...);
}
// Japanese, Korean or Chinese: the compact scripts.
inline bool IsContryKanji2() {
    return EqualContry(E::JA, E::KO, E::ZHCN, E::ZHTW);
}

// Tags that a label draws as icons.
const std::string& IcoCoin(int fontNum);
const std::string& IcoCrystal(int fontNum);
const std::string& IcoItem(int index);
const std::string& IcoMovie();

// The decimal digits of the whole part, lowest first. The list is reused by the next call.
const std::vector<int>& TaniA(double t);

} // namespace L
