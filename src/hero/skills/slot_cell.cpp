/*
 * Draws one skill slot as worn, empty or locked, and supplies the texts that explain locked slots.
 * USEOK and USENO both go through show, which sets every image anew, so nothing remains from the
 * state before. SelectONAndAnime draws the new skill first and then springs its icon in.
 */
#include "hero/skills/slot_cell.h"

#include "data/items/item.h"
#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "save/player_state.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/windows/pop_windows.h"

namespace {

constexpr float kBounceSeconds = 0.3f;
constexpr float kLockedBoxHeight = 600;

// Of the inline item icons.
constexpr int kBrokenRingIcon = 2;
constexpr int kRingIcon = 3;

std::string ringName(std::string_view key, int inlineIcon) {
    return QVRColor::ITEM(L::Item(key)) + L::IcoItem(inlineIcon);
}

std::string ringEntry(const std::string& name, std::string_view remark) {
    // The indent is left open here, so the text that follows an entry has to set it back to 0%, as
    // GetSkillSetumei does before the second ring.
    return name + "<indent=5%>\n" + StrC::RT_Size(L::Main(remark), 85);
}

std::string GetSkillSetumei() {
    return L::Main("開放されていないスキルスロットで") + '\n' + StrC::RT_Size("\n", 20) +
           StrC::RT_Size(L::Main("スキルスロットは下記のアイテムでスロットを開") + '\n', 90) +
           "<indent=0%>\n" + ringEntry(skillRingName(), "永久的にスロットを開放でき") +
           "\n<size=40%><indent=0%>\n</size>" +
           ringEntry(ringName("壊れかけのスキルリング", kBrokenRingIcon), "死ぬとこのアイテムは破壊されます");
}

} // namespace

void SkillCahngeWindow_SoubiSkillSlotOne::USEOK(const ItemOne* skill) {
    show(skill, false);
}

void SkillCahngeWindow_SoubiSkillSlotOne::USENO() {
    show(nullptr, true);
}

// An empty slot and a locked one both have no skill; the backdrop and the lock tell them apart.
void SkillCahngeWindow_SoubiSkillSlotOne::show(const ItemOne* skill, bool locked) {
    backImage->sprite = engine::sprite(locked ? "ui/cell_disabled" : "ui/cell_warm");
    ico->sprite = skill ? skill->sp() : nullptr;
    starIcoImage->sprite = skill ? ItemGraphicData::GetStar(skill->BLV) : nullptr;
    for (engine::Image* image : {ico, starIcoImage})
        image->setEnabled(image->sprite != nullptr);
    lockIco->setEnabled(locked);
    // Looked up by slot and not by skill, so it is updated for empty and locked slots too.
    ItemGraphicData::GetSkillSlotPower(*bonusLVIco, DataVI38W::GetSkillSlotLV(slotID));
}

engine::Tween SkillCahngeWindow_SoubiSkillSlotOne::SelectONAndAnime(const ItemOne& skill) {
    USEOK(&skill);
    // Set after USEOK and before the tween, which grows the icon from nothing to full size. The
    // tween is returned so that the caller can wait for its end: the new-skill window closes then.
    ico->node().setScale(0);
    return engine::tween::scale(ico->node(), 1, kBounceSeconds).ease(engine::Ease::OutBounce);
}

std::string slotTitle(int slotID) {
    // Slots count from 0 in the code but from 1 for the player: slot 0 is titled 1.
    return L::Main("スロット") + engine::toText(slotID + 1);
}

std::string skillRingName() {
    return ringName("スキルリング", kRingIcon);
}

void explainLockedSkillSlot(std::string_view title) {
    PopWindowMediator::StartCommonTitleMesageTap(title, GetSkillSetumei())
        .OP_SetH(kLockedBoxHeight)
        .OP_AllTextOK();
}
