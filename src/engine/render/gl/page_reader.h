// Reads an atlas page a few rows at a time. Holding a whole page, let alone a decoder's copies of it, would
// cost more time in fresh memory than the decoding does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

struct png_struct_def;
struct png_info_def;

namespace engine {

class PageReader {
public:
    explicit PageReader(const std::string& path);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;
    ~PageReader();

    // Comes first. False unless the file is a PNG of that size as the build writes them: RGBA, not
    // interlaced.
    bool begin(int width, int height);
    // Fills `pixels` with as many of the next rows as it holds. False when the file is damaged.
    bool read(std::span<std::uint8_t> pixels);

private:
    std::FILE* file_;
    png_struct_def* png_;
    png_info_def* info_;
};

} // namespace engine
