#include "battle/hud/hud_layout.h"

#include "battle/battle_screen.h"
#include "battle/hud/battle_log.h"
#include "battle/hud/header.h"
#include "battle/modes/normal_battle.h"
#include "debug/switches.h"
#include "engine/ui/group.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

constexpr float kEdge = 22;
constexpr float kCounterHeight = 60;

// Shows its target only while a mode's node is switched on.
class ShownWithMode : public engine::Component {
public:
    ShownWithMode(Node& target, const Node& mode) : target_(target), mode_(mode) {}

    void onFrame() override { target_.setActive(mode_.activeSelf()); }

private:
    Node& target_;
    const Node& mode_;
};

} // namespace

BattleMainUI& buildBattleHeader(Node& hud) {
    auto& header = hud.add<BattleMainUI>();
    header.topUICG = &hud.add<engine::Group>();
    Node& band = area(hud, "Header", acrossTop(0, kBattleHeaderHeight));
    header.leftEnemyTimesText =
        &counter(band, topLeft(kEdge, kEdge, 200, kCounterHeight), "battle/enemy_mark");
    header.getItemTimesText =
        &counter(band, topRight(kEdge + 236, kEdge, 150, kCounterHeight), "battle/box_mark");
    header.getCoinText = &counter(band, topRight(kEdge, kEdge, 220, kCounterHeight), "icons/coin");
    for (auto* count : {header.leftEnemyTimesText, header.getItemTimesText, header.getCoinText})
        count->setText("0");
    return header;
}

// It lies on the earth under the ground line, where it hides nothing of the fight. Its lines start at one
// place, further right in Japanese, Korean and Chinese, and the longest line of each language ends short of
// the edge.
BattlePlayerLogMana& buildBattleLog(Node& hud) {
    constexpr float kLine = BattlePlayerLogMana::kLineHeight;
    constexpr float kFontSize = 13.5f;
    // Where the lines start in the other languages, and the room of the compact scripts' lines.
    constexpr float kLinesX = 290;
    constexpr float kCompactScriptRoom = 170;
    constexpr Vec2 kSize{BattlePlayerLogMana::kCompactScriptX + kCompactScriptRoom,
                         kLine * (BattlePlayerLogMana::kMostLines + 1)};

    Node& root =
        area(hud, "Log", bottomRight(kEdge + 6, kEdge, kSize.x, kSize.y).pivotAt(anchor::kBottomRight));
    root.setScale(2);
    // The lines' places are measured from the left.
    Node& lines = area(root, "Lines", fill().pivotAt(anchor::kBottomLeft));
    auto& log = root.add<BattlePlayerLogMana>();
    log.skillLogEffectSR = &sliced(
        lines, bottomLeft(kLinesX - BattlePlayerLogMana::kFlashLead, 0, 40, kLine).pivotAt(anchor::kLeft),
        "battle/log_flash", kGold.withAlpha(0));

    log.skillLogText = &label(lines, fill(kLinesX, 0, 0, 0).pivotAt(anchor::kBottomLeft),
                              kCaption.sized(kFontSize).alignedLeft().atBottom().unwrapped());
    log.skillLogText->style.autoSize = false;
    log.skillLogText->style.lineSpacing = (kLine / kFontSize - 1.2f) * 100;
    return log;
}

void buildBattleControls(Node& hud, BattleSceneMana& screen) {
    if (!DebugCheckBox::inst->showDebugButtons) return;
    MainBattleMana_NormalType& normal = *screen._MainBattleMana_NormalType;
    Node& bar = area(hud, "DeveloperControls", bottomLeft(kEdge, kEdge, 480, 172));
    Node& normalOnly = area(bar, "Normal", fill());
    bar.add<ShownWithMode>(normalOnly, normal.node());

    int slot = 0;
    const auto add = [&slot](Node& parent, const char* name, const char* caption,
                             const engine::Action& action) {
        const Box box = fill().row(1 - slot / 3, 2, 8).column(slot % 3, 3, 8);
        button(parent, name, box, Tone::Violet, [caption] { return std::string(caption); }).onClick = action;
        ++slot;
    };
    add(bar, "DebugClear", "End", [&screen] { screen.activeMode()->Debug_Clear(); });
    add(normalOnly, "DebugSkip", "To map", [&normal] { normal.Debug_DirectMapSelect(); });
    add(normalOnly, "DebugLose", "HP 0", [&normal] { normal.Debug_HP0_Child(); });
    add(normalOnly, "DebugHitAll", "Hit all", [] { MainBattleMana_NormalType::Debug_EneAllAttack(); });
    add(normalOnly, "DebugReset", "Reset", [&normal] { normal.Debug_Reset(); });
}
