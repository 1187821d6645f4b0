/*
 * Builds the hero as three sibling nodes under one root, each with its own clips and renderer. The
 * clips are filled in first, because the renderer starts with the first standing frame.
 */
#include "engine/scene/node.h"
#include "shell/widgets/hero_part.h"

#include <string>

namespace {

constexpr float kRestingFrameSeconds = 0.14f;
constexpr float kMovingFrameSeconds = 0.07f;

MyPartAnime::Anime clip(const std::string& picture, float frameSeconds) {
    MyPartAnime::Anime anime;
    anime.on = true;
    anime.animeTimeMax = frameSeconds;
    // A single picture becomes a clip of one frame, which UPD leaves still; otherwise the name
    // stands for a series of frames.
    if (engine::hasSprite(picture)) {
        anime.sp = {engine::sprite(picture)};
    } else {
        const auto frames = engine::spriteFrames(picture);
        anime.sp.assign(frames.begin(), frames.end());
    }
    return anime;
}

MyPartAnime& buildPart(engine::Node& root, std::string_view name, const std::string& pictures, int order) {
    engine::Node& node = root.addChild(name);
    auto& part = node.add<MyPartAnime>();
    part.defaultAnime = clip(pictures + "_idle", kRestingFrameSeconds);
    part.jump = clip(pictures + "_jump", kMovingFrameSeconds);
    part.atk = clip(pictures + "_attack", kMovingFrameSeconds);
    // The standing clip must have at least one frame, as front() on an empty vector is undefined.
    part.sr = &node.add<engine::SpriteRenderer>(part.defaultAnime.sp.front(), order);
    return part;
}

} // namespace

HeroPicture buildHeroPicture(engine::Node& parent, int order) {
    engine::Node& root = parent.addChild("HeroPicture");
    // The parts are told apart by these names at their first use, which is when the save can be read.
    MyPartAnime& cloak = buildPart(root, "マント", "hero/cloak", order);
    MyPartAnime& body = buildPart(root, "身体", "hero/body", order + 1);
    MyPartAnime& head = buildPart(root, "頭", "hero/head", order + 2);
    // This follows the order of HeroPicture's members, not the order of drawing.
    return {root, body, head, cloak};
}
