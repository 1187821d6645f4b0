/*
 * Fills a scrolling grid with the owned units and serves two modes, told apart by whether
 * soubiSlotID holds kNoSlot. With a slot, a tap goes on to ItemSoubiSyori; without one, taps tick
 * entries and sum their experience, the footer's button asks for confirmation, and handOverMarks
 * passes the marks to the window of the chosen target. Units, equip flags and shop flags are
 * parallel lists, so one entry number indexes all three.
 */
#include "hero/inventory/item_list.h"

#include "data/items/item_graphics.h"
#include "data/items/owned_units.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "hero/hero_screen.h"
#include "hero/inventory/absorb_window.h"
#include "hero/inventory/equip_flow.h"
#include "hero/items/rarity_limit.h"
#include "hero/tall_window.h"
#include "map/map_facade.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/shadow_swords/upgrade_window.h"

#include <algorithm>

namespace {

using DataVI38W::ItemEXPType;

// Compared with BLV: 6 is still taken, 7 is refused, and the refusal names 6 + 1.
constexpr int kRarestAbsorbed = 6;

const ItemDataMana::HaveOnesUIDItemListAndData& ownedUnits() {
    return ItemDataMana::inst->GetHaveOnesUIDItemListAndData();
}

} // namespace

void LayerUI_HaveItemList::Open(int slotID) {
    soubiSlotID = slotID;
    type = ItemEXPType::None;
    open();
}

void LayerUI_HaveItemList::Open(ItemEXPType target) {
    soubiSlotID = kNoSlot;
    type = target;
    sumExp = 0;
    kyusyuExpSumGTX->setText(sumLine());
    open();
}

void LayerUI_HaveItemList::open() {
    // Cleared before the list is filled, since a cell asks IsSlotMark whether to show its tick.
    markScrollSlotID.clear();
    hiddenPanels_.clear();
    for (engine::Node* panel : listONOFF_WhenOpen_RTF) {
        // Only panels that were showing are noted, so Close does not bring up one that was hidden
        // already.
        if (panel->activeSelf()) hiddenPanels_.push_back(panel);
        panel->setActive(false);
    }

    absorbFooter->setActive(IsKyusyuMode());
    const float footer = IsKyusyuMode() ? absorbFooter->size().y : 0;
    uiSclorll->node().stretch(0, 0, 0, footer);
    const int units = static_cast<int>(ownedUnits().GetHaveOnesUIDItemList().size());
    // A few items get a window of their size, not a screen of empty cells.
    const int rows = std::max((units + kColumns - 1) / kColumns, 1);
    fitTallWindow(*windowRTF, static_cast<float>(rows) * (objMode1P.size.y + kRowGap) - kRowGap + footer);
    uiSclorll->lastInit(&objMode1P, units, kColumns, kRowGap);

    const int owned = ItemDataMana::inst->haveItem.GetCurrentHaveAllItemSumTimes();
    haveItemTimesGTX->setText(L::EqualContry(L::E::JA) ? L::Main("所持数") + " " + engine::toText(owned)
                                                       : "");
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    OpenBase([this] { BUTTON_close(); });
}

void LayerUI_HaveItemList::Close() {
    for (engine::Node* panel : hiddenPanels_)
        panel->setActive(true);
    node().setActive(false);
}

void LayerUI_HaveItemList::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void LayerUI_HaveItemList::ButtonClick(int itemID, int scrollSlotID, bool isEquip, bool isShop) {
    const ItemOne& item = *ItemDataMana::GetItem(itemID);
    // The mode is asked first, because being worn or too rare rules a unit out only for
    // absorption; for a slot, ItemSoubiSyori makes its own check.
    if (!IsKyusyuMode()) {
        HeroEditMana::GetHeroEditMana->itemSoubiSyori->ItemSyousaiOnSoubi(soubiSlotID, itemID);
    } else if (isEquip) {
        PopWindowMediator::StartSimpleMesage(L::Main("装備中のアイテムは選択でき"));
    } else if (item.BLV > kRarestAbsorbed) {
        PopWindowMediator::StartSimpleMesage(tooRareText(kRarestAbsorbed + 1) + "\n<size=90%>" +
                                             L::Main("アップデートまでお待ち下さい") + "</size>");
    } else {
        toggleMark(scrollSlotID, item.GetKyusyuExp(isShop));
    }
}

