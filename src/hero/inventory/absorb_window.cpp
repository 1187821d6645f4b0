/*
 * Shows the gold crystal's level and coin bonus, and plays the count-up after an absorption. The
 * texts and the bar are drawn from shownExp_, which trails behind the stored total. OpenAndKyusyu
 * therefore opens on the old total, stores the new one, and lets a tween feed UPDRefresh until the
 * two meet.
 */
#include "hero/inventory/absorb_window.h"

#include "data/items/owned_units.h"
#include "data/localize.h"
#include "data/rules/growth.h"
#include "engine/tween/tween.h"
#include "hero/experience/level_progress.h"
#include "hero/hero_screen.h"
#include "hero/inventory/item_list.h"
#include "map/map_facade.h"
#include "online/backend/backend_client.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/log.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>

namespace {

namespace tween = engine::tween;

// The time is SumExp / 5 + 0.5 seconds, capped at 2.5: 5 experience count up in 1.5 seconds, and
// from 10 on the cap holds.
constexpr float kShortestCountUp = 0.5f;
constexpr float kLongestCountUp = 2.5f;
constexpr float kExpPerSecond = 5;

} // namespace

void LayerUI_ItemKyusyu::Open() {
    QVRLog::Log("アイテム吸収Window");
    // A count-up that still runs keeps its place; loading the stored total here would make it jump
    // to the end.
    if (!tween::isRunning(*this)) shownExp_ = DataVI38W::GetGoldSilverCrystal();
    // Needed because UPDRefresh, given the value already shown, finds no level gained and leaves
    // these texts alone.
    SetNumText();
    UPDRefresh(shownExp_);
    OpenBase([this] { BUTTON_close(); });
}

void LayerUI_ItemKyusyu::OpenAndKyusyu(const engine::OrderedSet<int>& marked, int sumExp) {
    SumExp = std::max(sumExp, 0);
    ItemDataMana::inst->GetHaveOnesUIDItemListAndData().Kyusyu(marked);
    // Has to come before Open, which reloads the stored total only when no count-up runs. With 12
    // stored and 5 absorbed, Open shows 12, then 17 is stored and the count goes from 12 to 17.
    tween::kill(*this);
    Open();

    const double Lastexp = DataVI38W::GetGoldSilverCrystal() + SumExp;
    DataVI38W::SetGoldSilverCrystal(Lastexp);
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    ZandriMana::SetData(backend::kAbsorptionJob);

    const float seconds =
        std::min(static_cast<float>(SumExp) / kExpPerSecond + kShortestCountUp, kLongestCountUp);
    tween::value(
        *this, [this] { return shownExp_; }, [this](double now) { UPDRefresh(now); }, Lastexp, seconds)
        .ease(engine::Ease::OutQuad);
}

void LayerUI_ItemKyusyu::UPDRefresh(double currentExp) {
    // Each level passed on the way has its own sound.
    const int levelsUp = GameConst_Crystal::GetLV(currentExp) - GameConst_Crystal::GetLV(shownExp_);
    // Set after the comparison above, which needs the old value, and before SetNumText, which
    // reads the new one.
    shownExp_ = currentExp;
    for (int level = 0; level < levelsUp; ++level)
        AudioMana_Sound::Sound_System_KinGinCrystalLVUP();
    if (levelsUp > 0) SetNumText();
    showLevelProgress(*BerScaleXImage, *expText, DataVI38W::ItemEXPType::Gold, shownExp_);
}

void LayerUI_ItemKyusyu::SetNumText() const {
    numText->setText(L::Main("ステータス金銀クリスタルコイン増加UP") + "\n " + coinBonusText(shownExp_));
    titleText->setText(L::Item("金のクリスタル") + " LV" +
                       engine::toText(GameConst_Crystal::GetLV(shownExp_)));
}

void LayerUI_ItemKyusyu::BUTTON_Kyusyu() {
    AudioMana_Sound::Sound_System_Click();
    if (GameConst_Crystal::IsMaxLV()) {
        PopWindowMediator::StartSimpleMesage(L::Main("アップデートまでお待ち下さい"));
        return;
    }
    Close();
    layerUIItemList->Open(DataVI38W::ItemEXPType::Gold);
}

void LayerUI_ItemKyusyu::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void LayerUI_ItemKyusyu::Close() {
    HeroEditMediator::OpenHeroStatWindow(false);
    node().setActive(false);
}
