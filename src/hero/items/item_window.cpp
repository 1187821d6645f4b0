/*
 * Turns each kind of opening into the same sequence: Init resets the window, the item or ring
 * fills the block, the actions are stored, and present sets the title and pops the window open.
 * Open_Buy goes through Open_Soubi and then puts the price on the button. Init undoes whatever an
 * earlier opening or overlay changed, so anything specific to one opening has to be set after it.
 */
#include "hero/items/item_window.h"

#include "data/items/item_info.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "hero/items/item_block.h"
#include "hero/items/slot_overlays.h"
#include "save/player_state.h"
#include "shell/util/colors.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "town/collection/item_levels.h"

#include <algorithm>
#include <array>

using ItemGraphicData::SlotRingType;

namespace {

// From the window's bottom edge to the item block.
constexpr float kBlockBottom = 36;
// Lifting the block from 36 to 152 costs it 116, of which the taller kHeightWithButton gives back
// 80.
constexpr float kBlockBottomOverButton = 152;

// Brighter than other refused captions, so that the red price stays easy to read.
constexpr float kUnpayablePriceAlpha = 0.9f;

struct RingText {
    SlotRingType type;
    const char* name;
    const char* remark; // on what a defeat does to it
    const char* japaneseSize;
    const char* otherSize;
};

constexpr std::array<RingText, 3> kRings{{
    {SlotRingType::通常リング, "スキルリング", "死んでも無くなりません", "<size=98%>", ""},
    {SlotRingType::壊れかけリング, "壊れかけのスキルリング", "死ぬとこのアイテムは破壊されます", "<size=96%>",
     "<size=96%>"},
    {SlotRingType::リングEX, "青いスキルリング", nullptr, "<size=97%>", ""},
}};

// Japanese text gains a first line that names the ring, and the size tag leads in either case. The
// broken ring gives three lines in Japanese and two elsewhere; the blue one, having no remark,
// gives two and one.
std::string describe(const RingText& ring) {
    std::string text = ring.otherSize;
    if (L::EqualContry(L::E::JA))
        text = ring.japaneseSize + L::Main("リング用[0]を獲得しま", L::Item(ring.name)) + '\n';
    text += L::Main("スキルスロットを追加します");
    return ring.remark ? text + '\n' + L::Main(ring.remark) : text;
}

} // namespace

// The overlays open this window first and change it afterwards, because the three calls below
// would switch their parts off again.
void ItemPopWindow::Init(bool button1enable, float rectW, float rectH) {
    _ItemZukanSyousaiWindow_OverlapItemPopWindow->Disabled();
    _SlotSyousai_OverlapItemPopWindow->Disabled();
    _SkillSlotWindow_OverlapItemPopWindow->Disabled();
    TransformExtension::SetWH(*windowRTF, rectW, rectH);
    resetButton(button1enable);

    engine::Node& block = itemInfoInWindow->node();
    // Only the bottom edge moves; the left, right and top edges are written back as they are.
    block.setOffsets({block.offsetMin().x, button1enable ? kBlockBottomOverButton : kBlockBottom},
                     block.offsetMax());
}

void ItemPopWindow::SetItemStr(const ItemOne* item) {
    showItem(*itemInfoInWindow, item);
}

void ItemPopWindow::present(std::string_view title, float speedX) {
    titleText->setText(title);
    popOpen(speedX);
}

void ItemPopWindow::Open(const ItemOne* item, std::string_view titleStr, float speedX, float rectH) {
    Init(false, kWidth, rectH);
    SetItemStr(item);
    present(titleStr, speedX);
}

void ItemPopWindow::Open(const ItemOne* item, const Action& ok, const Action& close,
                         std::string_view titleStr, std::string_view buttonStr, float speedX, float rectW,
                         float rectH) {
    // Has to precede the actions and the caption, since resetButton clears the first and writes
    // its own "OK" over the second.
    Init(true, rectW, rectH);
    SetItemStr(item);
    okFunc = ok;
    closeFunc = close;
    button1->buttonTextGTX->setText(buttonStr);
    present(titleStr, speedX);
}

void ItemPopWindow::Open_SkillSlotItem(const Action& close, SlotRingType type, float speedX) {
    Init(false, kWidth, kHeight);
    closeFunc = close;
    showRing(type);
    present(L::Main("スロット増加"), speedX);
}

void ItemPopWindow::showRing(SlotRingType type) {
    const auto ring = std::ranges::find(kRings, type, &RingText::type);
    // A type without a row in the table, such as None, leaves the block unchanged, and the window
    // still opens.
    if (ring == kRings.end()) return;
    itemInfoInWindow->SetIcoItemOnly(ItemGraphicData::slotRingSprite(type));
    itemInfoInWindow->SetName(L::Item(ring->name));
    itemInfoInWindow->setumeiText->setText(describe(*ring));
}

void ItemPopWindow::Open_Soubi(const ItemOne* item, const Action& ok, bool isButtonDisabled,
                               const Action& refusal) {
    Init(true, kWidth, kHeightWithButton);
    SetItemStr(item);
    okFunc = ok;
    // Follows the assignment of `okFunc` because refuse drops it; in the other order a refused
    // button would still hold `ok`.
    if (isButtonDisabled) refuse(refusal);
    present({}, 1);
}

void ItemPopWindow::Open_Buy(const ItemOne* item, SlotRingType slotRing, double costAfterSale,
                             const Action& ok, const Action& refusal) {
    const bool affordable = DataVI38W::IsCoin(costAfterSale);
    // Runs before the caption is touched, because it resets the button and, when the price is too
    // high, refuses it.
    Open_Soubi(item, ok, !affordable, refusal);

    GlyphTextCvsW& caption = *button1->buttonTextGTX;
    const std::string price = L::IcoCoin(0) + "<cspace=4>" + engine::toText(costAfterSale);
    caption.setText(affordable ? price : QVRColor::NoNum(price));
    // Applies only when there is a refusal to run, so a button that takes no touches keeps the
    // alpha it was given.
    if (!affordable && refusal) caption.color.a = kUnpayablePriceAlpha;
    // Replaces the name that showItem has just written, so it cannot move above Open_Soubi.
    if (item && slotRing != SlotRingType::None) itemInfoInWindow->SetName(*item);
}
