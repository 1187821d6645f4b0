#include "engine/render/gl/page_reader.h"

#include <png.h>

namespace engine {
namespace {

// libpng reports an error by a long jump, so the functions that call it hold nothing with a destructor.
[[noreturn]] void giveUp(png_structp png, png_const_charp /*reason*/) {
    png_longjmp(png, 1);
}

} // namespace

PageReader::PageReader(const std::string& path)
    : file_(std::fopen(path.c_str(), "rb")),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, nullptr)),
      info_(png_create_info_struct(png_)) {}

PageReader::~PageReader() {
    png_destroy_read_struct(&png_, &info_, nullptr);
    if (file_) std::fclose(file_);
}

bool PageReader::begin(int width, int height) {
    if (!file_ || !info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    // The chunks have checksums of their own.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);
    return static_cast<int>(png_get_image_width(png_, info_)) == width &&
           static_cast<int>(png_get_image_height(png_, info_)) == height &&
           png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png_, info_) == 8 &&
           png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
}

bool PageReader::read(std::span<std::uint8_t> pixels) {
    if (setjmp(png_jmpbuf(png_))) return false;
    const std::size_t rowBytes = png_get_rowbytes(png_, info_);
    for (std::size_t start = 0; start + rowBytes <= pixels.size(); start += rowBytes)
        png_read_row(png_, &pixels[start], nullptr);
    return true;
}

} // namespace engine
