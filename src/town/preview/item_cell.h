// The picture cell of the stage windows and the records: a treasure box with its chance, an item, or a skill.
// A cell keeps whatever the last call set. Each window builds only the parts that its own calls use.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Image;
struct Sprite;
} // namespace engine
class GlyphTextCvsW;
class ItemKakuteiBoxCostSkillWindow;

class MapKakuninItemSlot : public engine::Component {
public:
    using Sprite = engine::Sprite;

    engine::Image* backImage = nullptr;
    engine::Image* icoImage = nullptr;
    // The rest may be absent.
    engine::Image* icoImage_itemKakuteiWaku = nullptr; // the halo of a box that is sure to hold an item
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* kakurituText = nullptr; // the chance
    GlyphTextCvsW* tboxText = nullptr;     // the best rarity
    engine::Image* checkImage = nullptr;

    void OFF();
    bool IsOFF() const;

    // A box of the preview; `isParentBattleGet` ticks it as taken. With no chance the cell is off.
    void ON(const Sprite* SP, float displayKakuritu_s, int maxLV, bool isItemKakutei, bool isParentBattleGet);
    // A box with its best rarity. With no chance the cell is off.
    void Kanou_TBox(const Sprite* SP, float kakuritu_s, int maxLV);
    // An obtainable item: dimmed, or a black shape if it was never owned.
    void Kanou_Item(const Sprite* SP, float icoImageScale, bool haveItem);
    // A skill of the records; null leaves only the background.
    void ON_KirokuSkill(const Sprite* SP, const Sprite* star);
    // A first-clear bonus, which keeps the picture that it was built with.
    void ON_FirstClearBunus();

    // Makes the cell's button choose this box of the treasure-box points window.
    void SetTakarabakoPoint(ItemKakuteiBoxCostSkillWindow& window, int takarabakoPointNum);
    void BUTTON_Takarabako();

private:
    ItemKakuteiBoxCostSkillWindow* _ItemKakuteiBoxCostSkillWindow = nullptr;
    int takarabakoPointNum_ = 0;
};

// Cells of one kind, built as they are first needed and kept for the next opening.
class ItemCellRow {
public:
    // Builds a cell in the place of the first; each later one is moved right by `step` more.
    engine::Callback<MapKakuninItemSlot*()> build;
    float step = 0;

    MapKakuninItemSlot& operator[](std::size_t index);
    void switchOff();

private:
    std::vector<MapKakuninItemSlot*> cells_;
};
