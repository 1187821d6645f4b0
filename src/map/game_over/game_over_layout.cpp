/*
 * Builds the game over layer: a canvas that carries the controller, and below it one inactive root
 * with the backdrop, the logo, the pages, the choices and the start level. The builders also link
 * the components: the pages point to the choices, the choices to the start level, and the start
 * level back to the pages. The labels of the choices and their buttons are in separate groups that
 * fade at different times, and both use the same card boxes so that they line up. Landmarks report
 * when a stage is ready for input.
 */
#include "data/localize.h"
#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "hero/experience/game_over_panel.h"
#include "map/game_over/choices.h"
#include "map/game_over/game_over.h"
#include "map/game_over/pages.h"
#include "map/game_over/start_level.h"
#include "map/screen/map_screen.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"

namespace {

using namespace kit;
using engine::Group;
using engine::Landmark;

// Over the map's menus, and under the shop.
constexpr int kOrder = theme::order::kScreenWindows - 100;

constexpr float kCardWidth = 780;
constexpr Text kCardText = kBody.sized(34).centered();

// The two cards of the choices, and the place of the button that leads on.
Box coinCard() {
    // Spans 55 to 245 in height. The experience card spans -450 to 30, which leaves 25 between
    // them.
    return center(0, 150, kCardWidth, 190);
}
Box experienceCard() {
    return center(0, -210, kCardWidth, 480);
}
// The button of the choices and that of the start level share this centre. Even at a height of 150
// its top is at -495, clear of the cards, which end at -450.
Box onward(float height) {
    return center(0, -570, 440, height);
}

// Starts inactive, so the group neither shows nor takes taps until its owner activates it.
Group& hiddenGroup(Node& parent, std::string_view name) {
    Node& node = area(parent, name, fill());
    node.setActive(false);
    return node.add<Group>();
}

// An item that can take the experience. Its caption is its number.
ButtonW& targetButton(Node& row, std::string_view name, std::string_view picture, const Words& itemName,
                      std::string_view number = {}, float x = 0) {
    const ItemCell cell = itemCell(row, name, center(x, 0, 176, 176));
    cell.icon.sprite = engine::sprite(picture);
    cell.text.style.align = engine::Align::Right;
    cell.text.setText(number);
    label(cell.button.node(), bottom(-48, 196, 42), kNote.centered().unwrapped(), itemName);
    // GameOverChoices dims the button through this Group and reads it without a check.
    cell.button.node().add<Group>();
    return cell.button;
}

// The second sword and the crystal both start in the middle; GameOverReInit moves the crystal
// aside when both are shown. Cells of 176 at a spacing of 202 leave 26 between them.
void buildTargets(Node& card, GameOverChoices& choices) {
    Node& row = area(card, "Targets", acrossBottom(84, 176));
    choices.kage1ButtonW = &targetButton(row, "ShadowSword1", "icons/shadow_sword", mainText("影の剣"), "1",
                                         -GameOverChoices::kTargetSpacing);
    choices.kage2ButtonW = &targetButton(row, "ShadowSword2", "icons/shadow_sword", mainText("影の剣"), "2");
    choices.goldButtonW =
        &targetButton(row, "GoldCrystal", "icons/gold_crystal", [] { return L::Item("金のクリスタル"); });
    badge(choices.kage1ButtonW->content(), top(-24, 184, 42), kRed, mainText("オススメ"));
    choices.kage1ButtonW->onClick = [&choices] { choices.BUTTON_Kage1(); };
    choices.kage2ButtonW->onClick = [&choices] { choices.BUTTON_Kage2(); };
    choices.goldButtonW->onClick = [&choices] { choices.BUTTON_Gold(); };
}

GameOverChoices& buildChoices(Node& root) {
    auto& choices = root.add<GameOverChoices>();
    choices.buttonStrMatomeCG = &hiddenGroup(root, "ChoiceLabels");
    Node& labels = choices.buttonStrMatomeCG->node();
    // The 330 on the right keeps the text clear of the shop button, which is 270 wide and lies
    // over this card from the other group.
    choices.leftCoinGTXW = &label(plate(labels, coinCard()).node(), fill(kMargin, 30, 330, 30), kCardText);
    choices.itemExpGTXW = &label(plate(labels, experienceCard()).node(), acrossTop(34, 120, 110), kCardText);

    choices.buttonMatomeCG = &hiddenGroup(root, "Choices");
    Node& buttons = choices.buttonMatomeCG->node();
    // An area of the card's size but without a plate: the visible card belongs to the labels, and
    // this one only places the button on it.
    choices.shopYesButtonW =
        &pictureButton(area(buttons, "Coins", coinCard()), "LastShop", right(kMargin, 270, 100), "map/shop",
                       Tone::Blue, mainText("ショップ"));
    choices.shopYesButtonW->node().add<Group>();
    choices.shopYesButtonW->onClick = [&choices] { choices.BUTTON_Shop(); };

    Node& card = area(buttons, "Experience", experienceCard());
    iconButton(card, "AboutExperience", topRight(34, 34, 62, 62), "ui/help").onClick = [&choices] {
        choices.BUTTON_ExpSetumei();
    };
    buildTargets(card, choices);
    // Must be set before the choices are reset or shown, since both GameOverReInit and onFrame use
    // it without a check.
    choices._GameOver_Upgrade = &buildGameOverExperience(card, acrossBottom(24, 290, 24));
    button(buttons, "Next", onward(104), Tone::Gold, mainText("次へ")).onClick = [&choices] {
        choices.BUTTON_Next();
    };
    return choices;
}

// A card with a text over a minus and a plus, which are named "<name>Down" and "<name>Up".
GlyphTextCvsW& stepper(Node& parent, const std::string& name, float y, const engine::Action& down,
                       const engine::Action& up) {
    Node& card = plate(parent, center(0, y, kCardWidth, 334)).node();
    // One box split into two columns, so that minus and plus come out equal in size.
    const Box keys = bottom(kMargin, 440, kButtonHeight);
    iconButton(card, name + "Down", keys.column(0, 2, 40), "ui/minus", Tone::Blue).onClick = down;
    iconButton(card, name + "Up", keys.column(1, 2, 40), "ui/plus", Tone::Blue).onClick = up;
    GlyphTextCvsW& text = label(card, acrossTop(34, 144, kMargin), kCardText);
    text.style.lineSpacing = 24;
    return text;
}

GameOver_FirstLVChange& buildStartLevel(Node& root) {
    Group& group = hiddenGroup(root, "StartLevel");
    Node& node = group.node();
    // Ready only when fully opaque, unlike the choices, which take input from an alpha of 0.8.
    node.add<Landmark>(Landmark::Kind::Window).isReady = [&group] { return group.alpha >= 1; };
    auto& panel = node.add<GameOver_FirstLVChange>();
    panel._CanvasGroup = &group;
    // The two cards of 334 at 78 and -283 reach from 245 down to -450, the same stretch as the two
    // cards of the choices, with 27 between them.
    panel.setumei1Text = &stepper(
        node, "Level", 78, [&panel] { panel.BUTTON_NormalMinus(); }, [&panel] { panel.BUTTON_NormalPlus(); });
    panel.setumei2Text = &stepper(
        node, "Book", -283, [&panel] { panel.BUTTON_Item1Minus(); }, [&panel] { panel.BUTTON_Item1Plus(); });

    ButtonW& start = button(node, "StartRun", onward(150), Tone::Gold);
    start.onClick = [&panel] { panel.BUTTON_Next(); };
    panel.startText = start.buttonTextGTX;
    // Two lines, the start and its level, that fill the button.
    panel.startText->style.fontSize = 42;
    panel.startText->style.lineSpacing = -8;
    return panel;
}

// The pages and the choices are components of the same root. The choices are built after the page
// texts and so lie over them.
GameOver_TapAfter& buildPages(Node& root) {
    auto& pages = root.add<GameOver_TapAfter>();
    pages.mainText = &label(root, center(0, -100, 720, 680), kBody.sized(38));
    pages.mainText->style.lineSpacing = 24;
    pages.tapText = &label(root, center(310, -500, 80, 90), kBody.sized(68).colored(kGold).unwrapped());
    pages.choices = &buildChoices(root);
    pages.choices->_GameOver_FirstLVChange = &buildStartLevel(root);
    // The link back, which lets the start level reach the pages once the player has chosen.
    pages.choices->_GameOver_FirstLVChange->_GameOver_TapAfter = &pages;
    return pages;
}

} // namespace

