/*
 * Plays a two-second shuffle that ends on a result known from the start. Open lays out the skills
 * given up and resets the clocks. Then onFrame swaps random skills into the result cell while
 * shrinking it, until the phases run out and reveal restores the cell with the real result, which
 * brightens from black.
 */
#include "hero/skills/roulette_window.h"

#include "data/items/item_catalog.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hero/skills/chooser_cell.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace {

namespace tween = engine::tween;

// The flicker quickens, and the cell shrinks ever faster, until the last phase ends.
struct Phase {
    // Counted from the opening, not from the phase before.
    float until;
    float flickerSeconds;
    float shrinkPerSecond;
};
constexpr std::array<Phase, 3> kPhases{{{1, 0.1f, 0.2f}, {1.5f, 0.06f, 0.3f}, {2, 0.03f, 0.5f}}};

constexpr float kBrightenSeconds = 1.1f;
constexpr float kSourceStep = 160;

} // namespace

void SkillRandWindow::Open(const ItemOne* changeSkill, const ItemOne* result) {
    Open(std::span(&changeSkill, 1), result);
}

void SkillRandWindow::Open(std::span<const ItemOne* const> changeSkill, const ItemOne* result) {
    // Skills beyond the number of source cells are not shown.
    const std::size_t shown = std::min(changeSkill.size(), sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i]->SetItem(i < shown ? changeSkill[i] : nullptr);
        // Centres the cells in use: two stand at -80 and 80, three at -160, 0 and 160. The unused
        // ones are hidden by the null item.
        const float fromMiddle = static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2;
        sources[i]->node().setPosition({kSourceStep * fromMiddle, 0});
    }

    kakuteiSkill = result;
    revealed_ = false;
    sinceOpen_ = sinceFlicker_ = 0;
    // Brightening left over from an earlier opening would otherwise go on changing the icon's
    // colour.
    tween::kill(*this);
    item2->SetItem(result);
    item2->node().setScale(1);
    item2->icoimage->color = engine::kWhite;
    OpenBase([this] { BUTTON_Close(); });
}

void SkillRandWindow::onFrame() {
    if (revealed_) return;
    const float dt = engine::deltaTime();
    sinceOpen_ += dt;
    sinceFlicker_ += dt;
    // Finds the first phase not yet over: 1.2 seconds falls in the second.
    const auto phase =
        std::ranges::find_if(kPhases, [this](const Phase& p) { return sinceOpen_ <= p.until; });
    if (phase == kPhases.end()) return reveal();

    if (sinceFlicker_ >= phase->flickerSeconds) {
        sinceFlicker_ = 0;
        RR();
    }
    engine::Node& cell = item2->node();
    cell.setScale(std::max(0.0f, cell.scale().x - phase->shrinkPerSecond * dt));
}

void SkillRandWindow::RR() {
    const ItemOne* drawn = ItemDataMana::GetRandSkill(kakuteiSkill->BLV);
    // A draw that fails or has another rarity is skipped, and the cell keeps what it shows until
    // the next flicker.
    if (drawn && drawn->BLV == kakuteiSkill->BLV) item2->SetItem(drawn);
}

void SkillRandWindow::reveal() {
    revealed_ = true;
    item2->node().setScale(1);
    item2->SetItem(kakuteiSkill);
    const auto brighten = [this](float share) { item2->icoimage->color = engine::Color::grey(share); };
    // Black at once, without waiting for the tween's first step.
    brighten(0);
    tween::progress(*this, kBrightenSeconds, brighten).ease(engine::Ease::InOutSine);
}

void SkillRandWindow::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}
