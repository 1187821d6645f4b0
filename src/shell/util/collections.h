// Lists that are addressed by an id and grow on demand, and one-line updates of maps.
// This is how the save records keep a value for each id. Ids are 0 or more.
#pragma once

#include "engine/core/ordered_map.h"

#include <cassert>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Node;
}

namespace OtherExtension {

// The entry for `id`, after padding the list with `filler` until it has one.
template <class T>
T& entryFor(std::vector<T>& list, int id, const std::type_identity_t<T>& filler = T()) {
    assert(id >= 0);
    const auto index = static_cast<std::size_t>(id);
    if (list.size() <= index) list.resize(index + 1, filler);
    return list[index];
}

template <class T>
void Set_ForceID_Fill0(std::vector<T>& list, int id, std::type_identity_t<T> num) {
    entryFor(list, id) = num;
}

inline void Set_ForceID_FillX(std::vector<int>& list, int id, int num, int FillX) {
    entryFor(list, id, FillX) = num;
}

template <class T>
void Set_ForceID_FillNull(std::vector<T>& list, int id, std::type_identity_t<T> num) {
    entryFor(list, id) = std::move(num);
}

template <class T>
void Add_ForceID_Fill0(std::vector<T>& list, int id, std::type_identity_t<T> plus) {
    entryFor(list, id) += plus;
}

// 0 for an id that the list has not reached; the list does not grow.
template <class T>
T Get_ForceID_No0(const std::vector<T>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[id] : T();
}

inline void AddOrPlus(engine::OrderedMap<int, int>& list, int key, int plus) {
    list[key] += plus;
}

template <class K, class V>
void AddOrSet(engine::OrderedMap<K, V>& list, const std::type_identity_t<K>& key, std::type_identity_t<V> t) {
    list[key] = std::move(t);
}

// A value that is already there stays.
template <class K, class V>
void SafeAdd(engine::OrderedMap<K, V>& list, const std::type_identity_t<K>& k, std::type_identity_t<V> v) {
    list.insert(k, std::move(v));
}

template <class T>
T GetAndRemoveAt(std::vector<T>& list, int index) {
    T element = std::move(list.at(static_cast<std::size_t>(index)));
    list.erase(list.begin() + index);
    return element;
}

template <class T, class Range>
void AddArray(std::vector<T>& list, const Range& array) {
    list.insert(list.end(), std::begin(array), std::end(array));
}

// The first text that contains `find`, or null.
const std::string* findStr_Dlay(std::span<const std::string> arr, std::string_view find);

void SetActiveAndSelfCheck(engine::Node& o, bool val);

} // namespace OtherExtension
