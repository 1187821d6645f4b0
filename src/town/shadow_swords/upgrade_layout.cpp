/*
 * Builds the shadow sword window and hands its widgets to LayerUI_ZidouKougekiKyouka, which writes
 * the title, tabs and numbers when it opens. Below the three sword columns come the altar's
 * picture with the attack written over it, the experience gauge and the upgrade button.
 */
#include "data/localize.h"
#include "shell/windows/pop_windows.h"
#include "town/scene_layout.h"
#include "town/shadow_swords/upgrade_window.h"

using namespace kit;

namespace {

ButtonW& swordTab(Node& parent, std::string_view name, const Box& box, const engine::Action& choose) {
    ButtonW& made = tab(parent, name, box);
    made.buttonTextGTX->style.fontSize = 27;
    // The caption carries its own break between name and attack, so no further wrapping is wanted.
    made.buttonTextGTX->style.wrap = false;
    made.onClick = choose;
    return made;
}

// A label on a shutter in place of a tab: it has no action, and the window class keeps no pointer
// to it.
void buildThirdSword(Node& parent, const Box& box) {
    label(sliced(parent, box, "town/shutter").node(), fill(14, 8, 14, 8),
          kNote.centered().colored(kMuted).unwrapped(),
          [] { return L::Main("影の剣") + " 3\n- " + L::Main("未実装") + " -"; });
}

} // namespace

LayerUI_ZidouKougekiKyouka& buildShadowSwordWindow(Node& layer) {
    const Window frame = window(layer, "ShadowSwords", {town_look::kWindowWidth, 760});
    auto& swords = frame.attach<LayerUI_ZidouKougekiKyouka>();
    PopWindowMana::inst->layerUI_ZidouKougekiKyouka = &swords;
    frame.close.onClick = [&swords] { swords.BUTTON_Close(); };
    frame.titleIcon("icons/shadow_sword");
    swords.LabelGTXW_title = &frame.title;
    frame.title.style.fontSize = 36;
    frame.title.style.wrap = false;

    Stack rows{.gap = 22};
    const Box tabs = rows.next(116);
    swords.chKage1ButtonW =
        &swordTab(frame.content, "Sword1", tabs.column(0, 3), [&swords] { swords.BUTTON_ChangeKage1(); });
    swords.chKage2ButtonW =
        &swordTab(frame.content, "Sword2", tabs.column(1, 3), [&swords] { swords.BUTTON_ChangeKage2(); });
    buildThirdSword(frame.content, tabs.column(2, 3));

    Node& altar = town_look::scene(frame, rows, "town/shadow_altar");
    // The inset keeps the left 310 of the picture free of text.
    swords.numText = &label(altar, fill(310, 24, 24, 24), kCaption.sized(52).unwrapped());
    const Gauge experience = gauge(frame.content, rows.next(60), Color::rgb(0xC08CFF));
    // The gauge is a local value, but it refers to widgets that stay in the window, so their
    // addresses can be kept.
    swords.BerScaleXImage = &experience.fill;
    swords.expText = &experience.text;

    button(frame.content, "Upgrade", footer(), Tone::Gold, buttonText("アップグレード")).onClick = [&swords] {
        swords.BUTTON_Upgrade();
    };
    return swords;
}
