/*
 * Runs the arena window: each opening writes the labels, checks the level and starts a task that
 * loads the standing. The task shows no standing without a record, asks the service for the rank
 * when it needs a fresh one, and otherwise uses the saved numbers. A fresh rank is saved first and
 * then shown from the save, so both ways end in the same display. The standing kept there is also
 * what the ranking window opens with.
 */
#include "town/arena/arena_window.h"

#include "data/localize.h"
#include "data/rules/growth.h"
#include "engine/core/random.h"
#include "map/map_facade.h"
#include "online/backend/backend_client.h"
#include "online/backend/server_time.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/arena/arena_entry.h"
#include "town/arena/arena_texts.h"
#include "town/arena/ranking_window.h"

#include <algorithm>

namespace Saved = DataVI38W::OtherDictID;

namespace {

constexpr int kEntryLevel = 130;

int savedNumber(int id) {
    return engine::toInt(DataVI38W::GetOtherDict(id));
}

// The player count is published now and then, while the rank is live and may have outgrown it.
void saveRank(int rank, int playerCount) {
    // The rank counts from 0. Rank 120 with a published count of 100 saves 121 players, which
    // keeps the share below 1. Even with a count of 0 at least 1 is saved, so the share never
    // divides by zero.
    DataVI38W::SetOtherDict(Saved::Slime1MyRank, rank);
    DataVI38W::SetOtherDict(Saved::Slime1MaxRank, std::max<double>(playerCount, rank + 1.0));
}

// So that a press of the slime button finds the time at hand.
void refreshServerTime() {
    GetZandriTIMEMana::GetUnixTimeStamp(nullptr, nullptr);
}

engine::Wait randomWait(float shortest, float longest) {
    return engine::wait::seconds(engine::cosmeticRandom().range(shortest, longest));
}

void showPanel(GlyphTextCvsW& panel, const std::string& text) {
    // Outside the compact scripts each value takes a line of its own, so the type is smaller and
    // the lines closer.
    panel.style.fontSize = L::IsContryKanji2() ? 27 : 25;
    panel.style.lineSpacing = L::IsContryKanji2() ? 0 : -14;
    panel.setText(text);
}

} // namespace

void TougizyouWindow::Open(bool isFromBattle) {
    // The exchange returns the old flag, so the window is registered with the map at the first
    // opening only.
    if (!std::exchange(isCoverOfMap_, true)) MapSelectMediator::SetNoOpenCheckMSMSC(node());
    writeFixedLabels();
    refreshServerTime();
    showGate();
    // The layout is built 1060 high. The compact scripts take 80 less, which comes off the slime
    // card, as the rows below it are placed from the bottom.
    TransformExtension::SetH(*windowRTF, L::IsContryKanji2() ? 980 : 1060);
    OpenBase([this] { BUTTON_close(); });
    engine::spawn(*this, LoadingInfo(isFromBattle));
}

void TougizyouWindow::Close() {
    node().setActive(false);
}

void TougizyouWindow::BUTTON_Slime() {
    AudioMana_Sound::Sound_System_Click();
    entry->offer();
}

void TougizyouWindow::BUTTON_Slime_Ranking() {
    // Empty until a standing has been shown, and again when there is no record. The ranking then
    // stays closed.
    if (standing_) _RankingPyramidWindow->Open(*standing_);
    AudioMana_Sound::Sound_System_Click();
}

void TougizyouWindow::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

// Runs at each opening, so the captions follow the language in use by then.
void TougizyouWindow::writeFixedLabels() {
    titleGTXW->setText(L::Main("闘技場"));
    const std::string spacing = L::EqualContry(L::E::JA) ? "<cspace=0.35em>" : "";
    for (ButtonW* unopened : ButtonWA) {
        ButtonFuncCommonMana::NoTuchButton(*unopened, QVRColor::c070707);
        unopened->buttonTextGTX->setText(spacing + "- " + L::Main("未実装") + " -");
    }
    slime1ButtonW->buttonTextGTX->setText("<line-height=120%>" + L::Main("闘技場") + "\n" +
                                          L::Main("スライム"));
    tyuuigakiGTXW->setText(L::Main("ランキングは時間がたつと変"));
}

