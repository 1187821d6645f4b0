// Collects a frame's triangles into as few draw calls as their textures and materials allow. A piece may be
// drawn before its turn, but never before something that it overlaps, so the picture is that of the given
// order. It knows no GL, drops what is out of view, and allocates only for a frame larger than any battle's.
#pragma once

#include "engine/render/material.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct Sprite;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Corners in order round the quad: lower left, upper left, upper right, lower right.
using Quad = std::array<Vertex, 4>;

Quad makeQuad(const Rect& rect, const Rect& uv, Color color);

// What a piece of drawing has to do with the sprite masks.
enum class Masking : std::uint8_t { None, Inside, Outside, Write, Erase };

class Batcher {
public:
    Batcher();

    // For whatever draws. Positions are in its node's space.

    void quad(const Texture& texture, const Quad& corners);
    void quad(const Texture& texture, const Rect& rect, const Rect& uv, Color color);
    // Three indices for each. A triangle that names a vertex which is not there is left out.
    void triangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // Holds until the next setSpace. The effects need to know the sprite that they work on.
    void setMaterial(const Material& material, const Sprite& sprite);

    // How many pixels of the frame one unit of this space covers, along its longer axis.
    float pixelsPerUnit() const;

    // For the canvas and the renderer.

    // Maps what follows into the world, fades it by `opacity`, and goes back to the normal material.
    void setSpace(const Affine& toWorld, float opacity = 1);
    // Shows only what lies in this part of the world, until the next call.
    void setClip(const Rect& clip);
    void setMasking(Masking masking);
    // Forgets the masks written so far.
    void eraseMasks();
    // Forgets everything and starts on a camera that sees `view` of the world.
    void begin(const Rect& view, float pixelsPerWorldUnit = 1);
    // Completes the lists below.
    void end();
    const Rect& view() const { return view_; }

    struct PackedVertex {
        Vec2 position; // in the world
        Vec2 uv;
        std::array<std::uint8_t, 4> color; // premultiplied; alpha 0 adds light
        std::array<std::uint8_t, 4> flash; // light to add, as far as the picture is opaque
    };

    // An effect material, with what its shader must know of the sprite.
    struct Effect {
        Material material;
        Rect uv;
        Vec2 size;

        friend bool operator==(const Effect&, const Effect&) = default;
    };

    struct Batch {
        const Texture* texture; // null when it erases the masks
        int effect;             // in effects(), or kNoEffect
        Masking masking;
        Rect clip;
        Rect bounds;
        bool flashes = false;
        int firstIndex = 0;
        int indexCount = 0;
    };
    static constexpr int kNoEffect = -1;

    const std::vector<PackedVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Effect>& effects() const { return effects_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Triangle {
        std::size_t batch;
        std::array<std::uint32_t, 3> corners;
    };

    PackedVertex pack(Vec2 position, const Vertex& vertex) const;
    std::size_t batchFor(const Texture& texture, const Rect& bounds);
    bool isInUse(int effect) const;

    Rect view_;
    Rect clip_;
    Affine toWorld_;
    float pixelsPerWorldUnit_ = 1;
    float opacity_ = 1;
    bool additive_ = false;
    Color flash_ = kClear;
    int effect_ = kNoEffect;
    Masking masking_ = Masking::None;

    std::vector<PackedVertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<std::uint32_t> indices_;
    std::vector<Effect> effects_;
    std::vector<Batch> batches_;
};

} // namespace engine
