/*
 * Shows a shadow sword's attack and experience, switches between the swords, sells the second one
 * and leads on to the upgrade. Lastexp is the experience that the sword really has, LastexpVisible
 * what the bar shows. Open() sets both alike; OpenAndPlusEXP() then raises and stores the real
 * value alone, and onFrame() lets the bar catch up. The climb is for show, so closing the window
 * during it loses no experience.
 */
#include "town/shadow_swords/upgrade_window.h"

#include "data/items/owned_units.h"
#include "data/localize.h"
#include "data/rules/growth.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "hero/experience/level_progress.h"
#include "hero/hero_screen.h"
#include "hero/inventory/item_list.h"
#include "save/battle_stats.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"

#include <algorithm>

using DataVI38W::ItemEXPType;
using engine::toText;

namespace {

constexpr purchase::Price kSecondSwordPrice = purchase::coins(70000);
constexpr int kAttackForSecondSword = 80;

// Each frame the bar closes this share of the gap, and climbs this much a second besides.
constexpr double kClimbShare = 0.1;
constexpr double kClimbPerSecond = 150;

std::string swordName(ItemEXPType sword) {
    return L::Main("影の剣") + (sword == ItemEXPType::Kage2 ? " 2" : " 1");
}

std::string attackText(double exp, int plusLV = 0) {
    return engine::toFixedText(GameConst_ShadowSword::GetParame_Gold(exp, plusLV), 0);
}

std::string swordCaption(ItemEXPType sword) {
    return swordName(sword) + "\n" + L::Main("攻撃力") + " " +
           QVRColor::NumPlus(attackText(DataVI38W::GetItemEXP(sword)));
}

} // namespace

void LayerUI_ZidouKougekiKyouka::Open(ItemEXPType sword) {
    t = sword;
    LabelGTXW_title->setText(L::Main("自動攻撃") + " - " + swordName(t));
    OpenBase([this] { BUTTON_Close(); });

    // Both begin at the stored value, so a plain opening has nothing to climb.
    Lastexp = LastexpVisible = GetCurrentEXP(t);
    UPDRefresh(Lastexp);
    // UPDRefresh() writes the attack just when a level is crossed, so the first text has to be
    // written here.
    writeAttack(Lastexp);
}

void LayerUI_ZidouKougekiKyouka::OpenAndPlusEXP(ItemEXPType sword, const engine::OrderedSet<int>& marked,
                                                double plusCost) {
    // Comes first, to leave the bar at the old experience. From 1000 with a plusCost of 500,
    // LastexpVisible stays at 1000 while Lastexp becomes 1500.
    Open(sword);
    ItemDataMana::inst->GetHaveOnesUIDItemListAndData().Kyusyu(marked);
    AudioMana_Sound::Sound_System_UseCoin();
    Lastexp = GetCurrentEXP(t) + plusCost;
    // Also requests the save, and so follows Kyusyu(), which deals with the marked items.
    SetEXP(t, Lastexp);
}

void LayerUI_ZidouKougekiKyouka::SetEXP(ItemEXPType sword, double exp) {
    DataVI38W::SetItemEXP(sword, exp);
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
    DataVIroSaveMana::DataSave38();
}

double LayerUI_ZidouKougekiKyouka::GetCurrentEXP(ItemEXPType sword) {
    return DataVI38W::GetItemEXP(sword);
}

// Until the second sword is unlocked, its tab offers the unlocking instead of an attack. The
// attacks come from the stored experience, so during a climb a tab can be ahead of the large
// number.
void LayerUI_ZidouKougekiKyouka::writeSwordButtons() {
    chKage1ButtonW->buttonTextGTX->setText(swordCaption(ItemEXPType::Kage1));
    chKage2ButtonW->buttonTextGTX->setText(GameDataMana::inst->isKageKen2
                                               ? swordCaption(ItemEXPType::Kage2)
                                               : swordName(ItemEXPType::Kage2) + "\n" + L::Button("解除"));
}

