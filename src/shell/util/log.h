// Log lines, timed sections, and collections as one-line texts.
// The texts also go to the online service, so their form is fixed: "[1,2.5]" and "[3:7,1:2]", with no spaces.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QVRLog {

void Log(std::string_view str);
void LogError(std::string_view str);

// A number, a text, a map's entry, a collection of these, a record with ToString(), or a pointer to one.
template <class T>
std::string GetStr(const T& t) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(t);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return engine::toText(t);
    } else if constexpr (std::is_pointer_v<T>) {
        return t ? GetStr(*t) : "";
    } else if constexpr (std::ranges::range<T>) {
        std::string text = "[";
        std::string_view separator;
        for (const auto& element : t) {
            text.append(separator).append(GetStr(element));
            separator = ",";
        }
        return text + "]";
    } else if constexpr (requires { t.second; }) {
        return GetStr(t.first) + ":" + GetStr(t.second);
    } else {
        return t.ToString();
    }
}

// A collection, or a pointer to one that may be missing.
template <class List>
std::string strList(const List& t) {
    if constexpr (std::is_pointer_v<List>)
        if (!t) return "nullエラー";
    return GetStr(t);
}

template <class Array>
std::string strArray(const Array& t) {
    return strList(t);
}

// Without the zeros at the end.
std::string strArrayCh2(std::span<const int> t);

template <class K, class V>
std::string GetStrKey(const engine::OrderedMap<K, V>& t) {
    std::vector<K> keys;
    keys.reserve(t.size());
    for (const auto& [key, value] : t)
        keys.push_back(key);
    return GetStr(keys);
}

// The byte order mark.
constexpr std::string_view GetBOMStr() {
    return "\xEF\xBB\xBF";
}

// "key:value" and `ending` for every entry whose key holds no byte order mark.
template <class V>
std::string GetStrDictNotBom(const engine::OrderedMap<std::string, V>& d, std::string_view ending = ",") {
    std::string text;
    for (const auto& entry : d)
        if (entry.first.find(GetBOMStr()) == std::string::npos) text.append(GetStr(entry)).append(ending);
    return text;
}

// The same, one entry a line under a heading.
template <class V>
std::string GetStrDictNNotBom(const engine::OrderedMap<std::string, V>& d, std::string_view str) {
    return std::string(str) + "\n" + GetStrDictNotBom(d, "\n");
}

// How many elements are above 0.
int times(std::span<const int> t);
// The sum from index `p` on, without the elements that are -1.
int sum(std::span<const int> t, int p);

// Log the start of a section, and its end with the seconds that it took, between `sankaku` triangles.
void TimeLogStart(std::string_view title, int sankaku, std::string_view addStr = {});
void TimeLogEnd(std::string_view title, int sankaku);

// The heap's and the process's use of memory, as one line.
std::string GetMemoryText();
void Memori();

} // namespace QVRLog