void LayerUI_HaveItemList::toggleMark(int scrollSlotID, int experience) {
    // An insert that fails means the entry was marked already, so the tap takes it back. Ticking
    // units worth 5 and 3 sums to 8; tapping the first again leaves 3.
    if (markScrollSlotID.insert(scrollSlotID)) {
        sumExp += experience;
    } else {
        markScrollSlotID.erase(scrollSlotID);
        sumExp -= experience;
    }
    kyusyuExpSumGTX->setText(sumLine());
}

std::string LayerUI_HaveItemList::sumLine() const {
    return L::Main("合計") + " EXP " + OthEXPMana::GetEXPStr(sumExp);
}

void LayerUI_HaveItemList::BUTTON_Kyusyu() {
    AudioMana_Sound::Sound_System_Click();
    if (markScrollSlotID.empty()) {
        PopWindowMediator::StartSimpleMesage(L::Main("アイテムを選択してください"));
        return;
    }

    const std::vector<bool>& fromShop = ownedUnits().GetShopList();
    const auto isFromShop = [&](int entry) { return fromShop[static_cast<std::size_t>(entry)]; };
    std::string text = L::Main("アイ吸収するとなくなり") + "\n" + L::Main("吸収しますか") + "\n<size=75%>\n";
    if (std::ranges::any_of(markScrollSlotID, isFromShop))
        text += L::Main("ショップ購入しアイはEが減り") + "\n\n";
    text += "\n<size=80%>" + sumLine();
    PopWindowMediator::StartCommonTitleMesageButton1("", text, L::Button("決定"), [this] { handOverMarks(); })
        .OP_SetWH(716, 550)
        .OP_CloseON();
}

void LayerUI_HaveItemList::handOverMarks() {
    // Brings the hidden panels back before the next window opens. The marks outlive it, as only
    // open() clears them, and are passed on with their sum.
    Close();
    if (type == ItemEXPType::Kage1 || type == ItemEXPType::Kage2) {
        PopWindowMediator::GetLayerUI_ZidouKougekiKyouka().OpenAndPlusEXP(type, markScrollSlotID, sumExp);
    } else if (type == ItemEXPType::Gold) {
        HeroEditMana::GetHeroEditMana->layerUI_ItemKyusyu->OpenAndKyusyu(markScrollSlotID, sumExp);
    }
}

void ItemListSlotOne::showUpdate(int id) {
    const auto& units = ownedUnits();
    const auto entry = static_cast<std::size_t>(id);
    // An entry number past the end leaves the cell as it was, instead of reading beyond the three
    // lists.
    if (entry >= units.GetHaveOnesUIDItemList().size()) return;
    const ItemOne& item = *units.GetHaveOnesUIDItemList()[entry];
    scrollSlotID = id;
    itemID = item.ItemID;
    isMarkE = units.GetEquipList()[entry];
    isShop_ = units.GetShopList()[entry];

    icoImage->sprite = item.sp();
    starIcoImage->sprite = ItemGraphicData::GetStar(item.BLV);
    // Without a star picture for this BLV the image is switched off rather than left on with no
    // sprite.
    starIcoImage->setEnabled(starIcoImage->sprite != nullptr);
    nameText->setText(item.GetDisplayName());
    showWornOrNew();

    const bool marking = layerUIItemList->IsKyusyuMode();
    shopMark->setActive(marking && isShop_);
    markIco->setActive(layerUIItemList->IsSlotMark(id));
    kyusyuExpGTX->setEnabled(marking);
    const int experience = item.GetKyusyuExp(isShop_);
    // An experience of 0 or less appears as question marks.
    kyusyuExpGTX->setText("EXP " + (experience > 0 ? OthEXPMana::GetEXPStr(experience) : "????"));
}

void ItemListSlotOne::showWornOrNew() {
    const bool isNew = ItemDataMana::inst->haveItem.IsNewItem(itemID);
    // A worn unit shows "E" even while its item is new.
    soubiMarkText->setEnabled(isMarkE || isNew);
    soubiMarkText->setText(isMarkE ? "E" : "!");
    soubiMarkText->gradient =
        isMarkE ? QVRColor::EquipMark_GTX_ColorGradient : QVRColor::NewIco_GTX_ColorGradient;
}

void ItemListSlotOne::click() {
    layerUIItemList->ButtonClick(itemID, scrollSlotID, isMarkE, isShop_);
    // Comes after the handling, so that the tick shows what the tap has changed.
    showUpdate(scrollSlotID);
    AudioMana_Sound::Sound_System_Click();
}
