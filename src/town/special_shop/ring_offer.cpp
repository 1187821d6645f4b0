/*
 * Switches the shared frame between its three pages and sells the extra skill ring. Both buy
 * buttons lead to buy, which takes the price, runs the caller's action, shows the ring and closes
 * the frame. The caller's action is kept from Open_SlotRingEX until Close drops it.
 */
#include "town/special_shop/ring_offer.h"

#include "hero/items/item_window.h"
#include "online/backend/backend_client.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/windows/pop_windows.h"

namespace {

constexpr float kQuickPop = 0.5f;

void report(std::string_view eventName) {
    ZandriMana::SetEvent(eventName, backend::kNoBody);
}

} // namespace

void LayerUI_CrystalOrKakinInfo1::SetContent(Content t) {
    ContentObj_RingEX->setActive(t == Content::Ring);
    ContentObj_ColorChange->setActive(t == Content::Colors);
    ContentObj_FirstBook->setActive(t == Content::FirstBook);
    // Set at each switch, because the frame is shared: the book's width of 780 would otherwise
    // stay for the next offer.
    windowRTF->setSizeDelta(t == Content::FirstBook ? engine::Vec2(780, 760) : engine::Vec2(700, 750));
}

void LayerUI_CrystalOrKakinInfo1::Open_SlotRingEX(const engine::Action& bought) {
    buyFunc = bought;
    SetContent(Content::Ring);
    OpenBase([this] { BUTTON_Close(); }, kQuickPop);
    report("Kakin_Info1_Open");
}

void LayerUI_CrystalOrKakinInfo1::BUTTON_Buy1() {
    buy(DataVI38W::kExtraRingForThisRun, kPriceForOneRun, "Kakin_Info1_BuyCrystalRenta");
}

void LayerUI_CrystalOrKakinInfo1::BUTTON_Buy2() {
    // Comes before buy, whose wider test would also refuse here but with the other message.
    if (DataVI38W::GetSkillRingExBuyType() == DataVI38W::kExtraRingForThisRun)
        return purchase::refuse("このアイテムは2つ以上所持できません");
    buy(DataVI38W::kExtraRingForGood, kPriceForGood, "Kakin_Info1_BuyCrystal");
}

void LayerUI_CrystalOrKakinInfo1::buy(int kind, purchase::Price price, std::string_view eventName) {
    if (DataVI38W::GetSkillRingExBuyType() != DataVI38W::kNoExtraRing)
        return purchase::refuse("購入済みです");
    // The crystals and the ring are written together by the next save of the record, or not at all.
    const auto deliver = [kind] { DataVI38W::SetSkillRingEx(kind); };
    // When the payment fails nothing below runs: the offer stays open and buyFunc is kept for
    // another try.
    if (!purchase::make(price, purchase::Refusal::Buzz, deliver, {.chime = false, .save = false})) return;
    // Must run before Close, which clears it.
    buyFunc();
    PopWindowMediator::GetItemWindowClass().Open_SkillSlotItem(nullptr,
                                                               ItemGraphicData::SlotRingType::リングEX);
    Close();
    report(eventName);
    AudioMana_Sound::Sound_System_UseCrystal();
}

void LayerUI_CrystalOrKakinInfo1::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void LayerUI_CrystalOrKakinInfo1::Close() {
    node().setActive(false);
    buyFunc = nullptr;
}
