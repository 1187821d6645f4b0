/*
 * Sells a town's recovery. The town's level gives a percentage, the percentage gives the coin
 * price, and that gives the crystal price. The box has a button for each currency, and both lead
 * to the same delivery. It marks the town as used, stores the new health, runs the caller's action
 * and opens the status screen, whose gauge moves after a short delay.
 */
#include "town/hub/recovery.h"

#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "hero/hero_screen.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/loop/timers.h"
#include "shell/util/colors.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLeastPercent = 25;
constexpr float kMostPercent = 50;
constexpr float kLeastCoins = 900;
constexpr float kMostCoins = 10000;
// The lower bound for the health share after a recovery, which keeps it above zero.
constexpr double kLeastShare = 0.001;
constexpr float kGaugeDelay = 0.5f;

// A point for every four levels; slower above 30, and slower again above 40.
float percentAt(int level) {
    // The slopes meet at 30 and 40, so the curve has no jump. Level 40 gives 35, then 33.75, and
    // so 33 percent; level 180 gives 70, then 60, then 50, which is the cap.
    float percent = static_cast<float>(level) * 0.25f + kLeastPercent;
    if (percent > 30) percent = percent * 0.75f + 7.5f;
    if (percent > 40) percent = percent * 0.5f + 20;
    return std::floor(std::min(percent, kMostPercent));
}

void recover(int townID, float percent, const engine::Action& bought) {
    DataVI38W::SetKaihukuZumi(townID);
    const double before = DataVI38W::HP_s();
    // Health is a share of the maximum, so 33 percent adds 0.33; from 0.9 that would be 1.23,
    // which is cut to 1.
    const double after = std::clamp(before + percent * 0.01, kLeastShare, 1.0);
    DataVI38W::setHP_s(after);
    bought();
    HeroEditMediator::OpenHeroStatWindow(true);
    // Both shares are copied, because the callback runs after this function has returned.
    VyoUpdate::DelayFunc(*PopWindowMana::inst, kGaugeDelay,
                         [before, after] { HeroEditMediator::KaihukuAnime(before, after); });
}

std::string caption(purchase::Price price) {
    return "<size=90%>" + L::Button("回復") + "<size=100%>\n" + price.tag();
}

} // namespace

RecoveryOffer RecoveryOffer::atLevel(int level) {
    const float percent = percentAt(level);
    // The share of the way from 25 to 50 percent is squared, so the price climbs slowly at first:
    // 33 percent gives 0.32, squared 0.1024, and 0.1024 * 9100 + 900 comes to 1831 coins after
    // rounding down.
    const float share = (percent - kLeastPercent) / (kMostPercent - kLeastPercent);
    const float coins =
        std::clamp(share * share * (kMostCoins - kLeastCoins) + kLeastCoins, kLeastCoins, kMostCoins);
    // The crystal price is worked out from the coins before they are rounded down.
    return {percent, std::floor(coins), GameConst_Shop::GetCrystalCost(coins)};
}

void offerRecovery(const MapInfoOne_OPD& town, const engine::Action& bought) {
    const auto offer = RecoveryOffer::atLevel(town.GetMapBaseLV(true));
    const purchase::Price coins = purchase::coins(offer.coinCost);
    const purchase::Price crystals = purchase::crystals(offer.crystalCost);
    const std::string amount = QVRColor::B(engine::toText(offer.kaihuku_s100) + "%");
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton2(
        L::Main("回復"), "<size=95%>" + L::Main("HPを1度だけ[0]回復す", amount), caption(coins),
        caption(crystals));

    // Holds the town's ID and the offer by value, as the buttons are pressed after this function
    // has returned.
    const engine::Action deliver = [townID = town.MapInfoUID(), offer, bought] {
        recover(townID, offer.kaihuku_s100, bought);
    };
    box.OP_SetWH(740, 490)
        .OP_ChangeButton12Size(220, 100)
        .OP_CloseON()
        .OP_SetIco(CommonGraphicData::townBuildIco(CommonGraphicData::TownBuilding::Hospital))
        .OP_Button1FuncChangeAndNoFuncClose(purchase::fromBox(box, coins, purchase::Refusal::Silent, deliver))
        .OP_Button2FuncChangeAndNoFuncClose(
            purchase::fromBox(box, crystals, purchase::Refusal::Silent, deliver));
}
