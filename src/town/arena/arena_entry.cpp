/*
 * Offers the slime arena's entries and takes payment for the one chosen. Control runs from offer,
 * which needs the service's time, to the box of choices, and from a choice to enter, which saves
 * and starts the battle. A video takes a detour: its reward is saved as a flag, the choices are
 * asked for again, and the next press of that choice spends the flag. Meanwhile onFrame keeps the
 * free entry's countdown running.
 */
#include "town/arena/arena_entry.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "map/map_facade.h"
#include "online/ads/rewarded_video.h"
#include "online/ads/video_mediator.h"
#include "online/backend/server_time.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/arena/arena_texts.h"

#include <algorithm>

namespace Saved = DataVI38W::OtherDictID;

namespace {

constexpr double kFreeEntrySeconds = 6 * 60 * 60;
// The crystal caption in arena_texts.cpp has its "x1" written out, so both must change together.
constexpr int kCrystalPrice = 1;

bool isVideoWatched() {
    return DataVI38W::GetOtherDict(Saved::Slime1MoviePlay) != 0;
}

void disable(ButtonW& button) {
    ButtonFuncCommonMana::NoTuchButton(button, QVRColor::c070707);
}

} // namespace

void showArenaNetworkError(const engine::Action& thenDo) {
    PopWindowMana::StartCommonTitleMesageButton1(
        L::Main("エラー"), L::Main("インターネットの接続を確認し") + "\n" + L::Main("しばらくお待ちくださ"),
        L::Button("はい"), thenDo);
}

void ArenaEntry::offer() {
    // The window may have been closed by the time that a slow service answers.
    const auto choose = [this](double now) {
        if (isLive()) SlimeStartSelectCommonWindow(now);
    };
    GetZandriTIMEMana::GetUnixTimeStamp(choose, [] { showArenaNetworkError(); });
}

void ArenaEntry::SlimeStartSelectCommonWindow(double now) {
    // A last free play later than now came from a wrong answer of the service's clock. Counted as now, it
    // holds the free entry back for one wait at most, not until that time comes round.
    if (DataVI38W::GetOtherDict(Saved::Slime1LastFreePlayUnixTime) > now) {
        DataVI38W::SetOtherDict(Saved::Slime1LastFreePlayUnixTime, now);
        DataVIroSaveMana::DataSave38();
    }
    // Two hours after the last free play, 21600 - 7200 leaves 14400 seconds. Zero or less means
    // that the entry is free.
    leftTime = kFreeEntrySeconds - (now - DataVI38W::GetOtherDict(Saved::Slime1LastFreePlayUnixTime));
    const bool isFree = leftTime <= 0;
    // A watched video keeps its choice on offer even when no new one is loaded, since it can still
    // be spent.
    const bool withVideo = QVRMovieRewardMediator::IsLoaded() || isVideoWatched();
    CommonPopWindow& box =
        openChoices(isFree ? arena_texts::freeEntry() : arena_texts::freeEntryIn(leftTime), now, withVideo);
    box.OP_CloseON().OP_ButtonWrapping(false);

    // Only a running countdown needs its caption kept. Null tells onFrame that there is nothing to
    // update.
    Button1GTXW = isFree ? nullptr : box.button1->buttonTextGTX;
    if (isFree) {
        disable(*box.buttonC);
        disable(*box.button2);
    } else {
        disable(*box.button1);
    }
    // The crystal choice sits on buttonC in the box of three and on button2 in the box of two.
    if (!DataVI38W::IsCrystal(kCrystalPrice)) disable(withVideo ? *box.buttonC : *box.button2);
}

CommonPopWindow& ArenaEntry::openChoices(const std::string& freeCaption, double now, bool withVideo) {
    const std::string& title = L::Main("闘技場");
    const std::string& text = L::Main("スライムの撃破数を競います。");
    const auto enterFree = [this, now] {
        // The stamp is the time at which the choices were opened, not that of the press, so the
        // next wait counts from there. Saving is left to enter.
        DataVI38W::SetOtherDict(Saved::Slime1LastFreePlayUnixTime, now);
        enter();
    };
    if (!withVideo) {
        return PopWindowMana::StartCommonTitleMesageButton2(
                   title, text, freeCaption, arena_texts::crystalEntry(), enterFree, [this] { payCrystal(); })
            .OP_ChangeButton12Size(230, 120)
            .OP_SetWH(720, 480);
    }
    return PopWindowMana::StartCommonTitleMesageButton3(
               title, text, freeCaption, arena_texts::crystalEntry(),
               arena_texts::videoEntry(isVideoWatched()), enterFree, [this] { payCrystal(); },
               [this] { payVideo(); })
        .OP_ChangeButton12Size(222, 120)
        .OP_ChangeButtonCSize(212, 120)
        .OP_ChangeButton12Pos(228)
        .OP_SetWH(760, 480);
}

void ArenaEntry::payCrystal() {
    // Asked again at the press, so that nothing is spent and no battle starts when the check
    // fails.
    if (!DataVI38W::IsCrystal(kCrystalPrice)) return;
    DataVI38W::UseCrystal(kCrystalPrice);
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    enter();
}

void ArenaEntry::payVideo() {
    Button1GTXW = nullptr;
    if (isVideoWatched()) {
        // Cleared before entering, so that one video pays for one entry. The save at the start of
        // enter writes it down.
        DataVI38W::SetOtherDict(Saved::Slime1MoviePlay, 0);
        return enter();
    }
    QVRMovieRewardMana::inst->Show([this] {
        // Saved before the choices return, so that the reward outlasts a closed game. The video
        // choice then enters at once.
        DataVI38W::SetOtherDict(Saved::Slime1MoviePlay, 1);
        DataVIroSaveMana::DataSave38();
        askAgain();
    });
}

void ArenaEntry::enter() {
    // Saves first, so that the payment just made is stored before the battle begins. The callback
    // then closes the window, and the battle starts last.
    DataVIroSaveMana::DataSave38();
    AudioMana_Sound::Sound_System_Click();
    Button1GTXW = nullptr;
    onEnter();
    MapSelectMediator::TougizyouStart_Slime();
}

void ArenaEntry::onFrame() {
    // A closed box is used again for other messages, which must keep their own captions.
    if (Button1GTXW && !Button1GTXW->node().activeInTree()) Button1GTXW = nullptr;
    if (!Button1GTXW) return;
    // Held at zero, where the caption stays at its end. The free button itself changes only when
    // the choices are offered again.
    leftTime = std::max(0.0, leftTime - engine::realDeltaTime());
    Button1GTXW->setText(arena_texts::freeEntryIn(leftTime));
}
