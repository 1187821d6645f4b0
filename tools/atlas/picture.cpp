/*
 * Reads one SVG in two ways: librsvg loads it for drawing, and GLib's markup parser collects the
 * root's attributes. The geometry is checked first. Its size in units, times the density, then
 * gives the bitmap that cairo draws into. The helpers throw std::runtime_error without saying
 * which file was at fault, and `loadPicture` puts the name in front.
 */
#include "picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

constexpr double kDefaultDensity = 2;
// With its margin, it fits a page of 2048, the largest texture that every GLES 3 device takes.
constexpr int kLongestSide = 2044;

using Attributes = std::map<std::string, std::string>;

// Ties a C library's release function to the pointer's type. The constant converts to the function
// pointer when it is called, so the deleter takes no argument at run time. A null pointer is never
// released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of `error`. The exception copies the message before `owned` frees it.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error->message);
}

// librsvg keeps attributes that it does not know to itself.
Attributes readRootAttributes(const std::filesystem::path& file) {
    GMarkupParser parser{};
    parser.start_element = [](GMarkupParseContext*, const char*, const char** names, const char** values,
                              void* result, GError** stop) {
        // The names and values are parallel arrays, and a null ends the names.
        for (; *names; ++names, ++values)
            static_cast<Attributes*>(result)->emplace(*names, *values);
        // An error is how a callback stops GLib's parser. It comes after the first element, so no
        // child's attributes get in.
        g_set_error_literal(stop, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "the root is enough");
    };
    Attributes attributes;
    const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &attributes, nullptr));
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // The outcome is not looked at, since the deliberate stop above counts as an error too. If no
    // root was reached, the map stays empty and the missing viewBox is reported later.
    g_markup_parse_context_parse(context.get(), text.str().c_str(), -1, nullptr);
    return attributes;
}

// Empty when the attribute is absent, but throws when it is there and does not hold exactly
// `Count` numbers. Commas count as spaces, so "0,0 64,64" gives four.
template <std::size_t Count>
std::optional<std::array<double, Count>> numbers(const Attributes& attributes, const std::string& name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::string text = found->second;
    std::ranges::replace(text, ',', ' ');
    std::istringstream fields(text);
    std::array<double, Count> values{};
    for (double& value : values)
        fields >> value;
    // Too few numbers fail the stream, and anything left over can be read into `rest`. For two
    // numbers, "3" and "3 4 5" both throw.
    if (std::string rest; !fields || fields >> rest)
        throw std::runtime_error(name + " takes " + std::to_string(Count) + " number(s)");
    return values;
}

// SVG measures down from the top, while a Picture's pivot and border are told from the bottom, so
// the vertical values are turned over here.
void readGeometry(const Attributes& attributes, Picture& picture) {
    const auto viewBox = numbers<4>(attributes, "viewBox");
    if (!viewBox) throw std::runtime_error("the root has no viewBox");
    const auto [x, y, width, height] = *viewBox;
    if (width <= 0 || height <= 0) throw std::runtime_error("the viewBox is empty");
    picture.width = width;
    picture.height = height;

    // With a viewBox of "0 0 100 200", a pivot of "50 150" becomes 0.5 and 1 - 0.75 = 0.25.
    // Without the attribute the pivot stays in the middle.
    if (const auto pivot = numbers<2>(attributes, "data-pivot")) {
        picture.pivotX = ((*pivot)[0] - x) / width;
        picture.pivotY = 1 - ((*pivot)[1] - y) / height;
    }
    if (const auto border = numbers<4>(attributes, "data-border")) {
        const auto [left, top, right, bottom] = *border;
        // Opposite borders may meet, which leaves no middle, but may not overlap.
        if (std::ranges::min(*border) < 0 || left + right > width || top + bottom > height)
            throw std::runtime_error("data-border does not fit inside the viewBox");
        picture.border = {left, bottom, right, top};
    }
}

// Rounds to the nearest pixel and never below 1, so that a very thin picture still has a bitmap.
// At density 2, 100.3 units give 201 pixels, and 1022 units give 2044, the most allowed.
int toPixels(double units, double density) {
    if (density <= 0) throw std::runtime_error("data-density must be above 0");
    if (units * density > kLongestSide)
        throw std::runtime_error("over " + std::to_string(kLongestSide) + " pixels: lower data-density");
    return std::max(1, static_cast<int>(std::lround(units * density)));
}

Bitmap rasterise(RsvgHandle* svg, double width, double height, double density) {
    Bitmap bitmap(toPixels(width, density), toPixels(height, density));
    // Cairo draws straight into this buffer and does not own it, so it is declared before the
    // surface and outlives it. It starts as zeros, which is fully transparent.
    std::vector<std::uint32_t> argb(bitmap.pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));

    // Each axis is scaled on its own, so that rounding to whole pixels leaves no empty edge.
    const RsvgRectangle viewport{0, 0, width * density, height * density};
    // For 100.3 units at density 2 the viewport is 200.6 wide and the bitmap 201, so the drawing
    // is stretched by 201 / 200.6.
    cairo_scale(canvas.get(), bitmap.width / viewport.width, bitmap.height / viewport.height);
    if (GError* error = nullptr; !rsvg_handle_render_document(svg, canvas.get(), &viewport, &error))
        fail(error);
    // Cairo may hold drawing back, so this has to come before the words are read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps alpha in the highest byte of each word, then red, green and blue, already
    // premultiplied as Pixel wants. Shifting gives the same result in either byte order.
    std::ranges::transform(argb, bitmap.pixels.begin(), [](std::uint32_t word) {
        return Pixel{std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word),
                     std::uint8_t(word >> 24)};
    });
    return bitmap;
}

} // namespace

Picture loadPicture(const std::filesystem::path& file) try {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!svg) fail(error);

    const Attributes attributes = readRootAttributes(file);
    Picture picture;
    // The name in the index is the file's without folder or extension: "icons/sword.svg" gives
    // "sword".
    picture.name = file.stem();
    readGeometry(attributes, picture);
    const double density = numbers<1>(attributes, "data-density").value_or(std::array{kDefaultDensity})[0];
    picture.bitmap = rasterise(svg.get(), picture.width, picture.height, density);
    return picture;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": error: " + error.what());
}

} // namespace atlas
