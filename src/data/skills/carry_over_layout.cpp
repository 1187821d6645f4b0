/*
 * Builds the node tree that the carry-over staging animates and hands its pictures over by
 * pointer. The pictures hang under a root of their own that starts switched off, while the chooser
 * sits on the parent and so does not depend on the root being on. The order values stack backdrop,
 * burst and icons from back to front.
 */
#include "data/skills/carry_over.h"
#include "data/skills/carry_over_staging.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "theme/layers.h"

using engine::SpriteRenderer;

namespace {

// Over the map and its header, and under the windows.
constexpr int kOrder = theme::order::kScreenWindows - 10;
// Before the staging doubles them; two then stand side by side.
constexpr engine::Vec2 kIconSize{22, 22};
constexpr engine::Vec2 kAnyScreen{4000, 4000};

// Starts without a sprite: the backdrop gets a white one below, the icons theirs when the staging
// reveals them.
SpriteRenderer& stretched(engine::Node& parent, std::string_view name, engine::Vec2 size, int order) {
    auto& picture = parent.addChild(name).add<SpriteRenderer>(nullptr, order);
    picture.mode = SpriteRenderer::Mode::Sliced;
    picture.size = size;
    return picture;
}

} // namespace

GameStartSkillBunusMana& buildSkillCarryOver(engine::Node& parent) {
    engine::Node& root = parent.addChild("SkillCarryOver");
    // PlayBunus switches the root on, and End switches it off after the fade.
    root.setActive(false);
    auto& staging = root.add<GameStartBunusEffect_SkillBunus>();

    staging.backSR = &stretched(root, "Backdrop", kAnyScreen, kOrder);
    staging.backSR->sprite = engine::whiteSprite();
    staging.backSR->color = engine::kBlack;
    staging.effectTF = &root.addChild("Burst");
    staging.effectTF->add<SpriteRenderer>(engine::sprite("map/carry_over_burst"), kOrder + 1);
    staging.ico1SR = &stretched(root, "FirstSkill", kIconSize, kOrder + 2);
    staging.ico2SR = &stretched(root, "SecondSkill", kIconSize, kOrder + 2);
    return parent.add<GameStartSkillBunusMana>(staging);
}
