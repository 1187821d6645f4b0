/*
 * Plays the bonus quest intro to its end and follows the handover to a message box. The cameras
 * and pop-up windows are built first, since the intro ends by opening a box, and the callback
 * given to PlayBunus runs when that box's button is pressed.
 */
#include "combat/effects/banners/bonus_quest_intro.h"
#include "combat/effects/effects_layout.h"
#include "data/localize_data.h"
#include "shell/camera/battle_camera.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "shell/windows/pop_windows_layout.h"
#include "support/route_test.h"
#include "theme/canvas.h"
#include "theme/layers.h"

namespace {

using BonusQuestIntro = RouteTest;

TEST_F(BonusQuestIntro, GivesWayToABoxWhoseButtonStartsTheBattle) {
    L::start(LocalizeDataMana::load(), L::E::EN, L::E::EN);
    buildCameras(root);
    buildPopWindows(theme::canvas(root, "PopWindows", theme::order::kMessageBoxes));
    BattleStartBonusEffect& intro = buildBonusQuestIntro(root);

    int starts = 0;
    intro.PlayBunus(2, [&starts] { ++starts; });
    runSeconds(3.4);
    EXPECT_GT(intro.ico1SR->color.a, 0.9f);
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());

    runSeconds(0.6);
    EXPECT_FALSE(intro.node().activeSelf());
    ASSERT_TRUE(PopWindowMediator::IsCommonPopWindowOpen());
    // Opening the box must not start the battle yet.
    EXPECT_EQ(starts, 0);
    CommonPopWindow& box = *root.getInChildren<CommonPopWindow>();
    // Its frame is hidden, but the title still stands above the text.
    const auto worldY = [](const engine::Node& node, float y) { return node.toWorld().point({0, y}).y; };
    const engine::Node& title = box.titleText->node();
    const engine::Node& text = box.mainText->node();
    // The two nodes have their own transforms, so the edges are compared in world space: the
    // text's top may touch the title's bottom but not pass it.
    EXPECT_LE(worldY(text, text.rect().max.y), worldY(title, title.rect().min.y));
    // One press is enough, since the text does not type itself out.
    box.BUTTON_button1();
    EXPECT_EQ(starts, 1);
}

} // namespace
