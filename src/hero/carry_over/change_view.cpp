/*
 * Lets the player mark as many skills as are carried over now, and charges crystals for those that
 * were not among them. SetObj makes a cell and a price for each skill. A tap runs through
 * toggleMark to CheckUpd, which updates the count and decides what can still be chosen. BUTTON_OK
 * checks the count and the crystals before it spends or stores anything. buttonA ties the cells to
 * their skills and is emptied with them on closing.
 */
#include "hero/carry_over/change_view.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "data/skills/carry_over.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "hero/carry_over/carry_over_window.h"
#include "hero/skills/cell_grids.h"
#include "hero/skills/chooser_cell.h"
#include "map/map_facade.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"
#include "town/purchase.h"

#include <algorithm>
#include <array>

using engine::toText;

namespace {

// By rarity; the last holds for any above.
constexpr std::array CrystalCost{0,  0,  0,  1,  2,  4,   10,  15,  20,  25,  30, 40,
                                 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

} // namespace

ItemList StartBunusSkillWindow_Change::GetParentSkillA() {
    return GameStartSkillBunusMana::GetItemA(DataVI38W::GetParentSkillList(), {});
}

int StartBunusSkillWindow_Change::GetCrystalCost(const ItemOne& item, bool baseget) {
    if (baseget) return 0;
    // Rarity 5 costs 4, and 22 or more costs 150. Negative values are raised to 0 before the cast,
    // which would otherwise turn them into huge indices and the highest price.
    return CrystalCost[std::min(static_cast<std::size_t>(std::max(item.BLV, 0)), CrystalCost.size() - 1)];
}

// True if the skill is among the chosen ones, and strikes that entry out, so each entry makes one
// copy free. With 7 chosen twice and offered three times, the third is charged.
bool StartBunusSkillWindow_Change::GetBaseGet(int ItemID, std::vector<int>& newSkillIDA) {
    const auto chosen = std::ranges::find(newSkillIDA, ItemID);
    if (chosen == newSkillIDA.end()) return false;
    *chosen = DataVI38W::kEmptySlot;
    return true;
}

void StartBunusSkillWindow_Change::Open() {
    node().setActive(true);
    const std::vector<int> chosen = GameStartSkillBunusMana::GetCurrentSelectSkillA();
    // The player has to mark exactly as many skills as were chosen before.
    getSkillTimes = static_cast<int>(chosen.size());
    SetObj(GetParentSkillA(), chosen);
    TextUpd();
}

void StartBunusSkillWindow_Change::TestSetObj(int times) {
    SetObj(sampleSkills(times), {});
}

// The chosen ids come by value because GetBaseGet strikes them out while the prices are worked
// out.
void StartBunusSkillWindow_Change::SetObj(const ItemList& itemA, std::vector<int> currentSelectSkillA) {
    const ChoiceGrid layout{static_cast<int>(itemA.size())};
    _StartBunusSkillWindow->windowRTF->setSizeDelta(layout.windowSize());
    // Needed before the loop: each index is taken from buttonA.size(), which has to start at 0.
    deleteCells();
    for (const ItemOne* skill : itemA) {
        const auto index = static_cast<int>(buttonA.size());
        auto& cell = buildCaptionedChooserCell(*grid, "Skill" + toText(index), layout.box(index));
        // The cell reports its index in buttonA, so the order must not change while the cells
        // exist.
        cell.SetItem(skill, index, [this](int tapped) { toggleMark(tapped); });
        const int price = GetCrystalCost(*skill, GetBaseGet(skill->ItemID, currentSelectSkillA));
        cell.downGTXW->setText(StrC::RT_Size(L::IcoCrystal(0), 90) + toText(price));
        buttonA.push_back({skill, price, &cell});
    }
}

void StartBunusSkillWindow_Change::toggleMark(int index) {
    Choice& choice = buttonA[static_cast<std::size_t>(index)];
    choice.marked = !choice.marked;
    choice.cell->markimage->node().setActive(choice.marked);
    CheckUpd();
}

int StartBunusSkillWindow_Change::markCount() const {
    return static_cast<int>(std::ranges::count_if(buttonA, &Choice::marked));
}

void StartBunusSkillWindow_Change::CheckUpd() {
    const bool complete = markCount() == getSkillTimes;
    // Marked cells stay choosable even when the count is full, so that a mark can be taken back to
    // make room for another.
    for (const Choice& choice : buttonA)
        choice.cell->setChoosable(choice.marked || !complete);
    TextUpd();
}

void StartBunusSkillWindow_Change::TextUpd() const {
    LabelGTXW_henkousetumei->setText("<align=\"right\"><size=120%>" + L::IcoCrystal(1) +
                                     engine::toFixedText(DataVIro38::inst->crystal(), 0) +
                                     "</size></align><line-height=25%>\n" + L::Main("変更するスキルを選") +
                                     "<line-height=100%>\n" + toText(markCount()) + " / " +
                                     toText(getSkillTimes));
}

void StartBunusSkillWindow_Change::BUTTON_OK() {
    if (markCount() != getSkillTimes) return purchase::refuse("変更するスキルを選");
    std::vector<int> ids;
    int price = 0;
    for (const Choice& choice : buttonA) {
        if (!choice.marked) continue;
        ids.push_back(choice.skill->ItemID);
        // Keeping one skill and adding two of rarity 5 and 7 costs 0 + 4 + 15 = 19.
        price += choice.price;
    }
    // The last check before anything changes: a refusal here leaves crystals, skills and marks as
    // they were.
    if (!DataVI38W::IsCrystal(price)) return purchase::refuse("クリスタルが足りません");

    DataVI38W::UseCrystal(price);
    GameStartSkillBunusMana::KakuteiAndCahngeAri(ids);
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    // Empties buttonA, so the ids were copied out first. This path hides the window itself and
    // does not pass through BUTTON_Close, which would call Kakutei.
    JobChangeWindowClose();
    _StartBunusSkillWindow->node().setActive(false);
    AudioMana_Sound::Sound_System_UseCrystal();
}

// The cells go first, since buttonA holds the pointers through which they are deleted.
void StartBunusSkillWindow_Change::deleteCells() {
    for (const Choice& choice : buttonA)
        choice.cell->Delete();
    buttonA.clear();
}

void StartBunusSkillWindow_Change::JobChangeWindowClose() {
    node().setActive(false);
    deleteCells();
}
