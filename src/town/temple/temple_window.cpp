/*
 * Leads the player from the temple to an exchange: a question offers the two kinds, the answer
 * opens the skill chooser, and the choice goes to skill_exchange together with the roulette.
 */
#include "town/temple/temple_window.h"

#include "data/localize.h"
#include "hero/skills/chooser_window.h"
#include "map/map_facade.h"
#include "shell/audio/sound_effects.h"
#include "shell/windows/pop_windows.h"
#include "town/temple/skill_exchange.h"

void SindenWindow::Open() {
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    OpenBase([this] { BUTTON_close(); });
}

void SindenWindow::BUTTON_SkillChange() {
    // With no cross, the back key chooses the second exchange.
    PopWindowMediator::StartCommonTitleMesageButton2(
        "", "", L::Button("交換"), L::Button("上位"), [this] { chooseForRandomExchange(); },
        [this] { chooseForUpperExchange(); })
        .OP_SetWH(720, 240);
    // Closing only deactivates the node, so the answers above can still use this window and its
    // roulette afterwards.
    BUTTON_close();
}

void SindenWindow::chooseForRandomExchange() {
    PopWindowMediator::GetCurrentSkillSelectWindowClass().Open(
        [this](const ItemOne* chosen) {
            // A null choice ends the exchange without an offer.
            if (chosen) skill_exchange::offerRandom(*chosen, *_SkillRandWindow);
        },
        L::Main("変更するスキルを選"));
}

void SindenWindow::chooseForUpperExchange() {
    // The limit goes to the chooser, while offerUpper itself tests only for an empty list and a
    // missing result.
    PopWindowMediator::GetCurrentSkillSelectWindowClass().Open(
        [this](const ItemList& marked) { skill_exchange::offerUpper(marked, *_SkillRandWindow); },
        L::Main("同じスキルを3つ選択してください。") + "\n" + L::Main("足りない場合はコストが増加します。"),
        skill_exchange::kRarityLimit);
}

void SindenWindow::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void SindenWindow::Close() {
    node().setActive(false);
}
