// The first bytes of every stored format: a four-letter tag, the version, and the version's complement.
// The complement keeps a flipped bit from passing for a newer format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::storage {

struct Header {
    static constexpr std::size_t kSize = 6;

    std::string_view tag;
    std::uint8_t version;
    // The oldest version still read, when older ones than `version` are.
    std::uint8_t oldest = version;

    std::string bytes() const;
    // The version at the start of `bytes`, from `oldest` to `version`. Throws Damaged or NewerFormat.
    std::uint8_t versionIn(std::string_view bytes) const;
    // What follows this header in `bytes`. Throws Damaged or NewerFormat.
    std::string_view skipIn(std::string_view bytes) const;
};

} // namespace engine::storage
