/*
 * Plays a batcher's finished frame through GL. The constructor sets the vertex layout and blending
 * once and leaves its vertex array and buffers bound, which play() and rehearse() rely on. play()
 * uploads all vertices and indices in one go, then walks the batches in order and sets clip,
 * stencil, program and texture before each draw. Order matters, because one batch may write the
 * stencil that later ones test.
 */
#include "engine/render/gl/batch_player.h"

#include "engine/render/gl/texture_store.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

using PackedVertex = Batcher::PackedVertex;

// GL takes an offset into a buffer as a pointer, which it never dereferences.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(PackedVertex),
                          bufferOffset(offset));
}

template <class T>
void upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Write hides the colours and puts 1 in the stencil wherever a fragment survives the shader.
// Inside then draws only where that 1 is, and the remaining mode only where it is not.
void applyMasking(Masking masking) {
    const bool writes = masking == Masking::Write;
    setEnabled(GL_STENCIL_TEST, masking != Masking::None);
    glColorMask(!writes, !writes, !writes, !writes);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    glStencilFunc(writes ? GL_ALWAYS : masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
}

// The frame's first row is the top one, so y is measured down from the view's upper edge. With a
// view 0..10 high on 100 pixels, a clip of 6..9 gives top 10 and bottom 40. Edges are rounded
// rather than sizes, so that clips which touch share a pixel edge. GL rejects a negative size,
// hence the limit of 0.
void applyClip(const Rect& clip, const Rect& view, Vec2 frameSize) {
    setEnabled(GL_SCISSOR_TEST, clip != view);
    const Vec2 pixelsPerUnit = frameSize / view.size();
    const int left = roundToInt((clip.min.x - view.min.x) * pixelsPerUnit.x);
    const int right = roundToInt((clip.max.x - view.min.x) * pixelsPerUnit.x);
    const int top = roundToInt((view.max.y - clip.max.y) * pixelsPerUnit.y);
    const int bottom = roundToInt((view.max.y - clip.min.y) * pixelsPerUnit.y);
    glScissor(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

} // namespace

BatchPlayer::BatchPlayer(TextureStore& textures) : textures_(textures) {
    glGenVertexArrays(1, &layout_);
    glBindVertexArray(layout_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, flash));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours carry their alpha already multiplied in. A fragment with alpha 0 but some colour
    // therefore adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

BatchPlayer::~BatchPlayer() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

int BatchPlayer::play(const Batcher& batcher, Vec2 frameSize) {
    if (batcher.indices().empty()) return 0;
    upload(GL_ARRAY_BUFFER, batcher.vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, batcher.indices());
    shaders_.setView(batcher.view());

    int drawCalls = 0;
    for (const Batcher::Batch& batch : batcher.batches()) {
        applyClip(batch.clip, batcher.view(), frameSize);
        // The clear obeys the scissor set just above, so it wipes the mask only within this
        // batch's clip.
        if (batch.masking == Masking::Erase) {
            glClear(GL_STENCIL_BUFFER_BIT);
            continue;
        }
        applyMasking(batch.masking);
        chooseShader(batcher, batch);
        textures_.bind(*batch.texture);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       bufferOffset(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    // Clearing and copying obey these too.
    applyMasking(Masking::None);
    glDisable(GL_SCISSOR_TEST);
    return drawCalls;
}

// The three vertices are equal, so each triangle has no area and touches no pixel, yet GL has to
// make the program ready.
void BatchPlayer::rehearse() {
    constexpr int kUsualSide = 12; // no power of two, for which software GL compiles apart
    const Texture page(kUsualSide, kUsualSide, Texture::Format::Rgba);
    textures_.bindAsPage(page);
    upload(GL_ARRAY_BUFFER, std::vector<PackedVertex>(3));

    // The vertex shader divides by the view's size, so it must not be zero.
    shaders_.setView({{0, 0}, {1, 1}});
    shaders_.usePlain(true);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    for (const Material& material :
         {Material{.outlineWidth = 1}, Material{.repeat = {2, 1}}, Material{.burn = 1}}) {
        shaders_.useEffect({material});
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

// Writing a mask comes before any effect the batch has. Only the plain program needs telling about
// flashes, as the effect programs add them regardless.
void BatchPlayer::chooseShader(const Batcher& batcher, const Batcher::Batch& batch) {
    if (batch.masking == Masking::Write) {
        shaders_.useMask();
    } else if (batch.effect == Batcher::kNoEffect) {
        shaders_.usePlain(batch.flashes);
    } else {
        shaders_.useEffect(batcher.effects()[static_cast<std::size_t>(batch.effect)]);
    }
}

} // namespace engine
