/*
 * Fills the grid of skill slots from the saved codes and resizes its area against that of the
 * equipment list. Init_ReInit places the row of rings, turns the codes from GetSlotIDList into
 * filled, empty or locked cells, building missing ones through buildCell, and writes the ring
 * counts. Each cell keeps its skill and state for a later tap. The callback, the area pointers and
 * the ring labels have to be set before these calls.
 */
#include "hero/status/skill_grid.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "hero/items/item_window.h"
#include "hero/items/slot_overlays.h"
#include "hero/skills/slot_cell.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>

namespace {

namespace tween = engine::tween;
using DataVI38W::kEmptySlot;

// Has to stay below kEmptySlot, the comparison by which a cell counts as locked.
constexpr int kLockedCell = -99;
constexpr float kExpandSeconds = 0.2f;

// The rows that begin with a usable slot.
int usableRows(const std::vector<int>& codes) {
    // Looks at the first cell of each row and needs no bound, because the list from GetSlotIDList
    // ends in eight locked cells.
    std::size_t rows = 0;
    while (codes[rows * StatusLayerContent_SoubiSkillList::xTimes] >= kEmptySlot)
        ++rows;
    return static_cast<int>(rows);
}

engine::Tween resizeArea(engine::Node& area, float heightDelta) {
    // Ends a resize still under way, so that two quick taps do not leave two tweens pulling at one
    // area.
    tween::kill(area);
    return tween::resize(area, {WindowSettingEditor::windowInSizeW, heightDelta}, kExpandSeconds)
        .ease(engine::Ease::OutQuad);
}

} // namespace

void StatusLayerContent_SoubiSkillSlotOne::SetUSEON(const ItemOne* skill) {
    item = skill;
    usable_ = true;
    face->USEOK(skill);
}

void StatusLayerContent_SoubiSkillSlotOne::SetUSEOFF() {
    item = nullptr;
    usable_ = false;
    face->USENO();
}

void StatusLayerContent_SoubiSkillSlotOne::BUTTON_Click() const {
    const int slotID = face->slotID;
    AudioMana_Sound::Sound_System_Click();
    // item is null for a locked slot as well as for an empty one, so usable_ is tested first.
    if (!usable_) {
        explainLockedSkillSlot(slotTitle(slotID));
    } else if (item) {
        PopWindowMediator::GetItemWindowClass()._SkillSlotWindow_OverlapItemPopWindow->Open(item, slotID);
    } else {
        PopWindowMediator::StartCommonTitleMesageTap(slotTitle(slotID),
                                                     L::Main("スキルがセットされていま") + "\n" +
                                                         L::Main("スキルは戦闘で獲得するかショップで購入で"));
    }
}

std::vector<int> StatusLayerContent_SoubiSkillList::GetSlotIDList() {
    std::vector<int> codes = DataVIro38::inst->soubiSkillIDA.value_ChangeNOT();
    std::ranges::replace_if(
        codes, [](int code) { return code < kEmptySlot; }, kLockedCell);
    // At least two rows, and eight locked cells after them: 12 codes give 16 + 8 = 24 cells, 20
    // give 28.
    codes.resize(std::max<std::size_t>(2 * xTimes, codes.size()) + xTimes, kLockedCell);
    return codes;
}

void StatusLayerContent_SoubiSkillList::Init_ReInit() {
    placeRings();
    const std::vector<int> codes = GetSlotIDList();
    while (list.size() < codes.size())
        list.push_back(buildCell(static_cast<int>(list.size())));

    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->node().setActive(i < codes.size());
        if (i >= codes.size()) continue;
        if (codes[i] < kEmptySlot) {
            list[i]->SetUSEOFF();
        } else {
            list[i]->SetUSEON(codes[i] == kEmptySlot ? nullptr : ItemDataMana::GetSkill(codes[i]));
        }
    }
    showRings();
}

// Where the skills' heading is longer or shorter than most.
void StatusLayerContent_SoubiSkillList::placeRings() const {
    using L::E;
    float shift = 0;
    if (L::EqualContry(E::KO, E::ZHCN, E::ZHTW)) shift = -20;
    if (L::EqualContry(E::FR, E::ES)) shift = kRingRowMostRight;
    if (L::EqualContry(E::TR)) shift = 40;
    // Counted from the home position, so that repeated calls do not add up.
    ringMatomeRTF->setAnchoredPosition(ringRowHome + engine::Vec2{shift, 0});
}

void StatusLayerContent_SoubiSkillList::showRings() const {
    const std::array counts{DataVI38W::GetSkillRingBrokenTimes(), DataVI38W::GetSkillRingTimes(), 1};
    for (std::size_t i = 0; i < counts.size(); ++i)
        skillRingTimesGTX[i]->setText("<size=80%>x</size>" + engine::toText(counts[i]));
    skillRingTimesGTX.back()->node().parent()->setActive(DataVI38W::GetSkillRingExBuyType() !=
                                                         DataVI38W::kNoExtraRing);
}

void StatusLayerContent_SoubiSkillList::BUTTON_AllVisible() {
    AudioMana_Sound::Sound_System_Click();
    isALLVisi = !isALLVisi;
    // Three usable rows add 96 * 3 - 40 = 248: the area grows from 212 to 460, with room for them
    // and for the row after them.
    const float extra = isALLVisi ? icoh * static_cast<float>(usableRows(GetSlotIDList())) - kPeek : 0;
    resizeArea(*SkillContentMatmeLayerRTF, SkillMatomeH + extra);
    resizeArea(*SoubiContentMatmeLayerRTF, -SoubiItemMatomeButtomH - extra).onUpdate([this] {
        SoubiContentUIScroll->Resize();
    });
    // The layout turns the arrow by 90 degrees, so mirroring its own x flips it upside down on
    // screen.
    expandArrow->setScale({isALLVisi ? -1 : 1, 1});
}
