#include "hero/skills/new_skill_window.h"

#include "battle/modes/reward_keeper.h"
#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "hero/items/compare_window.h"
#include "hero/items/item_block.h"
#include "hero/skills/cell_grids.h"
#include "hero/skills/slot_cell.h"
#include "map/map_facade.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <utility>

using DataVI38W::kEmptySlot;

namespace {

constexpr int kFewestCells = 10;
// Where the first cell stands, less the x offset: ten slots are centred on the grid.
constexpr engine::Vec2 kSlotOrigin{-276, 57.5f};

} // namespace

void SkillCahngeWindow::Open(const ItemOne* item, const engine::Action& closed, const engine::Action& taken) {
    func = closed;
    takenFunc = taken;
    currentItem = item;
    isCloseAnimeing = false;

    const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
    instruct(std::ranges::count(slots, kEmptySlot) > 0);
    layOutSlots(slots);
    showItem(*itemInfoInWindow, item);
    noEqButton->buttonTextGTX->setText(L::Button("装備しない") + "<size=90%>\n" + L::IcoCoin(0) +
                                       engine::toFixedText(GameConst_Shop::GetSkillSellCost(item->BLV), 0));
    OpenBase(nullptr);
}

void SkillCahngeWindow::instruct(bool hasEmptySlot) {
    noEqButton->node().setActive(!hasEmptySlot);
    TransformExtension::SetH(*windowRTF, hasEmptySlot ? kHeight - kSellRoom : kHeight);
    skillText->setText(hasEmptySlot
                           ? L::Main("スロットを選択してくだ")
                           : L::Main("スキルがいっぱいで") + "\n<size=80%>" + L::Main("変更するスキルを選"));
}

void SkillCahngeWindow::layOutSlots(const std::vector<int>& soubiSkillIDA) {
    const auto firstLocked = std::ranges::find_if(soubiSkillIDA, [](int code) { return code < kEmptySlot; });
    const auto usable = static_cast<int>(firstLocked - soubiSkillIDA.begin());
    const int cells = std::max(kFewestCells, usable);
    while (std::ssize(list) < cells)
        list.push_back(buildCell(static_cast<int>(list.size())));

    const SlotGrid grid = SlotGrid::of(cells);
    for (SkillCahngeWindow_SoubiSkillSlotOne* cell : list) {
        engine::Node& button = cell->node().getInParents<ButtonW>()->node();
        button.setActive(cell->slotID < cells);
        button.setScale(grid.cellScale);
        button.setPosition(grid.place(cell->slotID, kSlotOrigin));
        if (cell->slotID >= usable) {
            cell->USENO();
        } else {
            const int code = soubiSkillIDA[static_cast<std::size_t>(cell->slotID)];
            cell->USEOK(code == kEmptySlot ? nullptr : ItemDataMana::GetSkill(code));
        }
    }
}

void SkillCahngeWindow::SlotClick(int slotID) {
    if (isCloseAnimeing) return;
    const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
    const int code =
        slotID < std::ssize(slots) ? slots[static_cast<std::size_t>(slotID)] : DataVI38W::kLockedSlot;
    // A slot that holds an id unknown to the table is drawn empty, and so acts empty.
    const ItemOne* worn = code > kEmptySlot ? ItemDataMana::GetSkill(code) : nullptr;
    // An empty slot takes the skill with the equip sound alone.
    if (code >= kEmptySlot && !worn) return CloseAndSelectONAndAnime(slotID);

    AudioMana_Sound::Sound_System_Click();
    if (!worn) return Kagituki();
    PopWindowMediator::GetItemHikakuWindowClass().Open_SkillChange(
        currentItem, worn, slotID, [this, slotID] { CloseAndSelectONAndAnime(slotID); });
}

void SkillCahngeWindow::Kagituki() {
    explainLockedSkillSlot(L::Main("スキルスロット"));
}

void SkillCahngeWindow::CloseAndSelectONAndAnime(int slotID) {
    MainBattleMana_NormalType_Item::ClearWindowClose_Get_Skill(slotID, *currentItem);
    std::exchange(takenFunc, nullptr)();
    isCloseAnimeing = true;
    list[static_cast<std::size_t>(slotID)]->SelectONAndAnime(*currentItem).onComplete([this] { Close(); });
    AudioMana_Sound::Sound_System_Soubi();
}

void SkillCahngeWindow::BUTTON_Next() {
    if (isCloseAnimeing) return;
    std::exchange(takenFunc, nullptr)();
    // Closing may open the window again, on another skill, so the price is this one's from before.
    const double price = GameConst_Shop::GetSkillSellCost(currentItem->BLV);
    Close();
    AudioMana_Sound::Sound_System_Click();
    DataVI38W::AddCoin(price);
    // A skill bought in the shop was paid for, and the header shown, before these coins came in. They are
    // saved with the sale, since the skill is gone for good.
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    DataVIroSaveMana::DataSave38();
}

void SkillCahngeWindow::Close() {
    isCloseAnimeing = false;
    node().setActive(false);
    func();
}
