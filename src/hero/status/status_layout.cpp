/*
 * Builds the status window from top to bottom: the stage with hero and sword beside the column of
 * stats, the bonus button, then the equipment and skill lists. The steps store pointers to the
 * nodes they make in LayerUI_Status, whose methods the close and bonus buttons call. The vertical
 * positions follow from one another, so a taller stage pushes down what comes below it.
 */
#include "data/localize.h"
#include "engine/render/sprite.h"
#include "engine/ui/clip.h"
#include "hero/status/hero_portrait.h"
#include "hero/status/slot_lists_layout.h"
#include "hero/status/status_window.h"
#include "hero/status/sword_portrait.h"
#include "hero/tall_window_layout.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"

using namespace kit;

namespace {

constexpr float kEdge = 32;
constexpr float kTop = 124;
constexpr Vec2 kStage{280, 452};
constexpr float kGround = 374; // from the top of the stage
constexpr float kBonusTop = kTop + kStage.y + 12;
constexpr float kBonusHeight = 80;

std::string remark(const std::string& text, std::string_view size) {
    return StrC::RT_SizeAlpha(text, size, "A0");
}

struct StatLine {
    const char* picture;
    float height;
    // A function and not a text, so that the table can be constexpr and the words are looked up
    // later.
    std::string (*caption)();
};

// The order is also that of statTexts and of the first entries of kanjiShifted. Heights of 3 * 62
// + 3 * 78, five gaps of 6 and the start at 1 make 451, just inside the stage's 452.
constexpr std::array<StatLine, LayerUI_Status::kStatCount> kStatLines{{
    {"icons/hp", 62, [] { return L::Main("剣の最大HP"); }},
    {"status/attack", 62, [] { return L::Main("攻撃力"); }},
    {"status/speed", 62, [] { return L::Main("移動速度"); }},
    {"status/size", 78,
     [] { return L::Main("剣の大きさ") + "\n" + remark("<nobr> " + L::Main("攻撃範囲が広がります"), "81"); }},
    {"status/knockback", 78,
     [] { return L::Main("ノックバック") + "\n" + remark(" " + L::Main("敵を吹っ飛ばす力"), "81"); }},
    {"status/awakening", 78,
     [] {
         // The remark may hold line breaks, and each new line needs the space that indents the
         // first.
         return "<nobr>" + L::Main("覚醒までの時間") + "</nobr>\n" +
                remark(" " + engine::replaceAll(L::Main("覚醒すると剣が大き"), "\n", "\n "), "75");
     }},
}};

void buildStats(Node& column, LayerUI_Status& status) {
    constexpr float kValueWidth = 110;
    Stack rows{.y = 1, .gap = 6};
    for (std::size_t i = 0; i < kStatLines.size(); ++i) {
        const StatLine& line = kStatLines[i];
        Node& row = strip(column, rows.next(line.height)).node();
        icon(row, left(12, 48, 48), line.picture);
        // Large enough that the remark under a name, which is a share of it, is still easily read.
        GlyphTextCvsW& caption =
            label(row, fill(72, 2, kValueWidth + 22, 2), kBody.sized(32).unwrapped(), line.caption);
        caption.style.lineSpacing = -4;
        status.kanjiShifted[i] = &caption.node();
        status.statTexts[i] = &label(row, right(16, kValueWidth, 56), kValue.colored(kGold));
    }
}

// Starts with an alpha of 0, so a light stays unseen until that is raised; its picture may be
// stretched to fill the box.
Image& swordLight(Node& sword, const Box& box, std::string_view picture) {
    Image& light = icon(sword, box, picture);
    light.keepAspect = false;
    light.material = engine::kAdditive;
    light.color = Color::rgb(0xBFEFFF).withAlpha(0);
    return light;
}

// It stands on its point, sunk a little into the ground, and grows from there.
void buildSword(SwordPortrait& portrait) {
    constexpr Vec2 kBlade{30, 81};
    Node& sword = icon(portrait.node(), center(0, 0, kBlade.x, kBlade.y), "hero/blade").node();
    // Once the blade is turned by 180 degrees, this point lies 7% of its length, about 5.7 of 81,
    // above the lower end; that much goes below the ground and is clipped.
    sword.setPivot({0.5f, 0.93f});
    sword.setPosition({44, 0});
    sword.setRotation(180);
    sword.setScale(0);
    portrait.sordTF = &sword;
    portrait.sordTFLith = {&swordLight(sword, fill(), "hero/blade"),
                           &swordLight(sword, center(0, 6, 30, 84), "ui/glow"),
                           &swordLight(sword, center(-5, 20, 14, 14), "status/glint"),
                           &swordLight(sword, center(6, 4, 18, 18), "status/glint"),
                           &swordLight(sword, center(-5, -10, 11, 11), "status/glint"),
                           &swordLight(sword, center(0, -21, 20, 20), "status/glint")};
}

void buildStage(Node& stage, LayerUI_Status& status) {
    // Ends at 8 + 366 = 374, which is kGround, so the clip hides what lies below the ground. The
    // figures are placed from its lower edge.
    Node& aboveGround = area(stage, "AboveGround", acrossTop(8, kGround - 8, 8));
    aboveGround.add<engine::Clip>();
    Node& figures = area(aboveGround, "Figures", bottom(0, 0, 0));
    status.animeEndShowObj = &figures;
    status.sword = &figures.add<SwordPortrait>();
    status.sword->room = kGround - 8;
    buildSword(*status.sword);

    Node& hero = buildHeroPortrait(figures, theme::order::kHeroScreen + 1).node();
    hero.setScale(1 / theme::kCanvasScale);
    hero.setPosition({-38, 0});
    status.kanjiShifted.back() = &hero;

    // A child of the stage and not of the clipped area, since it lies below the ground.
    const Gauge hp = gauge(stage, acrossBottom(14, 46, 16));
    status.hpGaugeTF = &hp.fill.node();
    status.currentHPHPMText = &hp.text;
}

void buildBonusButton(Node& body, LayerUI_Status& status) {
    ButtonW& bonus =
        pictureButton(body, "Bonus", acrossTop(kBonusTop, kBonusHeight, kEdge), "status/bonus", Tone::Gold);
    icon(bonus.content(), right(24, 26, 38), "ui/chevron");
    // The chevron reaches 24 + 26 = 50 from the right; 60 keeps the text off it.
    bonus.buttonTextGTX->style.margins.right = 60;
    bonus.onClick = [&status] { status.BUTTON_MaxLVBunus(); };
    status.lvbonusButtonW = &bonus;
}

} // namespace

LayerUI_Status& buildStatusWindow(Node& layer) {
    const Window frame = tallWindow(layer, "StatusWindow", mainText("ステータス"));
    frame.titleIcon("map/status");
    auto& status = frame.attach<LayerUI_Status>();
    frame.close.onClick = [&status] { status.BUTTON_Close(); };

    buildStage(icon(frame.body, topLeft(kEdge, kTop, kStage.x, kStage.y), "status/stage").node(), status);
    // The inset of 280 + 12 starts the column to the right of the stage.
    buildStats(area(frame.body, "Stats", acrossTop(kTop, kStage.y, kEdge).inset(kStage.x + 12, 0, 0, 0)),
               status);
    buildBonusButton(frame.body, status);
    buildSlotLists(status, kBonusTop + kBonusHeight + 10);
    return status;
}
