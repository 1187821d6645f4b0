/*
 * Fills the hub window for one town and passes each press on to the facility behind it. Opening
 * stores the town's id in a static field, and the facility buttons look the town up again from
 * that id, so a town must have been opened before one of them is pressed. What a town lacks is
 * checked twice: on opening, to cover the button, and again at the press. The stored id outlives
 * the window, so a handler may close the hub first and still ask for its town.
 */
#include "town/hub/town_hub.h"

#include "data/localize.h"
#include "data/rules/route_rules.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "online/ads/rewarded_video.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/arena/arena_window.h"
#include "town/blacksmith/blacksmith_window.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/hub/recovery.h"
#include "town/hub/town_picker.h"
#include "town/purchase.h"
#include "town/shop/shop_window.h"
#include "town/temple/temple_window.h"
#include "town/town_look.h"

#include <algorithm>

namespace {

// The next town may be this many rows further away than the nearest place for it.
constexpr int kNextTownSpread = 5;

// The id must name a node the map still has, because the result of the lookup is dereferenced
// without a test.
MapInfoOne_OPD& currentTown() {
    return *MapSelectMediator::GetInfo(LayerUI_Town::MapInfoUID);
}

// Answers a press on a facility's button: with a click, or with the refusal where the town lacks it.
bool admit(bool isPresent) {
    isPresent ? AudioMana_Sound::Sound_System_Click() : purchase::refuse("この町ではできません");
    return isPresent;
}

// A new town goes to the front and the oldest entry drops off the end: with room for four,
// visiting 5 turns 7, 3, 9, 4 into 5, 7, 3, 9. A town already in the list keeps its place, and
// nothing is saved.
void rememberVisit(int townID) {
    auto& saved = DataVIro59::inst->shopHistoryList;
    if (std::ranges::count(saved.value_ChangeNOT(), townID) > 0) return;
    std::vector<int>& history = saved.value_ChangeON();
    history.insert(history.begin(), townID);
    // The smaller of the two sizes is taken because resizing a shorter list to the limit would pad
    // it with zero ids.
    history.resize(std::min(history.size(), ShopSelectPopWindow::kTowns));
    DataVIroSaveMana::DataSave59();
}

// Adds a large, tilted, golden exclamation mark to the name when the check on the coins for the
// next slot succeeds. The tags are left open, so the mark has to stay last in the caption.
std::string blacksmithCaption() {
    const std::string& name = L::Button("鍛冶屋");
    if (!KaziyaMana::IsCoinOKNextCostSlotOpen()) return name;
    return name + (L::EqualContry(L::E::JA) ? "<size=130%><rotate=-10><voffset=-0.1em><color=#FFD300>！"
                                            : "<size=110%><rotate=-10><voffset=-0.04em><color=#FFD300>！");
}

// Counts the rows strictly between this town and the next target: from row 10 to row 14 the
// nearest is 3, shown with 8 as the far end. A target of -1 means there is none, and question
// marks take the place of both numbers.
std::string nextTownLine(const MapInfoOne_OPD& town) {
    const int row = town.mapIcoInfoData.ny;
    const int nextRow = GameConst_MRS::GetNextTargetNY(row);
    if (nextRow == -1) return L::Main("次の町まで", "??", "??");
    const int nearest = nextRow - row - 1;
    return L::Main("次の町まで", nearest, nearest + kNextTownSpread);
}

std::string describe(const MapInfoOne_OPD& town) {
    std::string text = L::Main("町説明アイテムの購入ができます") + "\n";
    if (GameConst_Town::IsByouin(town)) text += L::Main("町説明HPを回復できます") + "\n";
    if (GameConst_Town::IsKaziya(town)) text += L::Main("町説明スロットの解除ができます") + "\n";
    if (GameConst_Town::IsTougizyou(town)) text += "\n";
    return text + nextTownLine(town) + "</size>";
}

} // namespace

void LayerUI_Town::open(MapInfoOne_OPD& info) {
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    MapInfoUID = info.MapInfoUID();
    rememberVisit(MapInfoUID);

    kaziyaButtonW.buttonW->buttonTextGTX->setText(blacksmithCaption());
    // The covers are the reverse of the checks: a cover is switched on where its facility is
    // missing.
    kaihukuButtonW.hideObj->setActive(!GameConst_Town::IsByouin(info));
    kaziyaButtonW.hideObj->setActive(!GameConst_Town::IsKaziya(info));
    sindenButtonW.hideObj->setActive(!GameConst_Town::IsSinden(info));
    tougizyouButtonW.hideObj->setActive(!GameConst_Town::IsTougizyou(info));
    town_look::showFacilities(sisetuIcoA, info);
    town_look::showIcon(*ico, info);
    mainDText->setText(describe(info));
    titleText->setText(L::Main("町") + " - " + town_look::levelText(info));

    OpenBase([this] { BUTTON_close(); });
    if (QVRMovieRewardMana::inst) QVRMovieRewardMana::inst->OpenTown();
}

void LayerUI_Town::Close() {
    node().setActive(false);
}

void LayerUI_Town::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

// There is no admission check here, as the shop line in the description is given for every town
// too.
void LayerUI_Town::BUTTON_shop() {
    BUTTON_close();
    PopWindowMediator::GetTownShopWindowClass().open(currentTown(), nullptr, false);
}

void LayerUI_Town::BUTTON_Kaihuku() {
    // The used-up case is tested before admit, so a press gets one answer: this refusal, or the
    // click or refusal that admit gives.
    if (DataVI38W::IsKaihukuZumi(MapInfoUID)) {
        purchase::refuse("使用済みです");
    } else if (admit(GameConst_Town::IsByouin(currentTown()))) {
        offerRecovery(currentTown(), [this] { Close(); });
    }
}

void LayerUI_Town::BUTTON_Kaziya() {
    // The hub stays open behind the blacksmith, while the temple and the arena close it.
    if (admit(GameConst_Town::IsKaziya(currentTown()))) _LayerUI_Kaziya->Open(MapInfoUID);
}

void LayerUI_Town::BUTTON_Sinden() {
    if (!admit(GameConst_Town::IsSinden(currentTown()))) return;
    _SindenWindow->Open();
    // Close is used and not BUTTON_close, since admit has already played the click.
    Close();
}

void LayerUI_Town::BUTTON_Tougizyou() {
    if (!admit(GameConst_Town::IsTougizyou(currentTown()))) return;
    Close();
    _TougizyouWindow->Open(false);
}
