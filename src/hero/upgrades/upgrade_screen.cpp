/*
 * Runs the shop for upgrade stones. A tap on an offer passes the checks in `ButtonON`, then a box
 * that names the price, and `buy` raises the level. A reset starts from a box with two ways to
 * pay, by ticket or by crystals, and both end in `KyoukasekiReset`. Each purchase attempt and each
 * reset finishes with `TextUPD`, since stones left, values and requirements all depend on the
 * levels.
 */
#include "hero/upgrades/upgrade_screen.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "hero/hero_screen.h"
#include "hero/upgrades/upgrade_offers.h"
#include "hero/upgrades/upgrade_rules.h"
#include "map/map_facade.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"

using engine::toText;

namespace {

constexpr int kResetCrystals = 100;
constexpr engine::Vec2 kPurchaseBoxSize{660, 450};

// Places in the sheet of inline icons.
constexpr int kStoneIcon = 7;
constexpr int kStoneIconOnButton = 8;
constexpr int kTicketIcon = 11;

// Says so when there is nothing.
bool confirmSomethingToReset() {
    // Asked before a ticket or crystals are taken, so that a reset with every level at 0 costs
    // nothing. The costs are whole numbers and each first level has a price, so the sum is exactly
    // 0 only in that case.
    if (KyoukasekiMana::GetALLUSEKyoukaSeki() != 0) return true;
    PopWindowMediator::StartSimpleMesage(L::Main("現在この操作は無効です"));
    return false;
}

} // namespace

void PlayerKyoukaLayer::Open() {
    for (const OfferButton& button : buttonA) {
        button.icon->sprite = button.offer->icon();
        // An offer without a picture has its image switched off; setting this both ways lets each
        // opening start afresh.
        button.icon->setEnabled(button.icon->sprite != nullptr);
    }
    list->scrollToTop();
    TextUPD();
    OpenBase([this] { BUTTON_Close(); });
}

void PlayerKyoukaLayer::BUTTON_Close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}

void PlayerKyoukaLayer::TextUPD() {
    setumeiGTXW->setText(
        "<size=110%>" + L::Item("強化石") + L::IcoItem(kStoneIcon) + toText(DataVI38W::GetLeftKyoukaSeki()) +
        "<size=100%>\n" + L::Main("以下の方法で獲得できます") + "\n<size=85%>" + L::Main("LV突破ボーナス") +
        " / " + L::Main("ゲームオーバ") + ' ' + L::Main("[0]以上", "90LV") + " / " + L::Main("その他"));
    // All buttons are rebuilt, not just the one bought, because a reset changes every offer.
    for (const OfferButton& button : buttonA)
        button.text->setText(button.offer->buttonText());
}

void PlayerKyoukaLayer::ButtonON(const UpgradeOffer& offer) {
    AudioMana_Sound::Sound_System_Click();
    // `LVUP` checks nothing but the stones, so the required level and the limit must be ruled out
    // here. Without a requirement the rule gives -1, which no best level from 0 up falls below.
    if (DataVI38W::AllBestLV() < KyoukasekiMana::KyoukaZyoukenLV(offer.type)) {
        PopWindowMediator::StartSimpleMesage(L::Main("最高LVが足りません"));
    } else if (KyoukasekiMana::GetLV(offer.type) >= KyoukasekiMana::LimitLV(offer.type)) {
        PopWindowMediator::StartSimpleMesage(L::Main("アップデートまでお待ち下さい"));
    } else {
        BuyWindow(offer);
    }
}

void PlayerKyoukaLayer::BuyWindow(const UpgradeOffer& offer) {
    const double cost = KyoukasekiMana::GetCost(offer.type, KyoukasekiMana::GetLV(offer.type));
    // The callback runs after this function has returned and holds the offer by reference, so the
    // offer must outlive the box, as the entries of `UpgradeOffer::all()` do.
    PopWindowMediator::StartCommonTitleMesageButton1("", offer.confirmationText(),
                                                     L::IcoItem(kStoneIconOnButton) + toText(cost),
                                                     [this, &offer] { buy(offer); })
        .OP_SetWH(kPurchaseBoxSize.x, kPurchaseBoxSize.y)
        .OP_CloseON();
}

void PlayerKyoukaLayer::buy(const UpgradeOffer& offer) {
    // The price is worked out again from the level at this moment; the one printed on the button
    // is not passed along.
    if (KyoukasekiMana::LVUP(offer.type)) {
        AudioMana_Sound::Sound_System_UseCoin();
        HeroEditMediator::ShowChangedStats();
    } else {
        purchase::refuse("強化石が足りません");
    }
    TextUPD();
}

void PlayerKyoukaLayer::BUTTON_KyoukasekiReset() {
    AudioMana_Sound::Sound_System_Click();
    const int tickets = KyoukasekiMana::GetLeftResetTicket();
    const std::string& ticket = L::IcoItem(kTicketIcon);
    std::string text = L::Main("[0]をリセットします", L::Item("強化石")) + '\n' +
                       L::Item("リセットチケット") + ticket + ' ' + toText(tickets);
    if (L::EqualContry(L::E::JA)) text += "<size=70%>\n\n*" + ticket + "は大幅なバランス変更時に追加されます";

    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton2(
        L::Main("リセット"), text, ticket + '1', L::IcoCrystal(0) + toText(kResetCrystals),
        [this] { KyoukasekiReset1(); }, [this] { KyoukasekiReset2(); });
    box.OP_CloseON().OP_AllTextOK();
    // With no ticket left the first button gets an empty action, so it does not reach
    // `KyoukasekiReset1`.
    if (tickets <= 0) box.OP_Button1FuncChangeAndNoFuncClose([] {});
}

void PlayerKyoukaLayer::KyoukasekiReset1() {
    if (!confirmSomethingToReset()) return;
    // Checks the count once more before spending, and shows the choice again with the present
    // number of tickets if there is none.
    if (KyoukasekiMana::GetLeftResetTicket() <= 0) {
        BUTTON_KyoukasekiReset();
        AudioMana_Sound::Sound_System_NO();
        return;
    }
    KyoukasekiMana::UseLeftResetTicket();
    KyoukasekiReset();
}

void PlayerKyoukaLayer::KyoukasekiReset2() {
    if (!confirmSomethingToReset()) return;
    // The balance is checked before anything is taken, so a refusal leaves both the crystals and
    // the levels as they were.
    if (!DataVI38W::IsCrystal(kResetCrystals)) return purchase::refuse("クリスタルが足りません");
    AudioMana_Sound::Sound_System_UseCrystal();
    DataVI38W::UseCrystal(kResetCrystals);
    // Refreshes the map's display after the crystals are gone, so that it reads the new state.
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    KyoukasekiReset();
}

void PlayerKyoukaLayer::KyoukasekiReset() {
    // The levels go first, because the stats and the texts refreshed below are read from them. The
    // spent total is then 0, which is what gives the stones back.
    KyoukasekiMana::LVReset();
    HeroEditMediator::ShowChangedStats();
    TextUPD();
}
