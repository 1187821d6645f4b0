/*
 * Builds the skills' launchers on the field and their gauges and cut-in on the HUD, then joins
 * them. buildSkills makes the launchers first, because the gauges component is handed a pointer to
 * them, and MySkillMana receives the cut-in. The gauges share one helper that places them by row,
 * and the skill gauges come from a template that can make more of them.
 */
#include "combat/skills/skills_layout.h"

#include "battle/hud/hud_layout.h"
#include "combat/skills/awakening.h"
#include "combat/skills/cut_in.h"
#include "combat/skills/firing.h"
#include "combat/skills/launcher_parts.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

constexpr float kPitch = MySkill_KakuseiMana::kRowPitch;
constexpr Vec2 kGaugeSize{MySkill_KakuseiMana::kNarrowestRow, 42};
constexpr float kIconSize = 54;
constexpr float kBarInset = 5;

constexpr Color kAwakeningBar = Color::rgb(0xF0564A);
constexpr Color kShadowSwordBar = Color::rgb(0x9A72F0);
constexpr Color kSkillBar = Color::rgb(0x3E9EE8);

// `column` has no size: row 0 hangs from its origin. A skill's gauge has an icon at its left end, and its
// bar starts beside that, so that the least fill shows.
SkillGaugeOne& buildGauge(Node& column, float row, Color color, bool withIcon) {
    Node& root = area(column, "Gauge", topLeft(0, row * kPitch, kGaugeSize.x, kGaugeSize.y));
    // A gauge starts hidden, so whoever uses it has to switch its node on.
    root.setActive(false);
    auto& gauge = root.add<SkillGaugeOne>();
    gauge.backGaugeSR = &sliced(root, fill(), "ui/gauge_back");
    // With an icon the bar starts at 54, just past it; without one it keeps the same inset of 5 as
    // on its other sides.
    const float barX = withIcon ? kIconSize : kBarInset;
    // The pivot on the left edge holds that edge still when the bar is scaled, so it fills from
    // left to right.
    gauge.gaugeSR = &sliced(root, fill(barX, kBarInset, kBarInset, kBarInset).pivotAt(anchor::kLeft),
                            "ui/bar_fill", color);
    // Negative insets let the flash reach beyond the gauge's own edges.
    gauge.hatudouEfectSR = &sliced(root, fill(-8, -2, -8, -2), "ui/gauge_flash");
    if (withIcon) gauge.icoImage = &icon(root, left(0, kIconSize, kIconSize));
    gauge.label = &label(root, fill(SkillGaugeOne::kCaptionXAlone, 2, 12, 2),
                         kCaption.sized(26).alignedLeft().unwrapped());
    gauge.label->style.minFontSize = 14;
    return gauge;
}

// Takes the column alone, which is the form that skillGaugeTemplate needs for its builder. Row 2
// is also the row of auto2AtkGauge.
SkillGaugeOne& buildSkillGauge(Node& column) {
    return buildGauge(column, 2, kSkillBar, true);
}

MySkill_KakuseiMana& buildGauges(Node& hud) {
    Node& root = area(hud, "Gauges", topLeft(22, kBattleHeaderHeight, 0, 0));
    auto& gauges = root.add<MySkill_KakuseiMana>();
    gauges.KakuseiGauge = &buildGauge(root, 0, kAwakeningBar, false);
    gauges.autoAtkGauge = &buildGauge(root, 1, kShadowSwordBar, false);
    gauges.auto2AtkGauge = &buildGauge(root, 2, kShadowSwordBar, false);

    gauges.skillGaugeTemplate = {&root.addChild("Skills"), &buildSkillGauge};
    // Makes the first skill gauge right away, so skillGaugeOneP is set before anyone uses the
    // component.
    gauges.skillGaugeOneP = &gauges.skillGaugeTemplate.make();
    return gauges;
}

CutInMana& buildCutIn(Node& hud) {
    constexpr float kBannerWidth = 1200;
    Node& root = area(hud, "CutIn", center(0, CutInMana::kUsualRise, 820, 190));
    auto& cutIn = root.add<CutInMana>();
    // The width is divided by the scale at which the banner opens, so that it spans kBannerWidth
    // then: a scale of 2 would need 600 here.
    cutIn.cuttin =
        &icon(root, center(0, 0, kBannerWidth / CutInMana::kOpenScale, 190), "effects/gauges/cut_in");
    cutIn.cuttin->keepAspect = false;
    cutIn.title = &label(root, acrossTop(20, 72), kCaption.sized(56).colored(kGold).unwrapped());
    cutIn.numText = &label(root, acrossBottom(22, 76), kCaption.sized(60).unwrapped());
    // The parts are active but fully transparent, so nothing shows until their alpha is raised.
    cutIn.cuttin->color.a = cutIn.title->color.a = cutIn.numText->color.a = 0;
    return cutIn;
}

} // namespace

MySkill_KakuseiMana& buildSkills(Node& field, Node& hud) {
    Node& root = field.addChild("Skills");
    auto& launchers = root.add<EffectMySkill>();
    skill::buildBladeLaunchers(launchers);
    skill::buildMagicLaunchers(launchers);

    MySkill_KakuseiMana& gauges = buildGauges(hud);
    gauges.effectMySkill = &launchers;
    root.add<MySkillMana>().cutInMana = &buildCutIn(hud);
    return gauges;
}
