/*
 * Finds a bold system font by family name, turns runs of characters into positioned glyphs and
 * draws single glyphs as coverage bitmaps. The public methods go through loaded() first, which
 * searches once and opens the file for both HarfBuzz, which shapes, and FreeType, which draws from
 * the same bytes. A glyph id from shape is what rasterize takes, on the same face. All faces share
 * the FreeType library and the buffers of shape, so calls must not overlap.
 */
#include "engine/text/face.h"

#include "engine/core/log.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::text {
namespace {

constexpr float kSubpixels = 64; // the rasteriser's unit of length

// The release function is part of the type, so the deleter holds no state. unique_ptr does not
// call it for a null pointer.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct FontFile {
    std::string path;
    int index = 0; // in a collection
};

// Empty unless the first family name of the best match equals the one asked for, whatever its
// case.
std::optional<FontFile> findFont(const char* family) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const auto* name = reinterpret_cast<const FcChar8*>(family);
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // There is always a best match, however unlike.
    if (FcStrCmpIgnoreCase(matchedFamily, name) != 0) return {};

    // The strings belong to `match`, so the path is copied before the pattern goes.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// Lives as long as the process, and so outlives every face.
FT_Library rasterizer() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

// A stroke turns a hole that is narrower than itself inside out, which leaves a speck where it should close.
void fillHolesNarrowerThan(FT_Outline& outline, FT_Pos width) {
    // Read before the outline is emptied below. A contour that turns the other way is a hole.
    const FT_Orientation solid = FT_Outline_Get_Orientation(&outline);
    // The contours that stay are moved down within the same arrays. The write position cannot pass
    // the read position, since contours are only dropped.
    const auto contours = std::exchange(outline.n_contours, 0);
    outline.n_points = 0;
    for (int i = 0, first = 0; i < contours; ++i) {
        const int count = outline.contours[i] + 1 - first;
        // An outline stores the index of each contour's last point. With ends at 3 and 9 the
        // second contour has 6 points and its own end becomes 5.
        auto last = outline.contours[i];
        last -= first;
        FT_Outline contour = outline;
        contour.n_contours = 1;
        contour.n_points = count;
        contour.points += first;
        contour.tags += first;
        contour.contours = &last;
        first += count;

        // This box also encloses the control points, so it is never smaller than the hole itself.
        FT_BBox box{};
        FT_Outline_Get_CBox(&contour, &box);
        const bool narrow = std::min(box.xMax - box.xMin, box.yMax - box.yMin) < width;
        if (narrow && FT_Outline_Get_Orientation(&contour) != solid) continue;

        for (int point = 0; point < count; ++point, ++outline.n_points) {
            outline.points[outline.n_points] = contour.points[point];
            outline.tags[outline.n_points] = contour.tags[point];
        }
        outline.contours[outline.n_contours++] = outline.n_points - 1;
    }
}

void widen(FT_Glyph& glyph, float pixels) {
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
    const int radius = roundToInt(pixels * kSubpixels);
    // For 3 pixels the radius is 192 units, and holes less than 384 units (6 pixels) across are
    // filled.
    fillHolesNarrowerThan(reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, 2 * radius);

    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(rasterizer(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Puts the outer border, grown by the radius, in place of the glyph and frees the old one,
    // hence the reference parameter.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

// FreeType's rows may be padded, so they are copied one by one, `pitch` bytes apart, into rows
// without gaps.
GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    bitmap.pixels.reserve(std::size_t{source.width} * source.rows);
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + source.width);
    }
    return bitmap;
}

} // namespace

// Members are destroyed from the last to the first, so the FreeType face goes before the bytes,
// which it reads in place.
struct Face::Loaded {
    Owned<hb_blob_t, hb_blob_destroy> bytes;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
};

// Only the pointer is kept: the name must outlive the face.
Face::Face(const char* family) : family_(family) {}

// Defined here because unique_ptr needs the complete type of Loaded to destroy it.
Face::~Face() = default;

Face::Loaded* Face::loaded() {
    // Marked before the search, so a font that was not found is not looked for again at each
    // character.
    if (std::exchange(searched_, true)) return loaded_.get();

    if (const auto file = findFont(family_)) {
        // A file that cannot be read gives an empty blob, which FreeType refuses below, so
        // `loaded_` stays null.
        Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file->path.c_str()));
        unsigned size = 0;
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(bytes.get(), &size));
        FT_Face outlines = nullptr;
        if (FT_New_Memory_Face(rasterizer(), data, size, file->index, &outlines) == 0) {
            const Owned<hb_face_t, hb_face_destroy> face(
                hb_face_create(bytes.get(), static_cast<unsigned>(file->index)));
            loaded_ = std::make_unique<Loaded>();
            loaded_->bytes = std::move(bytes);
            // The font takes its own reference to the face, so the local one may go.
            loaded_->shaper.reset(hb_font_create(face.get()));
            loaded_->outlines.reset(outlines);
        }
    }
    if (!loaded_ && log::noteMissing("font", family_))
        log::error(fmt::format("The font {} is not installed", family_));
    return loaded_.get();
}

bool Face::has(char32_t codePoint) {
    hb_codepoint_t glyph = 0;
    return loaded() && hb_font_get_nominal_glyph(loaded_->shaper.get(), codePoint, &glyph);
}

std::span<const ShapedGlyph> Face::shape(std::u32string_view run, std::string_view language) {
    // Reused by every call, which is why a new call overwrites the span that the last one
    // returned.
    static const Owned<hb_buffer_t, hb_buffer_destroy> owner(hb_buffer_create());
    static std::vector<ShapedGlyph> glyphs;
    glyphs.clear();
    if (!loaded()) return glyphs;

    hb_buffer_t* buffer = owner.get();
    hb_buffer_clear_contents(buffer);
    // Clearing resets the content type too, and HarfBuzz shapes only what is marked as Unicode.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back as `character`. A letter and its combining
    // accent share the index of the letter.
    for (unsigned i = 0; i < run.size(); ++i)
        hb_buffer_add(buffer, run[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer,
                           hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in only what is unset, so the script is guessed from the run and the direction stays.
    hb_buffer_guess_segment_properties(buffer);
    // A ligature would tie together letters that are spaced, coloured and revealed one by one. The kerning of
    // the CJK faces is meant for their proportional forms, and only unsettles the full-width ones.
    const bool kerned = std::string_view(family_).find("CJK") == std::string_view::npos;
    const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('k', 'e', 'r', 'n'), kerned, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(loaded_->shaper.get(), buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Positions are in font units, HarfBuzz's default scale: an advance of 600 in a face of 1000
    // units is 0.6 em. By now `codepoint` holds a glyph id.
    const float em = loaded_->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) / em,
                          static_cast<float>(places[i].x_advance) / em});
    }
    return glyphs;
}

GlyphBitmap Face::rasterize(std::uint32_t glyphId, int emPixels, float outlinePixels) {
    if (!loaded()) return {};
    FT_Face face = loaded_->outlines.get();
    FT_Glyph glyph = nullptr;
    // Hinting is for one pixel grid, and these bitmaps are drawn at many scales.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0 ||
        FT_Load_Glyph(face, glyphId, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    if (outlinePixels > 0) widen(glyph, outlinePixels);
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    // Made only after the conversion, which changes the pointer. It frees the bitmap, or the
    // outline if drawing failed.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace engine::text
