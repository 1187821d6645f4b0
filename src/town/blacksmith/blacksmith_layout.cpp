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
constexpr float kSlotStep = 130;

ButtonW& service(Node& parent, std::string_view name, const Box& box, std::string_view picture, Tone tone,
                 const char* whatKey, const char* howKey) {
    ButtonW& made = button(parent, name, box, tone,
                           [whatKey, howKey] { return L::Button(whatKey) + "\n" + L::Button(howKey); });
    made.buttonTextGTX->style.fontSize = 32;
    icon(made.content(), left(28, 80, 80), picture);
    return made;
}

ButtonW& buildSkillSlotRow(Node& list, const Box& box, int slot) {
    const int level = DataVI38W::GetSkillSlotLV(slot);
    Node& row = strip(list, box).node();
    Node& tile = socket(row, left(12, 88, 88), kMuted).node();
    icon(tile, bottom(8, 54, 54), "icons/ring");
    Image& gauge = icon(tile, top(7, 72, 18));
    gauge.color = QVRColor::SkillSlotPowerGauge;
    ItemGraphicData::GetSkillSlotPower(gauge, level);

    label(row, fill(112, 4, 218, 4), kBody.sized(31).unwrapped())
        .setText("<line-height=29><size=92%>" + L::Main("スロット") + engine::toText(slot + 1) +
                 "\n<size=76%>" + L::Main("スロット強化ボーナス") + "\n<size=66%>" +
                 KaziyaMana::slotBonusText(level));
    ButtonW& upgrade = button(row, "UpgradeSlot" + engine::toText(slot + 1), right(12, 200, 77));
    upgrade.buttonTextGTX->style.fontSize = 28;
    upgrade.buttonTextGTX->style.wrap = false;
    upgrade.buttonTextGTX->setText(L::Button("アップグレード"));
    return upgrade;
}

} // namespace

LayerUI_Kaziya& buildBlacksmith(Node& layer) {
    const Window frame = window(layer, "Blacksmith", {town_look::kWindowWidth, kWindowHeight});
    auto& smith = frame.attach<LayerUI_Kaziya>();
    frame.close.onClick = [&smith] { smith.Close(); };
    frame.titleIcon("icons/blacksmith");
    smith.LabelGTXW_title = &frame.title;

    Stack rows;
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
    smith.LabelGTXW_bukikyouka = &label(frame.content, acrossBottom(-4, 42), kNote.centered());
    return smith;
}

// The most slots that a player can have is eight (three, a ring from each of four shop offers, and the blue
// ring), whose box of 1220 fits the shortest canvas.
Node& buildSkillSlotList(CommonPopWindow& box, int slots, const engine::Callback<void(int)>& pick) {
    constexpr int kSlotsInLeastBox = 4;
    // Fewer rows than the box has room for stand lower, nearer its middle.
    constexpr float kLowering = kSlotStep - 80;
    const auto missing = static_cast<float>(std::max(kSlotsInLeastBox - slots, 0));
    const auto extra = static_cast<float>(std::max(slots - kSlotsInLeastBox, 0));
    box.OP_SetWH(660, 700 + extra * kSlotStep);
    Node& list = area(*box.windowRTF, "SkillSlotList", fill(30, kHeaderHeight + 36, 30, kMargin));
    Stack rows{.y = missing * kLowering, .gap = 12};
    for (int slot = 0; slot < slots; ++slot)
        buildSkillSlotRow(list, rows.next(kSlotStep - rows.gap), slot).onClick = [pick, slot] { pick(slot); };
    return list;
}
