// After the header comes one map from text to value. Numbers are little-endian; a text or a collection is
// its 32-bit length and then its elements; a value is its one-byte type code and then its contents.
#include "engine/storage/document.h"

#include "engine/storage/header.h"

#include <bit>
#include <cstdint>

namespace engine::storage {
namespace {

constexpr Header kHeader{"SWDC", 1};

template <class T>
concept Number = std::is_arithmetic_v<T>;

// The unsigned type of a number's own size. A two-byte number falls to the last case, and the
// bit_cast then refuses to compile, as the sizes differ.
template <Number T>
using BitsOf = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint8_t>>;

// The overloads call one another, so a nested value is written by recursion down to single
// numbers.
struct Writer {
    template <Number T>
    void write(T number) {
        // Copying the bits keeps floating-point numbers exact. The low byte goes first: a 32-bit
        // 258 becomes 2, 1, 0, 0.
        const auto bits = std::bit_cast<BitsOf<T>>(number);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>(bits >> (8 * i));
    }

    // Takes texts, lists, sets and maps alike, as each has a size and can be walked; a map's
    // elements go to the overload for pairs.
    template <class Collection>
    requires requires(const Collection& collection) { collection.size(); }
    void write(const Collection& collection) {
        // The count is stored in 32 bits, so a collection must not have more elements than that
        // can hold.
        write(static_cast<std::uint32_t>(collection.size()));
        for (const auto& element : collection)
            write(element);
    }

    template <class Key, class Mapped>
    void write(const std::pair<Key, Mapped>& entry) {
        write(entry.first);
        write(entry.second);
    }

    void write(const Value& value) {
        // The type code is the alternative's place in Value. Reordering the alternatives would
        // change the meaning of files already saved, so a new one belongs at the end.
        write(static_cast<std::uint8_t>(value.index()));
        std::visit([this](const auto& contents) { write(contents); }, value);
    }

    std::string bytes;
};

// Collections grow as their elements are read, so a false length cannot claim more memory than the input.
struct Reader {
    template <class T>
    T next() {
        T result{};
        read(result);
        return result;
    }

    std::string_view take(std::size_t size) {
        // The other reads get their bytes through here, so this one test keeps them within the
        // input. The view returned points into the input and is not a copy.
        if (size > rest.size()) throw Damaged("the document is cut short");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <Number T>
    void read(T& number) {
        const std::string_view bytes = take(sizeof(T));
        std::uint64_t bits = 0;
        // Going through an unsigned byte stops a negative char from filling the higher bits when
        // it is widened.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        number = std::bit_cast<T>(static_cast<BitsOf<T>>(bits));
    }

    void read(std::string& text) { text = take(next<std::uint32_t>()); }

    template <class T>
    void read(std::vector<T>& list) {
        // A count larger than the input can supply ends in the exception from take.
        for (auto left = next<std::uint32_t>(); left > 0; --left)
            list.push_back(next<T>());
    }

    template <class T>
    void read(OrderedSet<T>& set) {
        for (auto left = next<std::uint32_t>(); left > 0; --left)
            if (!set.insert(next<T>())) throw Damaged("an element stands twice in a set");
    }

    template <class Key, class Mapped>
    void read(OrderedMap<Key, Mapped>& map) {
        for (auto left = next<std::uint32_t>(); left > 0; --left) {
            // The key is read in a statement of its own because the order in which a call's
            // arguments are evaluated is not fixed, and the key comes first in the bytes.
            const auto key = next<Key>();
            if (!map.insert(key, next<Mapped>())) throw Damaged("a key stands twice");
        }
    }

    void read(Value& value) { readAlternative<0>(value, next<std::uint8_t>()); }

    // Turns a type code known only at run time into a compile-time index by trying each in turn.
    // Code 2 passes over 0 and 1 and then matches; a code past the last alternative reaches the
    // first branch and throws.
    template <std::size_t Index>
    void readAlternative(Value& value, std::size_t typeCode) {
        if constexpr (Index == std::variant_size_v<Value>) {
            throw Damaged("a value has an unknown type");
        } else if (typeCode == Index) {
            // The alternative is made empty first and then filled in place, by the overload that
            // fits its type.
            read(value.emplace<Index>());
        } else {
            readAlternative<Index + 1>(value, typeCode);
        }
    }

    std::string_view rest;
};

} // namespace

Document Document::parse(std::string_view bytes) {
    Reader reader{kHeader.skipIn(bytes)};
    Document document;
    reader.read(document.entries_);
    // The map must end exactly where the input does, so surplus bytes are taken as damage.
    if (!reader.rest.empty()) throw Damaged("bytes follow the document");
    return document;
}

std::string Document::serialize() const {
    // The header becomes the start of the output, and the entries are appended to it.
    Writer writer{kHeader.bytes()};
    writer.write(entries_);
    // A member of a local object is not moved by a plain return, so the move is spelled out to
    // spare a copy.
    return std::move(writer.bytes);
}

// The value is taken by value and moved on, so a caller that gives up a long text or list need not
// copy it.
void Document::set(const std::string& key, Value value) {
    entries_[key] = std::move(value);
}

bool Document::erase(const std::string& key) {
    return entries_.erase(key);
}

} // namespace engine::storage
