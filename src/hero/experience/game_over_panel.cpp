/*
 * Gives a run's experience to one chosen item, then plays the gain as a filling bar.
 * GameOverReInit readies the panel, OpenAndPlusEXP stores and saves the whole gain at once, and
 * onFrame then fades the panel in, pauses, lets countUp raise LastexpVisible to Lastexp, and fades
 * out. The animation is display only: Lastexp is final before it starts, so breaking it off loses
 * no experience.
 */
#include "hero/experience/game_over_panel.h"

#include "data/localize.h"
#include "data/rules/growth.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "hero/experience/level_progress.h"
#include "save/main_record.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/collections.h"
#include "shell/util/colors.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <cmath>

using DataVI38W::ItemEXPType;

namespace {

constexpr auto kRunExperience = DataVI38W::Kiroku::RunCoinsEarned;
constexpr float kFadeInSpeed = 15;
constexpr float kFadeOutSpeed = 1.85f;
constexpr float kPauseSeconds = 0.5f;
// The bar gains this share of what is left each frame, and this much each second.
constexpr double kCountShare = 0.04;
constexpr double kCountSpeed = 500;

} // namespace

void GameOver_Upgrade::GameOverReInit() {
    isOnly = isComp = false;
    tempEXP_ = leftEXP_ = DataVI38W::getKiroku(kRunExperience);
    node().setActive(false);
}

// isComp is set even if the target proves to be at its last level, but isOnly is set after that
// check, so a refused gain can still go to another target.
void GameOver_Upgrade::OpenAndPlusEXP(ItemEXPType target, double plusCost) {
    if (isOnly) return;
    isComp = true;
    t = target;
    icoImage->sprite = engine::sprite(t == ItemEXPType::Gold ? "icons/gold_crystal" : "icons/shadow_sword");
    startAnimeEndTime = 0;
    isEndAnime = false;
    cg->alpha = 0;
    node().setActive(true);

    // Both values start equal, so the refresh crosses no level line and stays silent. UPDRefresh
    // writes the number text on a crossing alone, hence the separate call.
    Lastexp = LastexpVisible = DataVI38W::GetItemEXP(t);
    UPDRefresh(Lastexp);
    SetNumText(Lastexp);
    if (isLastLevel(t, Lastexp)) {
        PopWindowMediator::StartSimpleMesage(L::Main("アップデートまでお待ち下さい"));
        return EndAnime();
    }

    isOnly = true;
    Lastexp += plusCost;
    DataVI38W::SetItemEXP(t, Lastexp);
    // The run's coins are zeroed before the save, so the gain and the emptied record are stored
    // together and the coins cannot be given twice.
    OtherExtension::Set_ForceID_Fill0(DataVIro38::inst->kiroku.value_ChangeON(),
                                      static_cast<int>(kRunExperience), 0);
    DataVIroSaveMana::DataSave38();
}

void GameOver_Upgrade::EndAnime() {
    alphaTime = 0;
    isEndAnime = true;
}

void GameOver_Upgrade::onFrame() {
    const float dt = engine::deltaTime();
    if (isEndAnime) {
        alphaTime += dt * kFadeOutSpeed;
        // The fifth power holds the panel near full alpha, then drops it: at an alphaTime of 0.5
        // alpha is still 0.97, and it passes 0.1 after about 0.53 seconds.
        cg->alpha = 1 - std::pow(alphaTime, 5.0f);
        if (cg->alpha < 0.1f) node().setActive(false);
        return;
    }
    if (cg->alpha >= 1) startAnimeEndTime += dt;
    if (startAnimeEndTime >= kPauseSeconds) countUp(dt);
    cg->alpha = std::min(cg->alpha + dt * kFadeInSpeed, 1.0f);
}

void GameOver_Upgrade::countUp(float dt) {
    // With 1000 left and a frame of 0.02 seconds the step is 40 + 10 = 50. The share alone would
    // only creep closer; the fixed speed ends the count, and the min below lands it exactly on
    // Lastexp.
    const double step = (Lastexp - LastexpVisible) * kCountShare + dt * kCountSpeed;
    UPDRefresh(std::min(LastexpVisible + step, Lastexp));
    leftEXP_ = std::floor(Lastexp - LastexpVisible);
    if (LastexpVisible >= Lastexp) EndAnime();
}

void GameOver_Upgrade::UPDRefresh(double exp) {
    // The line is that of the level shown so far, so the test must come before LastexpVisible
    // changes. Several levels passed in one frame sound once.
    if (exp >= GetNextLvLienExp(t, LastexpVisible)) {
        AudioMana_Sound::Sound_System_KinGinCrystalLVUP();
        SetNumText(exp);
    }
    LastexpVisible = exp;
    showLevelProgress(*BerScaleXImage, *expText, t, exp);
}

void GameOver_Upgrade::SetNumText(double exp) const {
    if (t == ItemEXPType::Gold) {
        numText->setText(L::Main("ステータス金銀クリスタルコイン増加UP") + "\n " + coinBonusText(exp));
    } else {
        const float attack = GameConst_ShadowSword::GetParame_Gold(exp, 0);
        numText->setText(L::Main("攻撃力") + " " + QVRColor::NumPlus(engine::toFixedText(attack, 0)));
    }
}
