/*
 * Builds the temple's window: a picture of the place, the button for exchanging skills and a row
 * of two buttons that cannot be pressed. It binds the cross and the exchange button to
 * SindenWindow and gives it the roulette that the exchanges open.
 */
#include "hero/skills/roulette_window.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "town/scene_layout.h"
#include "town/temple/temple_window.h"
#include "town/town_look.h"

using namespace kit;

SindenWindow& buildTemple(Node& layer) {
    const Window frame = window(layer, "Temple", {town_look::kWindowWidth, 648}, mainText("神殿"));
    auto& temple = frame.attach<SindenWindow>();
    frame.close.onClick = [&temple] { temple.BUTTON_close(); };
    frame.titleIcon("icons/temple");

    Stack rows;
    town_look::scene(frame, rows, "town/sanctum");
    pictureButton(frame.content, "ExchangeSkills", rows.next(116), "icons/crystal", Tone::Gold,
                  buttonText("スキル交換"))
        .onClick = [&temple] { temple.BUTTON_SkillChange(); };
    // One row shared by both buttons, each taking one of its two columns.
    const Box unavailable = rows.next(kButtonHeight);
    // The services to come are buttons already, held untouchable until they open.
    for (int i = 0; i < 2; ++i) {
        ButtonW& toCome = button(frame.content, "Unavailable" + std::to_string(i + 1),
                                 unavailable.column(i, 2), Tone::Blue, town_look::unavailableText);
        ButtonFuncCommonMana::NoTuchButton(toCome, QVRColor::c070707);
    }
    // Built after the temple's own window, so that it is drawn over it.
    temple._SkillRandWindow = &buildSkillRoulette(layer);
    return temple;
}
