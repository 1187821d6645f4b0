/*
 * Plays the reveal of the carried-over skills on pictures that the layout has supplied. PlayBunus
 * locks the map, darkens it, grows the burst and the icons, and opens the window after a delay;
 * End fades the backdrop and switches the node off.
 */
#include "data/skills/carry_over_staging.h"

#include "data/items/item.h"
#include "data/skills/skill_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "hero/carry_over/carry_over_window.h"
#include "map/map_facade.h"
#include "shell/windows/pop_windows.h"

namespace tween = engine::tween;
using engine::Ease;

namespace {

constexpr float kIconDelay = 2;
constexpr float kIconOffset = 23;
constexpr float kWindowDelay = 3.7f;

void revealIcon(engine::SpriteRenderer& icon, const ItemOne* skill, float x) {
    // Made invisible first, so that without a skill the icon stays hidden.
    icon.color.a = 0;
    icon.node().setPosition({x, icon.node().position().y});
    if (!skill) return;
    icon.sprite = skill->sp();
    icon.node().setScale(0);
    tween::scale(icon.node(), 2, 2.5f).ease(Ease::OutQuad).delay(kIconDelay);
    tween::fade(icon, 1, 1.5f).delay(kIconDelay);
}

} // namespace

void GameStartBunusEffect_SkillBunus::PlayBunus(std::span<const int> ids) {
    if (ids.empty()) return;
    std::array<const ItemOne*, 3> skills{};
    for (std::size_t i = 0; i < std::min(ids.size(), skills.size()); ++i) {
        const SkillDataOne* skill = SkillDataMana::GetSkillDataOne(ids[i]);
        // An unknown id among the first three calls the staging off before the map is locked.
        if (!skill) return;
        skills[i] = skill->item;
    }

    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    node().setActive(true);

    backSR->color.a = 0;
    tween::fade(*backSR, 0.15f, 2).ease(Ease::OutQuad);
    // A single icon stands in the middle; two move 23 to either side.
    const float offset = skills[1] ? kIconOffset : 0;
    revealIcon(*ico1SR, skills[0], -offset);
    revealIcon(*ico2SR, skills[1], offset);
    effectTF->setScale(0);
    tween::scale(*effectTF, 300, 5.8f).ease(Ease::OutQuad);

    // The array is captured by value because the callback runs long after this function has
    // returned.
    tween::after(*this, kWindowDelay, [skills] {
        PopWindowMediator::GetStartSkillBunusWindow().Open(skills[0], skills[1], skills[2]);
    }).realTime();
}

void GameStartBunusEffect_SkillBunus::End() {
    // Stops tweens that may still be running, so that the old fade does not work against the new
    // one.
    tween::kill(*effectTF);
    tween::kill(*backSR);
    tween::fade(*backSR, 0, 0.3f).onComplete([this] { node().setActive(false); });
}
