// The one window that shows an item, a skill or a ring in detail. PopWindowMediator::GetItemWindowClass
// gives it. In every opening `speedX` multiplies the time that the window takes to pop open.
#pragma once

#include "data/items/item_graphics.h"
#include "hero/items/confirm_window.h"

#include <string_view>

class ItemZukanSyousaiWindow_OverlapItemPopWindow;
class SkillSlotWindow_OverlapItemPopWindow;
class SlotSyousai_OverlapItemPopWindow;

class ItemPopWindow : public ItemConfirmWindow {
public:
    using Action = engine::Action;
    using SlotRingType = ItemGraphicData::SlotRingType;

    static constexpr float kWidth = 680;
    static constexpr float kHeight = 540;
    static constexpr float kHeightWithButton = 620;

    // Only shows the item. A null item leaves the block as it was.
    void Open(const ItemOne* item, std::string_view titleStr, float speedX = 1, float rectH = kHeight);
    // With a button. Confirming runs `ok`; the cross and the back key run `close`.
    void Open(const ItemOne* item, const Action& ok, const Action& close, std::string_view titleStr,
              std::string_view buttonStr, float speedX, float rectW, float rectH);
    // Announces a skill ring.
    void Open_SkillSlotItem(const Action& close, SlotRingType type, float speedX = 1);
    // Asks whether to equip (soubi). A disabled button runs `refusal` and leaves the window open.
    void Open_Soubi(const ItemOne* item, const Action& ok, bool isButtonDisabled, const Action& refusal);
    // Asks whether to buy. The button shows the price, and is refused when the wallet cannot pay it.
    void Open_Buy(const ItemOne* item, SlotRingType slotRing, double costAfterSale, const Action& ok,
                  const Action& refusal);

    // The overlays that adapt it to the collection book, an equipment slot and a skill slot.
    // Every opening resets all three.
    ItemZukanSyousaiWindow_OverlapItemPopWindow* _ItemZukanSyousaiWindow_OverlapItemPopWindow = nullptr;
    SlotSyousai_OverlapItemPopWindow* _SlotSyousai_OverlapItemPopWindow = nullptr;
    SkillSlotWindow_OverlapItemPopWindow* _SkillSlotWindow_OverlapItemPopWindow = nullptr;

    ItemInfoInWindow* itemInfoInWindow = nullptr;

private:
    void Init(bool button1enable, float rectW, float rectH);
    void SetItemStr(const ItemOne* item);
    void showRing(SlotRingType type);
    void present(std::string_view title, float speedX);
};

ItemPopWindow& buildItemWindow(engine::Node& layer);
