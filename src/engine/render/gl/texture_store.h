// GL's copies of the textures. It exists only while there is a renderer.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

class TextureStore {
public:
    static inline TextureStore* inst = nullptr;

    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // Makes it GL's current texture, loading or refreshing it first.
    void bind(const Texture& texture);
    // Binds it, and never gives it back to make room for others.
    void keep(const Texture& texture);
    // Binds a new texture in the form that atlas pages have, with no pixels.
    void bindAsPage(const Texture& blank);
    void release(const Texture& texture);
    // Replaces it with the framebuffer that GL reads from now.
    void copyFramebuffer(Texture& texture, int width, int height);
    void endFrame() { ++frame_; }

    int count() const { return static_cast<int>(held_.size()); }

private:
    // Gives back the asset pages longest unused, until this one fits in the budget.
    void makeRoomFor(const Texture& page);
    void create(const Texture& texture);
    static void uploadAsset(const Texture& texture);
    static void uploadPixels(const Texture& texture);
    static void uploadStaleRows(const Texture& texture);

    std::vector<const Texture*> held_;
    std::int64_t frame_ = 0;
};

} // namespace engine
