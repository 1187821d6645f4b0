// Any triangles, textured with a sprite: what lines, trails and the blade's wake are drawn from.
#pragma once

#include "engine/render/batcher.h"
#include "engine/render/drawable.h"

namespace engine {

// Triangles whose texture coordinates are fractions of a sprite, from its bottom left.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Keeps the memory, so that a mesh can be rebuilt every frame.
    void clear();
    // Adds a row of vertices to a band whose rows are all as long, and joins it to the row before.
    void addRow(std::span<const Vertex> columns);

    // A null sprite is plain white. `tint` multiplies the vertices' colours.
    void draw(Batcher& batcher, const Sprite* sprite, const Material& material, Color tint = kWhite) const;
};

} // namespace engine
