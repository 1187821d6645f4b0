/*
 * Decides whether a stage's preview lies under fog, prices its release and carries the release
 * out. KiriOn() and KiriOff() both remember the stage, and the two buy buttons pass release() to
 * the purchase code to run for that stage. Coin and crystal prices both come from CoinCost(), so
 * they rise together.
 */
#include "town/preview/fog_panel.h"

#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "town/preview/stage_preview.h"
#include "town/purchase.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by the number of releases already made: the first costs 100 and the sixth 5000.
constexpr std::array kFirstPrices{100, 300, 1000, 2000, 3000, 5000};
constexpr double kLaterPriceStep = 5000;

purchase::Price inCoins() {
    return purchase::coins(MapKakunin_Kiri::CoinCost());
}

purchase::Price inCrystals() {
    return purchase::crystals(GameConst_Shop::GetCrystalCost(MapKakunin_Kiri::CoinCost()));
}

} // namespace

// A stage without a parent has no siblings and is never covered. A cleared sibling counts only if
// it is in the same world type and is not a bonus warp.
bool MapKakunin_Kiri::covers(const MapInfoOne_OPD& info) {
    if (!info.parentMap || info.playTimes() != 0 || info.IsKirikaizyo()) return false;
    return std::ranges::any_of(info.parentMap->nextMap, [&info](const MapInfoOne_OPD* sibling) {
        return sibling != &info && sibling->clearTimes() > 0 &&
               sibling->groupOPD->mapBonusType != TENum::MapBonusType::BonusWarp &&
               sibling->groupOPD->worldType == info.groupOPD->worldType;
    });
}

double MapKakunin_Kiri::CoinCost() {
    const auto releases = static_cast<std::size_t>(DataVI38W::GetKiriKaizyoCount());
    if (releases < kFirstPrices.size()) return kFirstPrices[releases];
    // With six releases made this gives 5000 + 5000 * (6 + 1 - 6) = 10000, with seven 15000, and
    // so on without an upper limit.
    return kFirstPrices.back() + kLaterPriceStep * static_cast<double>(releases + 1 - kFirstPrices.size());
}

// Only the address of the stage is kept, so it must outlive the panel's use of it.
void MapKakunin_Kiri::KiriOn(const MapInfoOne_OPD& info) {
    info_ = &info;
    node().setActive(true);
    const std::string caption = L::Button("解除") + "\n";
    kaizyoCoinButtonW->buttonTextGTX->setText(caption + inCoins().tag());
    ButtonW_LabelGTXW_kaizyoCrystal->buttonTextGTX->setText(caption + inCrystals().tag());
}

void MapKakunin_Kiri::KiriOff(const MapInfoOne_OPD& info) {
    info_ = &info;
    node().setActive(false);
}

void MapKakunin_Kiri::BUTTON_Kaizyo_Coin() {
    purchase::make(inCoins(), purchase::Refusal::Click, [this] { release(); });
}

void MapKakunin_Kiri::BUTTON_Kaizyo_Crystal() {
    purchase::make(inCrystals(), purchase::Refusal::Click, [this] { release(); });
}

// The release is recorded before the preview is opened again, so that the rebuilt preview finds
// the stage already released.
void MapKakunin_Kiri::release() {
    DataVI38W::SetKiriKaizyo(info_->MapInfoUID());
    // The preview is rebuilt only a frame later, and until then a second tap would pay again.
    KiriOff(*info_);
    engine::spawn(*mapKakuninWindow, mapKakuninWindow->open(info_->MapInfoUID()));
}
