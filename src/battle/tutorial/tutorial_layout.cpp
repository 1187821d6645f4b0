/*
 * Builds the node tree of the tutorial and fills in the pointers that BattleTutorialMana works
 * with: the shade, the two pictures, the balloon with its tail and dots, and the sword and hero it
 * points at. The root and the pictures start switched off, and the tutorial turns them on when
 * their step comes. At the end it registers with TutorialMana, whose `inst` must therefore exist
 * already.
 */
#include "battle/tutorial/battle_tutorial.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "shell/screens/tutorials.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"

using namespace kit;

namespace {

// The strip under the balloon's body that is left free for the tail.
constexpr float kTailHeight = 26;
constexpr Vec2 kPictureSize{440, 230};

// Returns the group rather than the node, because the tutorial fades the picture as a whole. The
// node starts inactive, and fadeIn wakes it.
engine::Group& buildPicture(Node& root, std::string_view name, float y) {
    Node& frame = plate(root, center(0, y, kPictureSize.x, kPictureSize.y)).node();
    frame.setName(name);
    frame.setActive(false);
    return frame.add<engine::Group>();
}

// The hero three times, with an ever larger sword.
void drawGrowth(Node& picture) {
    constexpr float kGround = -92;
    // The steps from hero to hero are 132 and then 146, which leaves more room as the blade grows.
    constexpr struct {
        float x;
        float bladeScale;
    } kStages[] = {{-160, 0.7f}, {-28, 1.35f}, {118, 2.25f}};

    for (const auto& stage : kStages) {
        Node& hero = area(picture, "Hero", center(stage.x, kGround, 0, 0));
        const auto add = [&hero](std::string_view name, Vec2 at, float scale) -> Image& {
            Image& part = icon(hero, center(0, 0, 0, 0), name);
            part.fitNodeToSprite();
            // Takes the pivot from the sprite, so that a part is placed, scaled and turned about
            // the point its artwork defines. The blade can then grow without leaving the hand.
            part.node().setPivot(part.sprite->pivot);
            part.node().setPosition(at);
            part.node().setScale(scale);
            return part;
        };
        add("hero/blade", {20, 24}, stage.bladeScale).node().setRotation(-12);
        add("hero/cloak_idle_0", {}, 1.25f).color = Color::rgb(0xE0433F);
        add("hero/body_idle", {}, 1.25f);
        add("hero/head_idle", {}, 1.25f);
    }
    for (const float x : {-88.0f, 56.0f})
        icon(picture, center(x, -48, 34, 34), "ui/arrow").color = kGold;
}

void buildBalloon(Node& root, BattleTutorialMana& tutorial) {
    // With the pivot at the bottom, the offsets of the tutorial give the height of the lower edge,
    // and a taller balloon grows upwards.
    Node& balloon = area(root, "Balloon", center(0, 0, 350, 170).pivotAt(anchor::kBottom));
    tutorial.rtf = &balloon;
    tutorial.hukidasiCG = &balloon.add<engine::Group>();
    Node& body = sliced(balloon, fill(0, 0, 0, kTailHeight), "battle/balloon").node();

    tutorial.hukidasiImage = &icon(balloon, bottom(0, 48, 34), "battle/balloon_tail");
    // The upright tail is the sprite the image was just built with; `say` switches between the
    // two.
    tutorial.sp1 = tutorial.hukidasiImage->sprite;
    tutorial.sp2 = engine::sprite("battle/balloon_tail_leaning");

    tutorial.hukidasiText =
        &label(body, fill(22, 16, 22, 22), kBody.sized(24).centered().unwrapped().colored(kInk));
    // A label apart from the text, so that the dots can fade and change on their own.
    tutorial.hukidasiTentenText =
        &label(body, bottomRight(14, 6, 40, 40), kBody.sized(30).unwrapped().colored(kInk));
}

} // namespace

BattleTutorialMana& buildBattleTutorial(Node& parent, Node& guardedSword, Node& hero) {
    Node& root = parent.addChild("Tutorial");
    root.setActive(false);
    root.setLayer(theme::layer::kBattleFixed);
    root.add<engine::Canvas>(theme::order::kGuide);

    auto& tutorial = root.add<BattleTutorialMana>();
    // Reports the window as ready only while a tap would count. The landmark sits on the same node
    // as the tutorial it refers to.
    root.add<engine::Landmark>(engine::Landmark::Kind::Window).isReady = [&tutorial] {
        return tutorial.takesTap();
    };
    tutorial.mapSordTF = &guardedSword;
    tutorial.myTF = &hero;

    // Much larger than the balloon and pictures, to cover the whole view. It takes no touches; the
    // tutorial reads taps from the input directly. Its alpha is set when the tutorial begins.
    tutorial.tutorialZenmen = &area(root, "Shade", center(0, 0, 4000, 2000)).add<Image>();
    tutorial.tutorialZenmen->color = kInk;
    tutorial.tutorialZenmen->touchable = false;

    tutorial.mode3GazouSetumeiCG = &buildPicture(root, "Growth", 140);
    drawGrowth(tutorial.mode3GazouSetumeiCG->node());
    tutorial.mode4GazouSetumeiCG = &buildPicture(root, "Skills", 205);
    icon(tutorial.mode4GazouSetumeiCG->node(), fill(10), "battle/tutorial_skills");
    buildBalloon(root, tutorial);

    TutorialMana::inst->battleTutorialMana = &tutorial;
    return tutorial;
}
