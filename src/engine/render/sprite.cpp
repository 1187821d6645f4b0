#include "engine/render/sprite.h"

#include "engine/core/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/gl/texture_store.h"

namespace engine {
namespace {

constexpr std::string_view kArtFolder = "art/";
constexpr float kStandInSize = 48;

Atlas& atlasOf(std::string_view folder) {
    // Entries of a std::map do not move, so references handed out earlier stay valid as folders
    // are added. The transparent std::less<> lets find() take a view without building a string.
    static std::map<std::string, Atlas, std::less<>> atlases;
    if (const auto known = atlases.find(folder); known != atlases.end()) return known->second;
    return atlases.try_emplace(std::string(folder), std::string(kArtFolder).append(folder)).first->second;
}

struct Address {
    Atlas& atlas;
    std::string_view name;
};

// "ui/icons/star" gives the folder "ui/icons" and the name "star"; a plain "star" gives the folder
// "". The name is a view into the argument and must not outlive it.
Address locate(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos) return {atlasOf(""), name};
    return {atlasOf(name.substr(0, slash)), name.substr(slash + 1)};
}

// A magenta and black check.
const Sprite* const& standInFor(std::string_view name) {
    static const Texture texture(
        Picture{2, 2, {255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255}});
    static const Sprite sprite{.texture = &texture, .size = Vec2(kStandInSize)};
    // Static and returned by reference, because spriteFrames() makes a span over this very
    // pointer.
    static const Sprite* const address = &sprite;
    assets::reportMissing(std::string(kArtFolder).append(name));
    return address;
}

} // namespace

const Sprite* sprite(std::string_view name) {
    const Address address = locate(name);
    const Sprite* found = address.atlas.find(address.name);
    return found ? found : standInFor(name);
}

// Asks the atlas directly, so a missing picture is not reported.
bool hasSprite(std::string_view name) {
    const Address address = locate(name);
    return address.atlas.find(address.name) != nullptr;
}

std::span<const Sprite* const> spriteFrames(std::string_view name) {
    const Address address = locate(name);
    const auto frames = address.atlas.frames(address.name);
    return frames.empty() ? std::span(&standInFor(name), 1) : frames;
}

const Sprite* whiteSprite() {
    static const Texture texture(Picture{1, 1, {255, 255, 255, 255}});
    static const Sprite sprite{.texture = &texture};
    return &sprite;
}

void preloadSprites(std::string_view folder) {
    if (!TextureStore::inst) return;
    for (const auto& [index, page] : atlasOf(folder).pages())
        TextureStore::inst->bind(page);
}

void keepSprites(std::string_view folder) {
    if (!TextureStore::inst) return;
    for (const auto& [index, page] : atlasOf(folder).pages())
        TextureStore::inst->keep(page);
}

} // namespace engine
