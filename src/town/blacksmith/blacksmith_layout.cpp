/*
 * Builds the blacksmith's window and the list of skill slots that can be upgraded. The window is a
 * scene with four service buttons below it, each passing its click to the blacksmith component.
 * The list is made separately, inside a message box whose size and rows follow the number of
 * slots. A press on one of its rows reports the slot, counted from 0, to the caller's callback.
 */
#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "save/player_state.h"
#include "shell/util/colors.h"
#include "shell/windows/message_box.h"
#include "town/blacksmith/blacksmith_window.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/scene_layout.h"

#include <algorithm>

using namespace kit;

namespace {

constexpr float kServiceHeight = 116;
constexpr float kWindowHeight = 982;
// From one row of the slot list to the next. The box also grows by this much for each slot beyond
// four.
constexpr float kSlotStep = 130;

ButtonW& service(Node& parent, std::string_view name, const Box& box, std::string_view picture, Tone tone,
                 const char* whatKey, const char* howKey) {
    // The keys are captured as plain pointers, so they must outlive the button, as string literals
    // do. They are looked up when the caption is asked for, not here.
    ButtonW& made = button(parent, name, box, tone,
                           [whatKey, howKey] { return L::Button(whatKey) + "\n" + L::Button(howKey); });
    made.buttonTextGTX->style.fontSize = 32;
    icon(made.content(), left(28, 80, 80), picture);
    return made;
}

// A slot's entry: its number, its bonus and the gauge of its level, to the left of its button.
void buildSkillSlotEntry(Node& list, Vec2 buttonPlace, int slot) {
    constexpr float kEntryScale = 0.8f;
    constexpr Color kEntryGrey{0.4919455f, 0.4996376f, 0.5188679f, 1};
    // Read once while building. The gauge and the bonus do not follow later changes, so the list
    // has to be built again after an upgrade.
    const int level = DataVI38W::GetSkillSlotLV(slot);
    // Placed from the button's centre, 420 to its left and 43 above it. With the button at 180
    // this gives -240.
    Image& entry =
        sliced(list, center(buttonPlace.x - 420, buttonPlace.y + 43, 100, 100), "ui/round", kEntryGrey);
    // Scales the children as well: the label's width of 330 takes up 264 in the list.
    entry.node().setScale(kEntryScale);
    icon(entry.node(), fill(22), "icons/ring");
    Image& gauge = icon(entry.node(), acrossTop(14, 9.2f, 14));
    gauge.color = QVRColor::SkillSlotPowerGauge;
    ItemGraphicData::GetSkillSlotPower(gauge, level);

    // The centre at 230 less half the width puts the text's left edge at 65, which is 15 beyond
    // the round picture's edge at 50, before scaling.
    label(entry.node(), center(65 + 165, 60 - 60, 330, 120), kBody.sized(31).unwrapped())
        .setText("<line-height=29><size=92%>" + L::Main("スロット") + engine::toText(slot + 1) +
                 "\n<size=76%>" + L::Main("スロット強化ボーナス") + "\n<size=66%>" +
                 KaziyaMana::slotBonusText(level));
}

} // namespace

LayerUI_Kaziya& buildBlacksmith(Node& layer) {
    const Window frame = window(layer, "Blacksmith", {town_look::kWindowWidth, kWindowHeight});
    auto& smith = frame.attach<LayerUI_Kaziya>();
    frame.close.onClick = [&smith] { smith.Close(); };
    frame.titleIcon("icons/blacksmith");
    smith.LabelGTXW_title = &frame.title;

    Stack rows;
    // The scene is given the same stack as the buttons, and each next call then takes the
    // following strip. The order of these calls is therefore the order of the rows.
    town_look::scene(frame, rows, "town/forge");
    smith.zidoukougekiButtonW = &service(frame.content, "AutoAttack", rows.next(kServiceHeight),
                                         "icons/shadow_sword", Tone::Blue, "自動攻撃", "アップグレード");
    smith.zidoukougekiButtonW->onClick = [&smith] { smith.BUTTON_ZidouKougeki(); };
    smith.aitemslotButtonW = &service(frame.content, "UnlockSlot", rows.next(kServiceHeight), "ui/lock",
                                      Tone::Gold, "アイテムスロット", "解除");
    smith.aitemslotButtonW->onClick = [&smith] { smith.BUTTON_ItemSlot(); };
    smith.skillslotButtonW = &service(frame.content, "SkillSlots", rows.next(kServiceHeight), "icons/ring",
                                      Tone::Blue, "スキルスロット", "アップグレード");
    smith.skillslotButtonW->onClick = [&smith] { smith.BUTTON_SkillSlot(); };
    smith.bukiKyoukaButtonW = &service(frame.content, "Accessories", rows.next(kServiceHeight), "icons/sword",
                                       Tone::Blue, "装備", "アップグレード");
    smith.bukiKyoukaButtonW->onClick = [&smith] { smith.BUTTON_BukiKyouka(); };
    // Left without text here. The component fills it through this pointer.
    smith.LabelGTXW_bukikyouka = &label(frame.content, acrossBottom(-4, 42), kNote.centered());
    return smith;
}

// The most slots that a player can have is eight (three, a ring from each of four shop offers, and the blue
// ring), whose box of 1220 fits the shortest canvas. The rows stand above the box's own centre button, which
// they replace, slot 1 at the top.
Node& buildSkillSlotList(CommonPopWindow& box, int slots, const engine::Callback<void(int)>& pick) {
    // Up to four slots share the smallest box, 700 high. Eight make it 700 + 4 * 130 = 1220.
    constexpr int kSlotsInLeastBox = 4;
    constexpr float kFewSlotsRise = 80;
    const auto extra = static_cast<float>(std::max(slots - kSlotsInLeastBox, 0));
    // Lifts a short list by 80 for each slot short of four, so one slot rises by 240 and three by
    // 80. From four on the rows start at their lowest place.
    const float rise =
        slots <= kSlotsInLeastBox ? kFewSlotsRise * static_cast<float>(kSlotsInLeastBox - slots) : 0;
    box.OP_SetWH(660, 700 + extra * kSlotStep);
    // Its origin is the centre button's centre.
    Node& list = area(*box.windowRTF, "SkillSlotList", bottom(CommonPopWindow::kButtonsY, 0, 0));
    for (int i = 0; i < slots; ++i) {
        // Rows are built from the bottom up, so the highest slot comes first. With three slots,
        // the first row is slot index 2 at height 108, and the last is index 0 at 368.
        const int slot = slots - 1 - i;
        const Vec2 place{180, kSlotStep * static_cast<float>(i) + 28 + rise};
        ButtonW& upgrade =
            button(list, "UpgradeSlot" + engine::toText(slot + 1), center(place.x, place.y, 200, 77));
        upgrade.buttonTextGTX->style.fontSize = 28;
        upgrade.buttonTextGTX->style.wrap = false;
        upgrade.buttonTextGTX->setText(L::Button("アップグレード"));
        // Each button keeps its own copy of the callback and of its slot, so neither depends on
        // the loop or on the caller's object.
        upgrade.onClick = [pick, slot] { pick(slot); };
        buildSkillSlotEntry(list, place, slot);
    }
    return list;
}