MapSelectGameOverMana& buildGameOver(MapSelectSceneMana& screen) {
    Node& canvas = theme::canvas(screen.node(), "GameOverLayer", kOrder);
    // The controller is on the canvas and not on the root, so it can work while the root is
    // inactive and switch the root on itself.
    auto& gameOver = canvas.add<MapSelectGameOverMana>(screen);
    Node& root = area(canvas, "GameOver", fill());
    root.setActive(false);
    gameOver.gameovertitleObj = &root;

    // Touchable across the whole layer, so a tap that no button takes still lands on the game over
    // and not on the map below. It is built first to lie behind everything else.
    sliced(root, fill(), "map/dusk").touchable = true;
    gameOver.logoImage = &icon(root, center(0, 470, 780, 332));
    gameOver.restartText = &label(root, center(0, -100, kCardWidth, 80), kCardText.sized(44).unwrapped());

    GameOver_TapAfter& pages = *(gameOver.tool_TapAfter = &buildPages(root));
    // Ready in any of the three stages that wait for the player: the first tap, a page that may be
    // turned, or the choices once they have faded in. In the fades between them it is not.
    root.add<Landmark>(Landmark::Kind::Window).isReady = [&gameOver, &pages] {
        return gameOver.awaitsFirstTap() || pages.awaitsTap() || pages.choices->takesInput();
    };
    return gameOver;
}
