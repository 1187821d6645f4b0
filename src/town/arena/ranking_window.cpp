/*
 * Fills in the record and the share, moves the marker to match, and shows the ranking until it is
 * closed.
 */
#include "town/arena/ranking_window.h"

#include "data/localize.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"
#include "town/arena/arena_texts.h"
#include "town/arena/arena_window.h"

void RankingPyramidWindow::Open(const ArenaStanding& standing) {
    SetumeiGTXW->setText(StrC::RT_Size(L::Main("現在の記録"), 75) + "\n" + engine::toText(standing.kiroku));
    YouValueGTXW->setText(arena_texts::percent(standing.share() * 100));
    // A share of 0 puts the marker at 150, the tip, 0.5 at the middle, and nearly 1 close to -150.
    // The sideways place is kept.
    YouPostionRTF->setAnchoredPosition(
        {YouPostionRTF->anchoredPosition().x, kPyramidHeight * (0.5f - standing.share())});
    OpenBase([this] { BUTTON_close(); });
}

void RankingPyramidWindow::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void RankingPyramidWindow::Close() {
    node().setActive(false);
}
