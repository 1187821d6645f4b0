/*
 * Drives the status window: opening it refreshes the hit points, the sword and both slot lists,
 * and each frame moves the numbers along. `opne` sets the clock that `countUp` reads back to zero,
 * so changed stats run from their last settled value to the present one. `KaihukuAnime` stores the
 * two ends of a recovery, which `KaihukuAnimeUPD` then plays from `onFrame` until its progress
 * reaches 1. The opening and the frames of a recovery both write the gauge and its text through
 * `showHp`.
 */
#include "hero/status/status_window.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "hero/hero_screen.h"
#include "hero/hub/bonus_hub.h"
#include "hero/status/equipment_list.h"
#include "hero/status/skill_grid.h"
#include "hero/status/sword_portrait.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/util/number_chars.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"

#include <cmath>

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kKanjiShift = 20;
constexpr float kCountUpSeconds = 0.95f;
// The recovery's clock gains this factor every frame, so it takes well under its nominal time.
constexpr float kRecoverySeconds = 1.75f;
constexpr float kRecoveryAcceleration = 1.035f;

// The values must stand in the order of `Stat`, since `countUp` uses one index for this array, for
// `shown_` and for `statTexts`.
std::array<double, LayerUI_Status::kStatCount> currentStats() {
    const BattleStats& stats = *GameDataMana::inst;
    return {
        stats.hpm, stats.atk, stats.speed, stats.ken_ookisa, stats.enemy_huttobasu, stats.kakuseiHatudouTime};
}

std::string_view statText(std::size_t stat, double value) {
    switch (stat) {
    case LayerUI_Status::kMaxHp:
    case LayerUI_Status::kAttack: return QVRExt::GetCharA_Num(value);
    case LayerUI_Status::kTimeToAwaken: return QVRExt::GetCharA_Num_Sec(static_cast<float>(value));
    default: return QVRExt::GetCharA_Num_OP(value, false, true);
    }
}

std::string bonusCaption() {
    using L::E;
    // The size tag in `between` is left open, so it also covers the label and the level after it.
    const auto caption = [](const char* lead, const char* between) {
        return lead + L::Main("ボーナス") + between + L::Main("最高LV") +
               engine::toText(DataVI38W::AllBestLV());
    };
    if (L::EqualContry(E::JA)) return caption("  ", "  -  <voffset=0.015em><size=84%>");
    if (L::EqualContry(E::ES, E::FR, E::DE)) return caption(" ", "<voffset=0.03em><size=83%>     ");
    return caption("     ", "<voffset=0.03em><size=83%>      ");
}

} // namespace

void LayerUI_Status::opne(bool firstOpen) {
    if (!isLabelInit) {
        isLabelInit = true;
        // The shift is added to the present position, so it may run only once; `isLabelInit` keeps
        // later openings from moving the nodes another 20 units.
        if (L::IsContryKanji2()) {
            for (engine::Node* shifted : kanjiShifted)
                shifted->setPosition(shifted->position() + engine::Vec2{kKanjiShift, 0});
        }
    }
    changeTime = 0;
    lvbonusButtonW->buttonTextGTX->setText(bonusCaption());
    showHp(DataVI38W::HP_s(), DataVI38W::HPHPMStr(GameDataMana::inst->hpm));
    // Dividing by the world scale turns the length into this node's own units: a length of 3 under
    // a scale of 1.5 becomes 2.
    sword->SetSordScaleAnime(GameDataMana::GetSordLen(false) / node().worldScale().x);
    soubiItemList->init_reinit();
    soubiSkillList->Init_ReInit();

    if (firstOpen) {
        // A recovery that the last closing cut short would end on the hit points of that day.
        isKaihukuAnime = false;
        animeEndShowObj->setActive(false);
        OpenBase([this] { BUTTON_Close(); });
        VyoUpdate::DelayFunc(*this, kPopSeconds, [this] { animeEndShowObj->setActive(true); });
    }
    node().setActive(true);
}

void LayerUI_Status::KaihukuAnime(double first_s, double end_s) {
    AudioMana_Sound::Sound_System_Kaihuku();
    isKaihukuAnime = true;
    // A call during a running recovery starts over from the new first share. The text follows on
    // the next `KaihukuAnimeUPD`.
    kaihukuAnimeTime = 0;
    kaihukuAnimeFirstVal_s = first_s;
    kaihukuAnimeEndVal_s = end_s;
    TransformExtension::SetScaleX(*hpGaugeTF, first_s);
}

void LayerUI_Status::BUTTON_MaxLVBunus() const {
    _StatBonusWindow->Open();
    AudioMana_Sound::Sound_System_Click();
}

void LayerUI_Status::BUTTON_Close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    node().setActive(false);
    HeroEditMana::GetHeroEditMana->SceneEnd();
    AudioMana_Sound::Sound_System_Click();
}

void LayerUI_Status::onFrame() {
    countUp();
    if (isKaihukuAnime) KaihukuAnimeUPD();
}

void LayerUI_Status::countUp() {
    changeTime += engine::deltaTime();
    const auto current = currentStats();
    for (std::size_t stat = 0; stat < current.size(); ++stat) {
        ShownStat& shown = shown_[stat];
        // A change that is undone while it is being counted still has a number to put back.
        if (current[stat] == shown.settled && !shown.counting) continue;
        // The clock runs from the last opening, not from the change, so a stat that changes more
        // than 0.95 seconds after it settles at once, without counting.
        shown.counting = changeTime < kCountUpSeconds;
        // `settled` keeps the old value until the count ends, which holds the start of the
        // interpolation still: from 100 to 200, half the time shows 150.
        if (!shown.counting) shown.settled = current[stat];
        const double value = std::lerp(shown.settled, current[stat], double{changeTime / kCountUpSeconds});
        statTexts[stat]->setText(statText(stat, shown.counting ? value : shown.settled));
    }
}

void LayerUI_Status::KaihukuAnimeUPD() {
    // At a steady 60 frames a second this passes 1.75 on the 45th frame, after about 0.75 seconds.
    kaihukuAnimeTime = kaihukuAnimeTime * kRecoveryAcceleration + engine::deltaTime();
    const double progress = kaihukuAnimeTime / kRecoverySeconds;
    const double hpm = GameDataMana::inst->hpm;
    isKaihukuAnime = progress < 1;
    if (isKaihukuAnime) {
        const double share = std::lerp(kaihukuAnimeFirstVal_s, kaihukuAnimeEndVal_s, progress);
        showHp(share, DataVI38W::HPHPMStr(share * hpm, hpm));
    } else {
        showHp(kaihukuAnimeEndVal_s, DataVI38W::HPHPMStr(hpm));
    }
}

void LayerUI_Status::showHp(double share, std::string_view text) const {
    TransformExtension::SetScaleX(*hpGaugeTF, share);
    currentHPHPMText->setText(text);
}
