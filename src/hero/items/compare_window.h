// The window that compares (hikaku) what a slot holds with what would replace it.
// PopWindowMediator::GetItemHikakuWindowClass gives it.
#pragma once

#include "hero/items/confirm_window.h"

#include <string_view>

class ItemHikakuPopWindow : public ItemConfirmWindow {
public:
    // `item` is the candidate and `parentItem` what is worn. A disabled button runs `refusal` and leaves the
    // window open.
    void Open_ItemChange(const ItemOne* item, const ItemOne* parentItem, const engine::Action& ok,
                         bool isButtonDisabled, const engine::Action& refusal);
    // The same for the skill in a slot, counted from 0.
    void Open_SkillChange(const ItemOne* item, const ItemOne* parentItem, int slot, const engine::Action& ok);

    void onDisable() override;

    // What is worn, and the candidate.
    ItemInfoInWindow* itemInfoInWindow1 = nullptr;
    ItemInfoInWindow* itemInfoInWindow2 = nullptr;
    // The arrow (yazirusi) between them, which rests at its parent's origin.
    engine::Node* yazirusiRTF = nullptr;
    // The band behind the title, hidden when there is none.
    engine::Node* headerBand = nullptr;

private:
    void Init(const ItemOne* item, const ItemOne* parentItem, const engine::Action& ok);
    void present(std::string_view title);
    // Makes each block as high as its effect needs, and the window as high as both.
    void fitBlocks(float top) const;
    void AnimeYazirusi();
};

ItemHikakuPopWindow& buildCompareWindow(engine::Node& layer);
