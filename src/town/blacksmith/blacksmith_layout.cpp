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
    const Window frame = window(layer, "Blacksmith", {town_look::kWindowWidth, 850});
    auto& smith = frame.attach<LayerUI_Kaziya>();
    frame.close.onClick = [&smith] { smith.Close(); };
    frame.titleIcon("icons/blacksmith");
    smith.LabelGTXW_title = &frame.title;

    Stack rows;
    town_look::scene(frame, rows, "town/forge");
    service(frame.content, "UnlockSlot", rows.next(kServiceHeight), "ui/lock", Tone::Gold, "アイテムスロット",
            "解除")
        .onClick = [&smith] { smith.BUTTON_ItemSlot(); };
    service(frame.content, "SkillSlots", rows.next(kServiceHeight), "icons/ring", Tone::Blue,
            "スキルスロット", "アップグレード")
        .onClick = [&smith] { smith.BUTTON_SkillSlot(); };
    smith.bukiKyoukaButtonW = &service(frame.content, "Accessories", rows.next(kServiceHeight), "icons/sword",
                                       Tone::Blue, "装備", "アップグレード");
    smith.bukiKyoukaButtonW->onClick = [&smith] { smith.BUTTON_BukiKyouka(); };
    smith.LabelGTXW_bukikyouka = &label(frame.content, acrossBottom(-4, 42), kNote.centered());
    return smith;
}

Node& buildSkillSlotList(CommonPopWindow& box, int slots, const engine::Callback<void(int)>& pick) {
    constexpr int kSlotsInLeastBox = 4;
    constexpr int kSlotsOnScreen = 10;
    const int rowsHigh = std::clamp(slots, kSlotsInLeastBox, kSlotsOnScreen);
    box.OP_SetWH(660, 700 + static_cast<float>(rowsHigh - kSlotsInLeastBox) * kSlotStep);
    const float step =
        kSlotStep * static_cast<float>(rowsHigh) / static_cast<float>(std::max(slots, rowsHigh));
    Node& list = area(*box.windowRTF, "SkillSlotList", fill(30, kHeaderHeight + 36, 30, kMargin));
    Stack rows{.gap = 12};
    for (int slot = 0; slot < slots; ++slot)
        buildSkillSlotRow(list, rows.next(step - rows.gap), slot).onClick = [pick, slot] { pick(slot); };
    return list;
}
