// Hands a batcher's triangles to GL, one draw call for each batch.
#pragma once

#include "engine/render/gl/shaders.h"

namespace engine {

class TextureStore;

class BatchPlayer {
public:
    explicit BatchPlayer(TextureStore& textures);
    BatchPlayer(const BatchPlayer&) = delete;
    BatchPlayer& operator=(const BatchPlayer&) = delete;
    ~BatchPlayer();

    // Draws into the bound frame of that size, and returns the number of draw calls.
    int play(const Batcher& batcher, Vec2 frameSize);
    // Draws nothing with each effect that the game uses, since GL compiles a shader for good only when it is
    // first drawn with, which would stall a battle. A frame must be bound.
    void rehearse();

private:
    void chooseShader(const Batcher& batcher, const Batcher::Batch& batch);

    TextureStore& textures_;
    Shaders shaders_;
    unsigned layout_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
};

} // namespace engine
