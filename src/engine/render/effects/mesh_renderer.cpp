/*
 * Builds bands of triangles row by row and hands them to the batcher, with texture coordinates
 * mapped from fractions of the sprite to its part of the texture.
 */
#include "engine/render/effects/mesh_renderer.h"

#include "engine/render/sprite.h"

namespace engine {

void Mesh::clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::addRow(std::span<const Vertex> columns) {
    const int count = static_cast<int>(columns.size());
    const int row = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), columns.begin(), columns.end());
    // The first row has none before it to join.
    if (row < count) return;
    // With rows of two, the second row starts at 2 and gives the triangles 2, 3, 0 and 3, 1, 0.
    for (int here = row; here + 1 < row + count; ++here) {
        const int before = here - count;
        indices.insert(indices.end(), {here, here + 1, before, here + 1, before + 1, before});
    }
}

void Mesh::draw(Batcher& batcher, const Sprite* sprite, const Material& material, Color tint) const {
    static std::vector<Vertex> mapped; // shared, so that drawing allocates nothing

    const Sprite& shown = sprite ? *sprite : *whiteSprite();
    mapped.clear();
    for (const Vertex& vertex : vertices)
        mapped.push_back({vertex.position, shown.uvAt(vertex.uv), vertex.color * tint});
    batcher.setMaterial(material, shown);
    batcher.triangles(*shown.texture, mapped, indices);
}

} // namespace engine
