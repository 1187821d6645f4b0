#include "hero/skills/slot_cell.h"

#include "data/items/item.h"
#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "save/player_state.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"

namespace {

constexpr float kBounceSeconds = 0.3f;

// Of the inline item icons.
constexpr int kBrokenRingIcon = 2;
constexpr int kRingIcon = 3;

std::string ringEntry(std::string_view name, int inlineIcon, std::string_view remark) {
    return QVRColor::ITEM(L::Item(name)) + L::IcoItem(inlineIcon) + "<indent=5%>\n" +
           StrC::RT_Size(L::Main(remark), 85);
}

} // namespace

void SkillCahngeWindow_SoubiSkillSlotOne::USEOK(const ItemOne* skill) {
    show(skill, false);
}

void SkillCahngeWindow_SoubiSkillSlotOne::USENO() {
    show(nullptr, true);
}

void SkillCahngeWindow_SoubiSkillSlotOne::show(const ItemOne* skill, bool locked) {
    backImage->sprite = engine::sprite(locked ? "ui/cell_disabled" : "ui/cell_warm");
    ico->sprite = skill ? skill->sp() : nullptr;
    starIcoImage->sprite = skill ? ItemGraphicData::GetStar(skill->BLV) : nullptr;
    for (engine::Image* image : {ico, starIcoImage})
        image->setEnabled(image->sprite != nullptr);
    lockIco->setEnabled(locked);
    emptyIco->setEnabled(!locked && !skill);
    ItemGraphicData::GetSkillSlotPower(*bonusLVIco, DataVI38W::GetSkillSlotLV(slotID));
}

engine::Tween SkillCahngeWindow_SoubiSkillSlotOne::SelectONAndAnime(const ItemOne& skill) {
    USEOK(&skill);
    ico->node().setScale(0);
    return engine::tween::scale(ico->node(), 1, kBounceSeconds).ease(engine::Ease::OutBounce);
}

std::string slotTitle(int slotID) {
    return L::Main("スロット") + engine::toText(slotID + 1);
}

std::string GetSkillSetumei() {
    return L::Main("開放されていないスキルスロットで") + '\n' + StrC::RT_Size("\n", 20) +
           StrC::RT_Size(L::Main("スキルスロットは下記のアイテムでスロットを開") + '\n', 90) +
           "<indent=0%>\n" + ringEntry("スキルリング", kRingIcon, "永久的にスロットを開放でき") +
           "\n<size=40%><indent=0%>\n</size>" +
           ringEntry("壊れかけのスキルリング", kBrokenRingIcon, "死ぬとこのアイテムは破壊されます");
}