void LayerUI_ZidouKougekiKyouka::writeAttack(double exp) {
    const std::string now = attackText(exp);
    // The smaller second line sets the attack at this experience beside that of one level more.
    numText->setText(L::Main("攻撃力") + " " + now + "\n<size=80%> " + now + " → " +
                     QVRColor::NumPlus(attackText(exp, 1)));
    writeSwordButtons();
}

void LayerUI_ZidouKougekiKyouka::UPDRefresh(double shown) {
    // LastexpVisible still holds the previous value here, and the next level is reckoned from it.
    // If it were updated first, the crossing would go unnoticed. Several levels passed in one call
    // sound once.
    if (shown >= GetNextLvLienExp(t, LastexpVisible)) {
        AudioMana_Sound::Sound_System_KinGinCrystalLVUP();
        writeAttack(shown);
    }
    LastexpVisible = shown;
    showLevelProgress(*BerScaleXImage, *expText, t, shown);
}

void LayerUI_ZidouKougekiKyouka::onFrame() {
    if (LastexpVisible >= Lastexp) return;
    // The fixed part lets the bar arrive, as a share of the gap alone would shrink with it. With
    // 500 to go and a frame of 1/60 second, the step is 50 + 2.5. The min() below makes the last
    // step end exactly on Lastexp, which stops the climb.
    const double step = (Lastexp - LastexpVisible) * kClimbShare + engine::deltaTime() * kClimbPerSecond;
    UPDRefresh(std::min(LastexpVisible + step, Lastexp));
}

void LayerUI_ZidouKougekiKyouka::BUTTON_ChangeKage1() {
    Open(ItemEXPType::Kage1);
    AudioMana_Sound::Sound_System_Click();
}

void LayerUI_ZidouKougekiKyouka::BUTTON_ChangeKage2() {
    GameDataMana::inst->isKageKen2 ? Open(ItemEXPType::Kage2) : offerSecondSword();
    AudioMana_Sound::Sound_System_Click();
}

// The two conditions are enforced in different places: too weak a first sword disables the box's
// button here, while a lack of coins is met by purchase::make() when the button is pressed.
void LayerUI_ZidouKougekiKyouka::offerSecondSword() {
    const bool isStrongEnough =
        GameConst_ShadowSword::GetParame_Gold(GetCurrentEXP(ItemEXPType::Kage1), 0) >= kAttackForSecondSword;
    const std::string condition =
        swordName(ItemEXPType::Kage1) + " - " + L::Main("攻撃力") + " " + toText(kAttackForSecondSword);
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(
        swordName(ItemEXPType::Kage2),
        "<nobr>" + kSecondSwordPrice.costLine() + "\n" + purchase::conditionLine(condition, isStrongEnough) +
            "\n",
        L::Button("解除"), [this] { Kage2Kaizyo(); });
    box.OP_SetWH(650, 500).OP_CloseON().OP_AllTextOK();
    if (!isStrongEnough) ButtonFuncCommonMana::NoTuchButton(*box.buttonC, QVRColor::c070707);
}

void LayerUI_ZidouKougekiKyouka::Kage2Kaizyo() {
    // Open() redraws the tabs, so the sword is stored and the stats are recomputed before it. No
    // save is requested here, because make() does that after the delivery.
    purchase::make(kSecondSwordPrice, purchase::Refusal::Click, [this] {
        DataVI38W::SetOtherItem(ItemEXPType::Kage2, 1);
        GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
        Open(ItemEXPType::Kage2);
    });
}

void LayerUI_ZidouKougekiKyouka::BUTTON_Upgrade() {
    // Tests the real experience and not the shown one, so a climb still under way makes no
    // difference.
    if (isLastLevel(t, Lastexp))
        return purchase::refuse("アップデートまでお待ち下さい", purchase::Refusal::Click);
    BUTTON_Close();
    HeroEditMediator::Get_LayerUI_HaveItemList().Open(t);
}

void LayerUI_ZidouKougekiKyouka::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}
