// A map and a set that are walked in the order of insertion, for wherever that order shows.
// Look-up takes constant time and erasing linear time. Inserting or erasing invalidates references.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            insert(key, value);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return places_.contains(key); }

    // Null when absent.
    const Value* find(const Key& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &entries_[place->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    Value valueOr(const Key& key, Value fallback) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }

    // Appends a default value when absent.
    Value& operator[](const Key& key) {
        const auto [place, added] = places_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, Value());
        return entries_[place->second].second;
    }

    // False, with nothing changed, when the key is already there.
    bool insert(const Key& key, Value value) {
        if (!places_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    bool erase(const Key& key) {
        const auto place = places_.find(key);
        if (place == places_.end()) return false;
        const std::size_t index = place->second;
        places_.erase(place);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        for (std::size_t i = index; i < entries_.size(); ++i)
            places_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        places_.clear();
    }

    // Values may be changed through these; keys must not be.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order counts.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> places_;
};

template <class Key>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys)
            insert(key);
    }

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    bool contains(const Key& key) const { return members_.contains(key); }

    // False when the key is already there.
    bool insert(const Key& key) {
        if (!members_.try_emplace(key).second) return false;
        keys_.push_back(key);
        return true;
    }

    bool erase(Key key) { return members_.erase(key) > 0 && std::erase(keys_, key) > 0; }

    void clear() {
        keys_.clear();
        members_.clear();
    }

    auto begin() const { return keys_.begin(); }
    auto end() const { return keys_.end(); }

    // Order counts.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.keys_ == b.keys_; }

private:
    std::vector<Key> keys_;
    std::unordered_map<Key, bool> members_;
};

} // namespace engine
