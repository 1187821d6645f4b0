/*
 * Shows the carried-over skills, explains the fragments and hands over to the change view inside
 * the same window. Open fills the first view before it plays the opening, and BUTTON_Change swaps
 * the views and plays it again. BUTTON_Close serves both views, so it also clears the change
 * view's cells, whether or not that view was opened.
 */
#include "hero/carry_over/carry_over_window.h"

#include "data/items/item_info.h"
#include "data/localize.h"
#include "data/skills/carry_over.h"
#include "engine/core/strings.h"
#include "hero/carry_over/change_view.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vec2 kSizeForOne{740, 540};
constexpr engine::Vec2 kSizeForSeveral{740, 610};
constexpr float kPopTime = 0.75f;
// Between the cells of two skills, which show their names, and of three, which do not.
constexpr float kStepWithNames = 320;
constexpr float kStepWithoutNames = 200;

void SetItemDisp(ItemInfoInWindow& cell, const ItemOne* skill, bool isNoText) {
    cell.node().setActive(skill != nullptr);
    cell.SetIco(skill);
    cell.nameText->setText(skill && !isNoText ? skill->GetDisplayName() : "");
}

} // namespace

void StartBunusSkillWindow::Open(const ItemOne* skill1, const ItemOne* skill2, const ItemOne* skill3) {
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    explainFragments();
    // Closing from the change view leaves the first view hidden, so it has to be brought back
    // here.
    mainContentObj->setActive(true);
    showSkills({skill1, skill2, skill3});
    popOpen();
    GameStartSkillBunusMana::EffectEnd();
}

void StartBunusSkillWindow::explainFragments() const {
    constexpr float kPerSkill = GameStartSkillBunusMana::kFragmentsPerSkill;
    const float fragments = GameDataMana::inst->skillHikitugiKakera;
    skillKakeraTimesGTX->setText("x " + engine::toFixedText(fragments, 0));

    std::string text = L::Main("スキル欠片量で引き継げるスキルの個数が", L::Item("スキルの欠片")) + '\n';
    if (L::EqualContry(L::E::JA)) {
        // Each full kPerSkill of fragments counts as one certain skill, and the remainder is shown
        // as the chance of another. Without a remainder that line is left out.
        text += L::Main("確定で引き継げるスキル", engine::toInt(fragments / kPerSkill)) + '\n';
        if (const float chance = std::fmod(fragments, kPerSkill); chance > 0)
            text += L::Main("[0]確率で引き継げるスキル", engine::toFixedText(chance, 0));
    }
    LabelGTXW_setumei2->setText(text);
}

void StartBunusSkillWindow::showSkills(const std::array<const ItemOne*, 3>& skills) const {
    // Skills have to fill the array from the front: a lone one is read from index 0, and the
    // positions below assume that nulls come last.
    const auto count = std::ssize(skills) - std::ranges::count(skills, nullptr);
    const bool lone = count == 1;
    const bool named = count < 3;
    windowRTF->setSizeDelta(lone ? kSizeForOne : kSizeForSeveral);
    SetItemDisp(*matome1, lone ? skills[0] : nullptr, false);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SetItemDisp(*matome2[i], lone ? nullptr : skills[i], !named);
        // Centres the row on the window. Two skills stand at -0.5 * 320 = -160 and 160, three at
        // -200, 0 and 200. A lone skill uses matome1, and these cells are then all hidden.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        TransformExtension::SetAnchoredPositionX(matome2[i]->node(),
                                                 fromMiddle * (named ? kStepWithNames : kStepWithoutNames));
    }
}

void StartBunusSkillWindow::popOpen() {
    OpenBase([this] { BUTTON_Close(); }, kPopTime);
}

void StartBunusSkillWindow::BUTTON_Change() {
    mainContentObj->setActive(false);
    // Goes before popOpen, since it sizes the window for its grid.
    _StartBunusSkillWindow_Change->Open();
    AudioMana_Sound::Sound_System_Click();
    popOpen();
}

void StartBunusSkillWindow::BUTTON_Close() {
    GameStartSkillBunusMana::Kakutei();
    _StartBunusSkillWindow_Change->JobChangeWindowClose();
    node().setActive(false);
    AudioMana_Sound::Sound_System_Click();
}
