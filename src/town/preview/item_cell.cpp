/*
 * Switches the parts of a picture cell on and off for its different uses, and grows rows of such
 * cells on demand. Optional parts go through helpers that skip null, while icoImage is used
 * directly and must exist. A cell counts as off when its icoImage is disabled, which is also what
 * decides whether its button responds.
 */
#include "town/preview/item_cell.h"

#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "shell/util/color_extension.h"
#include "shell/util/rich_text.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"
#include "town/preview/box_points_window.h"

#include <algorithm>
#include <string>

namespace {

// The grey level of an owned item's picture; an item never owned gets 0, which is black.
constexpr float kOwnedBrightness = 0.5f;

void setShown(engine::Component* part, bool shown) {
    if (part) part->setEnabled(shown);
}

// An image with no sprite would draw a plain rectangle, so it is hidden instead.
void showPicture(engine::Image* image, const engine::Sprite* picture) {
    if (!image) return;
    image->sprite = picture;
    image->setEnabled(picture != nullptr);
}

void showText(GlyphTextCvsW* label, std::string_view text) {
    if (!label) return;
    label->setText(text);
    label->setEnabled(true);
}

// A slim chance still reads as 1%.
std::string chanceText(float chance) {
    // A chance of 0.004 is 0.4 percent and is raised to 1 before the conversion, giving "1%".
    return engine::toText(engine::toInt(std::max(chance * 100, 1.0f))) + "%";
}

// A name written without spaces, as in Japanese, breaks before the number rather than inside itself.
std::string keptWhole(const std::string& name) {
    return name.find(' ') != std::string::npos ? name : "<nobr>" + name + "</nobr>";
}

} // namespace

// Only disables the parts: sprites, scale and colour stay as they were, and the node remains
// active.
void MapKakuninItemSlot::OFF() {
    for (engine::Image* image : {icoImage, backImage, icoImage_itemKakuteiWaku, starIcoImage, checkImage})
        setShown(image, false);
    setShown(kakurituText, false);
    setShown(tboxText, false);
}

bool MapKakuninItemSlot::IsOFF() const {
    return !icoImage->enabled();
}

void MapKakuninItemSlot::ON(const Sprite* SP, float displayKakuritu_s, int maxLV, bool isItemKakutei,
                            bool isParentBattleGet) {
    // The halo and the tick are set first because Kanou_TBox() ends in OFF() when there is no
    // chance, and that must hide them as well.
    showPicture(icoImage_itemKakuteiWaku, isItemKakutei ? SP : nullptr);
    setShown(checkImage, isParentBattleGet);
    Kanou_TBox(SP, displayKakuritu_s, maxLV);
}

void MapKakuninItemSlot::Kanou_TBox(const Sprite* SP, float kakuritu_s, int maxLV) {
    // Callers can pass every box without testing its chance first.
    if (kakuritu_s <= 0) return OFF();
    setShown(backImage, true);
    showPicture(icoImage, SP);
    showPicture(starIcoImage, ItemGraphicData::GetStar(maxLV));
    showText(kakurituText, chanceText(kakuritu_s));
    showText(tboxText, keptWhole(L::Main("最大レア度")) + " " + StrC::RT_Size(engine::toText(maxLV), 140));
}

// Scale and colour outlast this call and OFF(), and the calls for boxes and skills do not reset
// them.
void MapKakuninItemSlot::Kanou_Item(const Sprite* SP, float icoImageScale, bool haveItem) {
    setShown(backImage, true);
    showPicture(icoImage, SP);
    icoImage->node().setScale(icoImageScale);
    const float brightness = haveItem ? kOwnedBrightness : 0;
    ColorExtension::SetColor(*icoImage, brightness, brightness, brightness);
}

void MapKakuninItemSlot::ON_KirokuSkill(const Sprite* SP, const Sprite* star) {
    setShown(backImage, true);
    showPicture(icoImage, SP);
    // The star is dropped along with a missing picture, so an empty place never shows a star
    // alone.
    showPicture(starIcoImage, SP ? star : nullptr);
}

void MapKakuninItemSlot::ON_FirstClearBunus() {
    icoImage->setEnabled(true);
}

// Must be called before the button can be used on a lit cell, since BUTTON_Takarabako() goes
// through the stored window.
void MapKakuninItemSlot::SetTakarabakoPoint(ItemKakuteiBoxCostSkillWindow& window, int takarabakoPointNum) {
    _ItemKakuteiBoxCostSkillWindow = &window;
    takarabakoPointNum_ = takarabakoPointNum;
}

void MapKakuninItemSlot::BUTTON_Takarabako() {
    if (!IsOFF()) _ItemKakuteiBoxCostSkillWindow->OnTakarabako(takarabakoPointNum_);
}

// Builds all cells up to the index, so asking an empty row for index 2 makes three. With a step of
// 100 they are moved right by 0, 100 and 200 from where build() puts them, and their names end in
// 0, 1 and 2. New cells start off. Growing the list does not invalidate references to earlier
// cells, because it holds pointers.
MapKakuninItemSlot& ItemCellRow::operator[](std::size_t index) {
    while (cells_.size() <= index) {
        MapKakuninItemSlot* cell = build();
        TransformExtension::PlusLocalX(cell->node(), step * static_cast<float>(cells_.size()));
        cell->node().setName(cell->node().name() + std::to_string(cells_.size()));
        cell->OFF();
        cells_.push_back(cell);
    }
    return *cells_[index];
}

void ItemCellRow::switchOff() {
    for (MapKakuninItemSlot* cell : cells_)
        cell->OFF();
}
