/*
 * Cuts a rectangle into textured quads for the batcher. A simple fill is one quad, widened to make
 * room for an outline. The other modes split each axis into low border, middle and high border,
 * and every pairing of a row strip with a column strip becomes a piece. Each strip carries its
 * position together with its share of the sprite, and vertex colours and mirroring are applied
 * last, corner by corner.
 */
#include "engine/render/sprite_fill.h"

#include "engine/render/batcher.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this the tiles grow instead, so that a tiny sprite cannot flood the batcher.
constexpr float kMostTilesInARow = 128;

// A stretch of the rectangle along one axis, and the share of the sprite that it shows.
struct Strip {
    float from;
    float to;
    float shareFrom;
    float shareTo;
};

// The rectangle's ends along one axis, with the sprite's size and borders there in the sprite's
// own units.
struct Axis {
    float from;
    float to;
    float spriteSize;
    float lowBorder;
    float highBorder;
};

template <class Visit>
void forEachStrip(const Axis& axis, float borderScale, bool tiled, Visit visit) {
    // A sprite 30 long with borders of 10, sliced over 0 to 100 at scale 1, gives strips 0-10,
    // 10-90 and 90-100, showing the shares 0 to 1/3, 1/3 to 2/3 and 2/3 to 1.
    const float length = axis.to - axis.from;
    const float borders = axis.lowBorder + axis.highBorder;
    // Borders that do not fit shrink by one common factor: 10 and 10 in a length of 10 become 5
    // and 5, and no middle is left.
    const float scale = borders * borderScale > length ? length / borders : borderScale;
    const Strip middle{axis.from + axis.lowBorder * scale, axis.to - axis.highBorder * scale,
                       axis.lowBorder / axis.spriteSize, 1 - axis.highBorder / axis.spriteSize};
    const float span = middle.to - middle.from;

    if (axis.lowBorder > 0) visit(Strip{axis.from, middle.from, 0, middle.shareFrom});
    if (span > 0 && !tiled) visit(middle);
    if (span > 0 && tiled) {
        // The lower limit also keeps the tile above 0 when the borders take up the whole sprite,
        // which the divisions below rely on.
        const float tile = std::max((axis.spriteSize - borders) * borderScale, span / kMostTilesInARow);
        // Each edge is worked out from its index, so neighbouring tiles meet exactly and no
        // rounding error builds up.
        const auto edge = [&](int i) {
            return std::min(middle.from + tile * static_cast<float>(i), middle.to);
        };
        for (int i = 0, tiles = ceilToInt(span / tile); i < tiles; ++i) {
            // Less than 1 only where the last tile is cut short: a span of 25 with tiles of 10
            // makes three, the last showing half of the middle.
            const float shown = (edge(i + 1) - edge(i)) / tile;
            visit(
                Strip{edge(i), edge(i + 1), middle.shareFrom, lerp(middle.shareFrom, middle.shareTo, shown)});
        }
    }
    if (axis.highBorder > 0) visit(Strip{middle.to, axis.to, middle.shareTo, 1});
}

void drawPiece(const SpriteFill& fill, Batcher& batcher, const Rect& piece, const Rect& share) {
    const Rect uv{fill.sprite.uvAt(share.min), fill.sprite.uvAt(share.max)};
    Quad corners = makeQuad(piece, uv, fill.color);
    for (Vertex& corner : corners) {
        // The place is taken before mirroring, so it follows the picture when that is flipped. In
        // the rim of an outline it lies outside 0 to 1.
        if (fill.vertexColor)
            corner.color =
                (*fill.vertexColor)((corner.position - fill.rect.min) / fill.rect.size(), fill.color);
        corner.position *= fill.mirror;
    }
    batcher.quad(*fill.sprite.texture, corners);
}

} // namespace

void SpriteFill::draw(Batcher& batcher) const {
    // Written as a negation so that NaN sizes are turned away too. The divisions by these sizes
    // further on depend on it.
    if (!(rect.width() > 0 && rect.height() > 0 && sprite.size.x > 0 && sprite.size.y > 0)) return;
    batcher.setMaterial(material, sprite);

    if (mode == FillMode::Simple) {
        // The rim is given in the sprite's units and scales with it: a width of 4 on a sprite of
        // 100 drawn at 200 is a share of 0.04, so the quad grows by 8 on each side and shows -0.04
        // to 1.04.
        const Vec2 rimShare = std::max(material.outlineWidth, 0.0f) / sprite.size;
        const Vec2 rim = rect.size() * rimShare;
        drawPiece(*this, batcher, {rect.min - rim, rect.max + rim}, {-rimShare, 1.0f + rimShare});
        return;
    }
    const Axis across{rect.min.x, rect.max.x, sprite.size.x, sprite.borders.left, sprite.borders.right};
    const Axis up{rect.min.y, rect.max.y, sprite.size.y, sprite.borders.bottom, sprite.borders.top};
    const bool tiled = mode == FillMode::Tiled;
    forEachStrip(up, borderScale, tiled, [&](const Strip& y) {
        forEachStrip(across, borderScale, tiled, [&](const Strip& x) {
            drawPiece(*this, batcher, {{x.from, y.from}, {x.to, y.to}},
                      {{x.shareFrom, y.shareFrom}, {x.shareTo, y.shareTo}});
        });
    });
}

} // namespace engine
