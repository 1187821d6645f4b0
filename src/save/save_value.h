// The values of a save record. Each is bound to one key of the record's document, is read and changed in
// memory, and writes itself into the document only when it has changed.
#pragma once

#include "engine/core/ordered_map.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QVRStashMana;

// What every saved value has: its key, and the two steps that its record asks of it.
class SaveTypeWParent {
public:
    explicit SaveTypeWParent(const char* key) : id(key) {}
    SaveTypeWParent(const SaveTypeWParent&) = delete;
    SaveTypeWParent& operator=(const SaveTypeWParent&) = delete;
    virtual ~SaveTypeWParent() = default;

    // Throws when the document holds another type under the key.
    virtual void Load(const QVRStashMana& store) = 0;
    // True when it wrote.
    virtual bool Save(QVRStashMana& store) = 0;

    const char* const id;
};

// A number or a text. Every write counts as a change, and so does loading.
template <class T>
class SaveTypeW : public SaveTypeWParent {
public:
    // `fallback` is what a missing key loads as.
    SaveTypeW(const char* key, T fallback) : SaveTypeWParent(key), value_(std::move(fallback)) {}

    const T& value() const { return value_; }
    void setValue(T value) {
        value_ = std::move(value);
        changed_ = true;
    }
    void add(const T& amount) { setValue(value_ + amount); }

    void Load(const QVRStashMana& store) override;
    bool Save(QVRStashMana& store) override;

private:
    T value_;
    bool changed_ = false;
};

// How a collection, which callers change in place, finds out that it has changed.
enum class ChangeTracking {
    Declared, // callers take it through value_ChangeON to change it
    Compared, // callers take it through value, and a save compares it with what was last written
};

template <class Collection>
class SavedCollection : public SaveTypeWParent {
public:
    explicit SavedCollection(const char* key, ChangeTracking tracking = ChangeTracking::Declared)
        : SaveTypeWParent(key), tracking_(tracking) {}

    // For reading and changing a Compared collection. It declares no change of a Declared one.
    Collection& value() {
        if (tracking_ == ChangeTracking::Compared) mayHaveChanged_ = true;
        return contents_;
    }
    // For changing. Take it anew for each change: a save clears the mark.
    Collection& value_ChangeON() {
        mayHaveChanged_ = true;
        return contents_;
    }
    // For reading.
    const Collection& value_ChangeNOT() const { return contents_; }

    // Only the first load counts.
    void Load(const QVRStashMana& store) override;
    bool Save(QVRStashMana& store) override;

private:
    Collection contents_;
    std::optional<Collection> lastWritten_;
    ChangeTracking tracking_;
    bool mayHaveChanged_ = false;
    bool loaded_ = false;
};

// In all three, value_ChangeON_ContainsAdd adds what is not there yet and says whether it did.

template <class T>
class SaveTypeWList : public SavedCollection<std::vector<T>> {
public:
    using SavedCollection<std::vector<T>>::SavedCollection;

    bool value_ChangeON_ContainsAdd(const T& element) {
        const auto& list = this->value_ChangeNOT();
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        this->value_ChangeON().push_back(element);
        return true;
    }
};

template <class T>
class SaveTypeWHashSet : public SavedCollection<engine::OrderedSet<T>> {
public:
    using SavedCollection<engine::OrderedSet<T>>::SavedCollection;

    bool value_ChangeON_ContainsAdd(const T& element) {
        return !this->value_ChangeNOT().contains(element) && this->value_ChangeON().insert(element);
    }
};

template <class Key, class Value>
class SaveTypeWDict : public SavedCollection<engine::OrderedMap<Key, Value>> {
public:
    using SavedCollection<engine::OrderedMap<Key, Value>>::SavedCollection;

    bool value_ChangeON_ContainsAdd(const Key& key, Value value) {
        return !this->value_ChangeNOT().contains(key) && this->value_ChangeON().insert(key, std::move(value));
    }
};

// A dictionary of arrays. Its changes are always declared.
template <class Key, class Element>
class SaveTypeWDictInArray : public SaveTypeWDict<Key, std::vector<Element>> {
public:
    explicit SaveTypeWDictInArray(const char* key) : SaveTypeWDict<Key, std::vector<Element>>(key) {}

    void value() = delete;
};
