/*
 * Fills, greys and removes one cell of a grid, and passes its taps on. The cell keeps a number and
 * a callback, and a tap hands that number back, so the owner can tell its cells apart. The widget
 * pointers must be set before an item is shown.
 */
#include "hero/skills/chooser_cell.h"

#include "data/items/item_catalog.h"
#include "data/items/item_graphics.h"
#include "engine/ui/image.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"

void CurrentSkillSelectWindow_ChangeButtonOne::SetItem(const ItemOne* item) {
    node().setActive(item != nullptr);
    if (!item) return;
    icoimage->sprite = item->sp();
    icoimage->setEnabled(true);
    // GetStar may give no sprite, and the star is then switched off.
    starimage->sprite = ItemGraphicData::GetStar(item->BLV);
    starimage->setEnabled(starimage->sprite != nullptr);
    // Showing an item clears the mark, so an owner that wants one sets it afterwards.
    markimage->node().setActive(false);
}

void CurrentSkillSelectWindow_ChangeButtonOne::SetItem(const ItemOne* item, int number,
                                                       const engine::Callback<void(int)>& tapped) {
    num = number;
    buttonFunc = tapped;
    SetItem(item);
}

void CurrentSkillSelectWindow_ChangeButtonOne::setChoosable(bool choosable) const {
    if (choosable) {
        ButtonFuncCommonMana::OnTuchButton(*buttonW);
    } else {
        ButtonFuncCommonMana::NoTuchButton(*buttonW, QVRColor::c070707);
    }
}

void CurrentSkillSelectWindow_ChangeButtonOne::Delete() {
    buttonFunc = nullptr;
    node().setActive(false);
    node().destroy();
}

void CurrentSkillSelectWindow_ChangeButtonOne::BUTTON_OK() {
    if (!buttonFunc) return;
    buttonFunc(num);
    AudioMana_Sound::Sound_System_Click();
}

ItemList sampleSkills(int count) {
    constexpr int kRarity = 5;
    ItemList skills;
    // Each draw is separate, so the same skill may come up twice.
    for (int i = 0; i < count; ++i)
        skills.push_back(ItemDataMana::GetRandSkill(kRarity));
    return skills;
}
