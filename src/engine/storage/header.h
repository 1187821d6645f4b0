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

    std::string bytes() const;
    // What follows this header in `bytes`. Throws Damaged or NewerFormat.
    std::string_view skipIn(std::string_view bytes) const;
};

} // namespace engine::storage
