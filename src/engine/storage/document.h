// A typed key/value document in memory, and its plain form as bytes.
// Numbers come back bit for bit, and keys, sets and maps in the order in which they were filled.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/storage/errors.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::storage {

// An alternative's position is its type code in the bytes: add new ones at the end, with a new version.
using Value = std::variant<int, float, double, std::string, std::vector<int>, std::vector<double>,
                           std::vector<std::string>, OrderedSet<int>, OrderedMap<int, int>,
                           OrderedMap<int, double>, OrderedMap<int, std::string>,
                           OrderedMap<int, std::vector<int>>, OrderedMap<int, std::vector<std::string>>>;

class Document {
public:
    // Safe on any input: throws Damaged or NewerFormat.
    static Document parse(std::string_view bytes);
    std::string serialize() const;

    bool contains(const std::string& key) const { return entries_.contains(key); }
    // Null when absent. Throws when the key holds another type.
    template <class T>
    const T* find(const std::string& key) const {
        const Value* value = entries_.find(key);
        if (value && !std::holds_alternative<T>(*value)) throw Error('"' + key + "\" holds another type");
        return std::get_if<T>(value);
    }
    // Replaces what the key held, whatever its type.
    void set(const std::string& key, Value value);
    bool erase(const std::string& key);

    friend bool operator==(const Document&, const Document&) = default;

private:
    OrderedMap<std::string, Value> entries_;
};

} // namespace engine::storage
