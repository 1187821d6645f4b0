// Tells the player, back on the map, of a level bonus that the last battle has unlocked.
#include "data/localize.h"
#include "engine/ui/image.h"
#include "hero/bonuses/level_bonus_texts.h"
#include "hero/bonuses/level_thresholds.h"
#include "hero/hero_screen.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"

namespace MaxLVBunusMana {
namespace {

void announce(int level, const std::string& bonus) {
    const std::string body = "<line-height=45%>\n<line-height=80%><align=\"center\"><size=95%>" +
                             levelReachedText(level, 110) + "\n<size=80%>" +
                             L::Main("以下のボーナスを獲得しました") +
                             "</size><line-height=155%>\n<line-height=90%><size=95%><color=#FD7>" + bonus;
    // The hero window comes first, since the bonus list is built on the hero screen's canvas.
    const auto openList = [] {
        HeroEditMediator::OpenHeroStatWindow(true);
        HeroEditMediator::OpenMaxLVBunusWindow();
    };
    const engine::Image& icon = HeroEditMediator::GetMaxLVBonusIco();
    PopWindowMediator::StartCommonTitleMesageButton1(L::Main("LV突破ボーナス"), body, L::Button("詳細"),
                                                     openList)
        .OP_SetIco(icon.sprite, icon.color)
        .OP_CloseON()
        .OP_SetWH(630, 500)
        .OP_CharAnimeTimes(3);
}

} // namespace

bool OpenAndHantei() {
    const int best = DataVI38W::AllBestLV();
    // Without an earlier battle the present best becomes the starting point, so bonuses from
    // before are not announced.
    if (parentBestLV == -1) parentBestLV = best;

    std::string bonus;
    int level = 0;
    // With 9 remembered and a best of 17, this gives level 10. That one is announced and 17 is
    // remembered, so 16 gets no pop-up of its own.
    GetGameOverNextMaxLVBunusSetumei(bonus, level, parentBestLV);
    // Either the last threshold was already behind the remembered level, which gives -1, or the
    // next one is still out of reach.
    if (level < 1 || level > best) return false;
    announce(level, bonus);
    parentBestLV = best;
    return true;
}

} // namespace MaxLVBunusMana
