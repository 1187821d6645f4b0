// Sums, extremes, membership and random order for arrays and lists.
#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace QVRArray {

// Sum, Max and Min are 0 for an empty collection.
template <class Range>
auto Sum(const Range& list) {
    std::ranges::range_value_t<Range> sum = 0;
    for (const auto element : list)
        sum += element;
    return sum;
}

template <class Range>
std::ranges::range_value_t<Range> Max(const Range& list) {
    return std::empty(list) ? 0 : std::ranges::max(list);
}

template <class Range>
std::ranges::range_value_t<Range> Min(const Range& list) {
    return std::empty(list) ? 0 : std::ranges::min(list);
}

template <class Range>
auto Ave(const Range& list) {
    return Sum(list) / static_cast<std::ranges::range_value_t<Range>>(std::size(list));
}

// Whether `t` is among the elements. A null pointer never is.
template <class T, class Range>
bool IsEqual_1vsN(const T& t, const Range& a) {
    if constexpr (std::is_pointer_v<T>)
        if (!t) return false;
    return std::find(std::begin(a), std::end(a), t) != std::end(a);
}

// Whether any text is not empty.
bool IsNotNullString(std::span<const std::string> strs);
// Keeps only what stands before the first empty text.
void ResizeNullDelete(std::vector<std::string>& strs);
// Removes every text that contains one of `parts`.
void DelList(std::vector<std::string>& list, std::initializer_list<std::string_view> parts);

template <class Map>
auto GetKeysList(const Map& map) {
    std::vector<std::remove_cvref_t<decltype(map.begin()->first)>> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

// Ascending, in place.
void Sort(std::span<float> array);
void Reverse(std::span<float> array);

// One draw for each element, always over the whole list. That is slightly biased, but saved seeds rely on it.
template <class Range>
void shuffle(Range& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i)
        std::iter_swap(std::begin(list) + i, std::begin(list) + engine::random().range(0, count));
}

void logNothingToPick(std::size_t lists);

// One draw over the elements of all the lists; naming a list twice doubles its weight, and a null list is
// empty. With no element at all it logs and gives T(), which is null for pointers.
template <class T>
T GetRandamLists(std::initializer_list<const std::vector<T>*> lists) {
    int total = 0;
    for (const auto* list : lists)
        if (list) total += static_cast<int>(list->size());
    auto index = static_cast<std::size_t>(engine::random().range(0, total));
    for (const auto* list : lists) {
        if (!list) continue;
        if (index < list->size()) return (*list)[index];
        index -= list->size();
    }
    logNothingToPick(lists.size());
    return T();
}

} // namespace QVRArray
