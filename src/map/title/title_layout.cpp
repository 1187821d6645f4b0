/*
 * Builds the title's node tree and connects it to TitleSceneMana, which does the showing and
 * hiding. The logo, its shade and the controls start out invisible, and the black cover starts out
 * opaque. The builder also fills the pointers and callbacks that the screen and the language menu
 * use without checking, so they must all be set before the screen is started.
 */
#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "map/title/demo_layout.h"
#include "map/title/language_menu.h"
#include "map/title/title_screen.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"

namespace {

using namespace kit;

constexpr float kLogoY = 360;

// A squat screen shows too little earth for two rows, but has room between the buttons.
class StartPlacement : public engine::Component {
public:
    // Placed anew each frame, so the button follows a change of the screen's shape. A parent 1010
    // wide still counts as tall and gets 116; anything wider gets 8.
    void onAfterFrame() override {
        const bool isSquat = node().parent()->size().x > kSquatWidth;
        bottom(isSquat ? 8 : 116, 370, 110).applyTo(node());
    }

private:
    static constexpr float kSquatWidth = 1010;
};

// Both transparent and inactive: the screen switches the picture on and then fades it in, and
// reads the active state to tell whether the logo is up.
Image& hiddenPicture(Node& canvas, const Box& box, std::string_view picture) {
    Image& image = icon(canvas, box, picture);
    image.color.a = 0;
    image.node().setActive(false);
    return image;
}

// They stand on the dark earth, clear of the scene.
void buildControls(Node& canvas, TitleSceneMana& title) {
    Node& controls = area(canvas, "Controls", fill());
    title.mainUI2CG = &controls.add<engine::Group>();
    // Only the alpha hides the controls; their nodes stay active. The screen therefore turns the
    // Backup and Language buttons down while the alpha is low.
    title.mainUI2CG->alpha = 0;

    ButtonW& start = button(controls, "Start", {}, Tone::Bare, mainText("START"));
    start.node().add<StartPlacement>();
    start.onClick = [&title] { title.BUTTON_Start(); };
    title.startGTX = start.buttonTextGTX;
    title.startGTX->style.wrap = false;
    title.startGTX->style.fontSize = 68;
    title.startGTX->style.characterSpacing = 14;

    button(controls, "Backup", bottomLeft(28, 22, 290, 80), Tone::Violet, buttonText("バックアップ"))
        .onClick = [&title] { title.BUTTON_BackUp(); };
    title.langeChangeButtonW = &pictureButton(controls, "Language", bottomRight(28, 22, 290, 80),
                                              "title/globe", Tone::Violet, buttonText("言語変更"));
    title.langeChangeButtonW->onClick = [&title] { title.BUTTON_LangeChange(); };
}

// Takes over only the parent, the anchors and the pivot. Size and position are left empty, and the
// language menu sets them, with the text, straight afterwards.
ButtonW* copyButton(const ButtonW& model, std::string_view name) {
    const Node& place = model.node();
    return &button(*place.parent(), name, {place.anchorMin(), place.anchorMax(), {}, {}, place.pivot()});
}

} // namespace

TitleSceneMana& buildTitleScreen(Node& scene) {
    Node& root = addScreenRoot(scene, "title");
    auto& title = root.add<TitleSceneMana>();
    // The screen counts as ready only when a tap would start the game, not as soon as it is built.
    root.get<engine::Landmark>()->isReady = [&title] { return title.awaitsStart(); };
    title.demo = &buildTitleDemo(root);
    title._TitleLangeMana = &root.add<TitleLangeMana>();
    title._TitleLangeMana->copyButton = copyButton;

    Node& canvas = theme::canvas(root, "TitleUI", theme::order::kScreenUi);
    title.titleLogo_Syakou = &hiddenPicture(canvas, center(0, kLogoY + 40, 1000, 700), "title/logo_shade");
    // The English logo is only a first picture; InitAnime picks the one for the current language
    // before the logo is shown.
    title.titleLogo = &hiddenPicture(canvas, center(0, kLogoY, 840, 515), "title/logo_en");
    buildControls(canvas, title);
    title.frontBlackSR = &sliced(canvas, fill(), "ui/fill", engine::kBlack);
    return title;
}
