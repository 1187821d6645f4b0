/*
 * Builds the carry-over window with two views in one frame: the skills with the fragment count,
 * and a grid in which to choose others. The second view starts hidden and its grid empty, as the
 * cells are made each time it opens. The two components point at each other, because the first
 * opens the second, and the second resizes and closes the window they share.
 */
#include "hero/carry_over/carry_over_window.h"
#include "hero/carry_over/change_view.h"
#include "hero/items/item_tag.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

void buildFirstView(Node& view, StartBunusSkillWindow& made) {
    constexpr float kTextHeight = 108;
    Node& skills = panel(view, fill(0, 0, 0, kButtonHeight + kTextHeight + 16)).node();
    glow(skills, fill(4), kSky.withAlpha(0.22f));
    made.matome1 = &buildItemTag(skills, fill(28, 0, 20, 0), 116);
    // The three cells are built in the same place; showSkills spreads them out according to how
    // many are in use. Taking each pointer by reference is what stores the cell in matome2.
    for (ItemInfoInWindow*& cell : made.matome2)
        cell = &buildItemCard(skills, center(0, -10, 304, 190), 128);

    made.LabelGTXW_setumei2 =
        &label(view, acrossBottom(kButtonHeight + 8, kTextHeight), kBody.sized(28).centered());
    made.skillKakeraTimesGTX = &counter(view, bottomLeft(0, 14, 230, 64), "icons/skill_fragment");
    button(view, "Change", bottomRight(0, 0, 320, kButtonHeight), Tone::Gold, buttonText("変更")).onClick =
        [&made] { made.BUTTON_Change(); };
}

StartBunusSkillWindow_Change& buildChangeView(Node& view) {
    constexpr float kTextHeight = 100;
    view.setActive(false);
    auto& made = view.add<StartBunusSkillWindow_Change>();
    made.LabelGTXW_henkousetumei = &label(view, acrossTop(0, kTextHeight, 18), kBody.sized(28).unwrapped());
    made.grid = &panel(view, fill(0, kTextHeight + 2, 0, kButtonHeight + 10)).node();
    button(view, "Confirm", footer(), Tone::Gold, buttonText("決定")).onClick = [&made] { made.BUTTON_OK(); };
    return made;
}

} // namespace

StartBunusSkillWindow& buildCarryOverWindow(Node& layer) {
    const Window frame = window(layer, "CarryOver", {740, 610}, mainText("スキル引き継ぎ"));
    auto& made = frame.attach<StartBunusSkillWindow>();
    frame.close.onClick = [&made] { made.BUTTON_Close(); };

    // Hiding this node leaves the change view alone, which hangs from frame.body instead.
    made.mainContentObj = &frame.content;
    buildFirstView(frame.content, made);
    made._StartBunusSkillWindow_Change =
        &buildChangeView(area(frame.body, "ChangeView", fill(22, kHeaderHeight + 6, 22, 28)));
    made._StartBunusSkillWindow_Change->_StartBunusSkillWindow = &made;
    return made;
}
