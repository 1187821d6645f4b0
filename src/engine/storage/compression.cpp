/*
 * Wraps zlib's one-call functions, sizing each output buffer for the largest result beforehand and
 * trimming it to what was written.
 */
#include "engine/storage/compression.h"

#include "engine/storage/errors.h"

#include <zlib.h>

namespace engine::storage {

std::string compress(std::string_view bytes, int level) {
    // The bound covers input that does not shrink, so the buffer cannot be too small.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), level) != Z_OK)
        throw Error("cannot compress");
    packed.resize(size);
    return packed;
}

std::string decompress(std::string_view packed, std::size_t largest) {
    // This much is allocated whatever the input, so callers should keep the limit modest.
    std::string bytes(largest, '\0');
    uLongf size = largest;
    uLong consumed = packed.size();
    const int result = uncompress2(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                   reinterpret_cast<const Bytef*>(packed.data()), &consumed);
    // A stream that unpacks to more than the limit fails in zlib; the second test rejects bytes
    // left over after the stream's end.
    if (result != Z_OK || consumed != packed.size())
        throw Damaged("the packed bytes are damaged or too many");
    return bytes.substr(0, size);
}

} // namespace engine::storage
