/*
 * Fills two item blocks, sizes the window to them and keeps an arrow bobbing in between while it
 * is open. Both opening methods run Init and then present, which sets the title, measures the
 * blocks and starts the arrow. The order matters, since the heights come from what the blocks
 * show.
 */
#include "hero/items/compare_window.h"

#include "data/items/item_info.h"
#include "engine/tween/tween.h"
#include "hero/items/item_block.h"
#include "hero/skills/slot_cell.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"
#include "theme/box.h"

#include <algorithm>

namespace {

namespace tween = engine::tween;

constexpr float kOpenSpeed = 0.75f;
// Above the first block, between the two, and below the second.
constexpr float kUntitledTop = 30;
constexpr float kTitledTop = 120;
constexpr float kArrowRoom = 92;
constexpr float kButtonRoom = 164;
// Two of these still fit the screen.
constexpr float kTallestBlock = 520;

// One round takes 0.175 + 2 * 0.25 = 0.675 seconds.
constexpr float kArrowRestSeconds = 0.175f;
constexpr float kArrowSwingSeconds = 0.25f;
constexpr float kArrowDip = -12;

} // namespace

void ItemHikakuPopWindow::Init(const ItemOne* item, const ItemOne* parentItem, const engine::Action& ok) {
    resetButton(true);
    showItem(*itemInfoInWindow1, parentItem);
    showItem(*itemInfoInWindow2, item);
    okFunc = ok;
}

void ItemHikakuPopWindow::Open_ItemChange(const ItemOne* item, const ItemOne* parentItem,
                                          const engine::Action& ok, bool isButtonDisabled,
                                          const engine::Action& refusal) {
    Init(item, parentItem, ok);
    // Has to follow Init, whose resetButton would otherwise undo the refusal.
    if (isButtonDisabled) refuse(refusal);
    present({});
}

void ItemHikakuPopWindow::Open_SkillChange(const ItemOne* item, const ItemOne* parentItem, int slot,
                                           const engine::Action& ok) {
    Init(item, parentItem, ok);
    present(slotTitle(slot));
}

void ItemHikakuPopWindow::present(std::string_view title) {
    titleText->setText(title);
    headerBand->setActive(!title.empty());
    fitBlocks(title.empty() ? kUntitledTop : kTitledTop);
    AnimeYazirusi();
    popOpen(kOpenSpeed);
}

// Without a title, blocks that want 300 and 700 give 30 + 300 + 92 + 520 + 164 = 1106: the second
// is cut to kTallestBlock, and rows.y carries the running sum.
void ItemHikakuPopWindow::fitBlocks(float top) const {
    theme::Stack rows{.y = top, .gap = 0, .margin = theme::kMargin};
    const auto place = [&rows](ItemInfoInWindow& block) {
        rows.next(std::min(preferredHeight(block), kTallestBlock)).applyTo(block.node());
    };
    place(*itemInfoInWindow1);
    rows.next(kArrowRoom).applyTo(*yazirusiRTF->parent());
    place(*itemInfoInWindow2);
    TransformExtension::SetH(*windowRTF, rows.y + kButtonRoom);
}

void ItemHikakuPopWindow::AnimeYazirusi() {
    engine::Node& arrow = *yazirusiRTF;
    // A sequence may still run when the window is opened again; ending it and putting the arrow
    // back at its origin keeps two from moving it at once.
    tween::kill(arrow);
    arrow.setPosition({0, 0});
    tween::sequence(arrow)
        .appendWait(kArrowRestSeconds)
        .append(tween::moveY(arrow, kArrowDip, kArrowSwingSeconds).ease(engine::Ease::InOutSine))
        .append(tween::moveY(arrow, 0, kArrowSwingSeconds).ease(engine::Ease::InOutSine))
        .onComplete([this] { AnimeYazirusi(); });
}

// Each finished round starts the next, so without this the arrow would go on moving in a closed
// window.
void ItemHikakuPopWindow::onDisable() {
    tween::kill(*yazirusiRTF);
}