void TougizyouWindow::showGate() {
    std::string condition = L::Main("最高LV") + engine::toText(kEntryLevel);
    // Level 129 is refused and level 130 admitted. Both branches set the button, because the level
    // may have risen since the last opening.
    if (DataVI38W::AllBestLV() < kEntryLevel) {
        condition = QVRColor::NoNum(condition);
        ButtonFuncCommonMana::NoTuchButton(*slime1ButtonW, QVRColor::c070707);
    } else {
        ButtonFuncCommonMana::OnTuchButton(*slime1ButtonW);
    }
    slime1_zyouken->setText(
        StrC::RT_CSpace(L::Main("条件") + " : " + condition, -0.03f, !L::IsContryKanji2()));
}

engine::Task<> TougizyouWindow::LoadingInfo(bool isFromBattle) {
    showPanel(*PvSGTXW, L::Main("読み込み中"));
    SetPvPGTXW();
    // Only a known standing enables this button again, in SetPvSGTXW.
    ButtonFuncCommonMana::NoTuchButton(*slime1RankingButtonW, QVRColor::c070707);
    // Every way out must undo this with SousaHunouClose. The branch without a record does so
    // itself, and the others through showSavedStanding or giveUp. A new branch has to do the same.
    PopWindowMana::SousaHunouOpen(false);
    co_await randomWait(0.85f, 0.95f);
    refreshServerTime();

    // Both numbers are needed for a share, so if either is missing the service is asked.
    const bool hasRank =
        DataVI38W::IsOtherDict(Saved::Slime1MyRank) && DataVI38W::IsOtherDict(Saved::Slime1MaxRank);
    if (!DataVI38W::IsOtherDict(Saved::Slime1MyMaxRecord)) {
        co_await randomWait(0.65f, 0.85f);
        PopWindowMana::SousaHunouClose(true);
        SetPvSGTXW(std::nullopt);
    } else if (IsFirstOpen || isFromBattle || !hasRank) {
        co_await randomWait(0.15f, 0.25f);
        askForRank();
    } else {
        co_await randomWait(0.65f, 0.85f);
        showSavedStanding();
    }
    // Must come after the test above, which reads it.
    IsFirstOpen = false;
}

void TougizyouWindow::askForRank() {
    const auto show = [this](int rank, int playerCount) {
        saveRank(rank, playerCount);
        showSavedStanding();
    };
    // Ends the loading state and hides the arena before the error box appears. Both outcomes of
    // sending the record again lead here too, so this opening closes either way.
    const auto giveUp = [this] {
        PopWindowMana::SousaHunouClose(true);
        Close();
        showArenaNetworkError();
    };
    const auto fail = [giveUp](int code) {
        // The service does not have the record, so it is sent again for the next opening to find.
        if (code == ZandriMana::ERRORCODE_TryTimes) return ZandriMana::SetToukei_Slime_Fast(giveUp, giveUp);
        giveUp();
    };
    ZandriMana::GetMyRankAndMaxRank(ZandriMana::ToukeiID::Slime1, savedNumber(Saved::Slime1MyMaxRecord), show,
                                    fail);
}

// Reads the rank from the save, so saveRank has to run before it.
void TougizyouWindow::showSavedStanding() {
    PopWindowMana::SousaHunouClose(true);
    SetPvSGTXW(ArenaStanding{savedNumber(Saved::Slime1MyMaxRecord), savedNumber(Saved::Slime1MyRank),
                             savedNumber(Saved::Slime1MaxRank)});
}

void TougizyouWindow::SetPvSGTXW(std::optional<ArenaStanding> standing) {
    // Set before the early return, so that an unknown standing also clears the one kept from
    // before.
    standing_ = standing;
    const std::string& heading = L::Main("最高記録");
    if (!standing) return showPanel(*PvSGTXW, arena_texts::unknownStanding(heading));

    ButtonFuncCommonMana::OnTuchButton(*slime1RankingButtonW);
    // Rank 30 of 120 gives a share of 0.25, shown as 25%. The bonus is passed on unscaled.
    showPanel(*PvSGTXW, arena_texts::standing(heading, engine::toText(standing->kiroku),
                                              arena_texts::percent(standing->share() * 100),
                                              GameConst_Tougizyou::GetAddKyoukasekiBairitu()));
}

// Reads no saved value: the panel shows question marks and a bonus of 0 at each opening.
void TougizyouWindow::SetPvPGTXW() {
    const std::string heading =
        StrC::RT_CSpace(L::Main("連勝記録"), L::EqualContry(L::E::ID) ? -0.05f : -0.03f,
                        L::EqualContry(L::E::ES, L::E::FR, L::E::ID));
    showPanel(*PvPGTXW, arena_texts::unknownStanding(heading));
}
