// Compression of bytes in memory, as a zlib stream.
#pragma once

#include <string>
#include <string_view>

namespace engine::storage {

// `level` runs from 1, the fastest, to 9, the smallest.
std::string compress(std::string_view bytes, int level);
// Safe on any input. Throws Damaged unless it is one whole stream of at most `largest` bytes when unpacked.
std::string decompress(std::string_view packed, std::size_t largest);

} // namespace engine::storage
