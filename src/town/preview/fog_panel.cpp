#include "town/preview/fog_panel.h"

#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/preview/stage_preview.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kFirstPrices{100, 300, 1000, 2000, 3000, 5000};
constexpr double kLaterPriceStep = 5000;

int crystalCost() {
    return GameConst_Shop::GetCrystalCost(MapKakunin_Kiri::CoinCost());
}

void refuse(std::string_view reason) {
    AudioMana_Sound::Sound_System_Click();
    PopWindowMana::StartSimpleMesage(reason);
}

} // namespace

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
    return kFirstPrices.back() + kLaterPriceStep * static_cast<double>(releases + 1 - kFirstPrices.size());
}

void MapKakunin_Kiri::KiriOn(const MapInfoOne_OPD& info) {
    info_ = &info;
    node().setActive(true);
    const std::string caption = L::Button("解除") + "\n";
    kaizyoCoinButtonW->buttonTextGTX->setText(caption + L::IcoCoin(0) + engine::toFixedText(CoinCost(), 0));
    ButtonW_LabelGTXW_kaizyoCrystal->buttonTextGTX->setText(caption + L::IcoCrystal(0) +
                                                            engine::toText(crystalCost()));
}

void MapKakunin_Kiri::KiriOff(const MapInfoOne_OPD& info) {
    info_ = &info;
    node().setActive(false);
}

void MapKakunin_Kiri::BUTTON_Kaizyo_Coin() {
    if (!DataVI38W::IsCoin(CoinCost())) return refuse(L::Main("コインが足りません"));
    AudioMana_Sound::Sound_System_UseCoin();
    DataVI38W::UseCoin(CoinCost());
    release();
}

void MapKakunin_Kiri::BUTTON_Kaizyo_Crystal() {
    if (!DataVI38W::IsCrystal(crystalCost())) return refuse(L::Main("クリスタルが足りません"));
    AudioMana_Sound::Sound_System_UseCrystal();
    DataVI38W::UseCrystal(crystalCost());
    release();
}

void MapKakunin_Kiri::release() {
    DataVI38W::SetKiriKaizyo(info_->MapInfoUID());
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    DataVIroSaveMana::DataSave38();
    // The preview is rebuilt only a frame later, and until then a second tap would pay again.
    KiriOff(*info_);
    engine::spawn(*mapKakuninWindow, mapKakuninWindow->open(info_->MapInfoUID()));
}
