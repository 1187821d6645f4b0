/*
 * Drops slimes one by one into a heap of six narrowing rows. The share of kCapacity already lying
 * there decides the row; drop then draws a place, a colour and a size, and lets the slime fall
 * while it fades in. After clear, the next drop starts a new heap at the bottom.
 */
#include "battle/results/slime_heap.h"

#include "battle/enemies/spawning/slime_recipe.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "theme/pieces.h"

#include <array>
#include <iterator>

using engine::Ease;

namespace {

namespace tween = engine::tween;

struct Row {
    float upTo; // the share of the heap's capacity at which it is full
    // Narrows the places of a row: at 0.04 the two ends lie only about 9 to either side of the
    // middle.
    float spread;
    float size;
};
// The limits must rise and end at 1. The first row takes the slimes dropped at sizes 0 to 42, as
// 43 / 133 = 0.323 is past 0.32. To stay within the table, drop needs a heap of no more than
// kCapacity slimes.
constexpr std::array<Row, 6> kRows{{{0.32f, 1, 1},
                                    {0.5f, 0.76f, 1},
                                    {0.68f, 0.57f, 1},
                                    {0.8f, 0.39f, 1},
                                    {0.91f, 0.18f, 1},
                                    {1, 0.04f, 0.8f}}};
constexpr float kRowHeight = 70;

// The first two of a row mark its ends, and the others fall anywhere between.
constexpr float kRowEnd = 227.95f;
constexpr float kScatter = 235;

constexpr float kSlimeWidth = 112;
constexpr float kSlimeHeight = 93;
constexpr float kFallHeight = 60;
constexpr float kFallSeconds = 0.6f;

// The first colour, that of the weakest slimes, is commoner, and more so low in the heap.
engine::Color drawColor(const engine::OrderedSet<int>& colorTypes, float share) {
    engine::Random& random = engine::cosmeticRandom();
    // An empty set has to be caught first, since the draw below would find nothing in it.
    // Otherwise the plain colour is forced with a chance of 0.2, or 0.2 + 0.8 x 0.3 = 0.44 in the
    // lower half.
    const bool plain =
        colorTypes.empty() || random.value() < 0.2f || (share <= 0.5f && random.value() < 0.3f);
    const int type =
        plain ? 0 : *std::next(colorTypes.begin(), random.range(0, static_cast<int>(colorTypes.size())));
    return slimeRecipe::tintOf(type);
}

} // namespace

void SlimeHeap::drop(const engine::OrderedSet<int>& colorTypes) {
    const float share = static_cast<float>(size()) / kCapacity;
    // A single step is enough: one slime adds less than 0.01 to the share, and the narrowest row
    // spans 0.09.
    if (share > kRows[row_].upTo) {
        ++row_;
        placedInRow_ = 0;
    }
    engine::Random& random = engine::cosmeticRandom();
    const int place = placedInRow_++;
    const float x = place == 0 ? -kRowEnd : place == 1 ? kRowEnd : random.range(-kScatter, kScatter);
    const float restY = kRowHeight * static_cast<float>(row_);

    const theme::Box box =
        theme::center(x * kRows[row_].spread, restY + kFallHeight, kSlimeWidth, kSlimeHeight);
    engine::Image& slime = theme::icon(node(), box, "enemies/arena_slime_0");
    // Starts unseen and is solid after 0.2 to 0.4 s, before the fall of 0.6 s ends.
    slime.color = drawColor(colorTypes, share).withAlpha(0);
    slime.node().setScale(kRows[row_].size * random.range(1.1f, 1.3f));
    slime.node().setSiblingIndex(0);
    tween::fade(slime, 1, random.range(0.2f, 0.4f)).ease(Ease::OutSine);
    tween::moveY(slime.node(), restY, kFallSeconds).ease(Ease::InSine);
    slimes_.push_back(&slime.node());
}

void SlimeHeap::clear() {
    for (engine::Node* slime : slimes_)
        slime->destroy();
    slimes_.clear();
    row_ = 0;
    placedInRow_ = 0;
}
