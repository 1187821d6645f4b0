/*
 * Shows a tap skill's name beside a damage number that trails the real total. OnCutIn starts the
 * fades and the widening and sets both totals to zero, OneFrameLockDmage stores the total to
 * reach, and onFrame moves the shown number toward it and rewrites the text. Reports therefore
 * count toward a banner only when they come after its OnCutIn.
 */
#include "combat/skills/cut_in.h"

#include "data/localize.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/util/number_chars.h"
#include "shell/util/scratch.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace tween = engine::tween;

namespace {

constexpr float kOpeningSeconds = 0.2f;
constexpr float kLingeringSeconds = 1.1f;
constexpr float kGapToGauges = 16;

// The colour and the node are separate tween targets, so both are cleared; otherwise a delayed
// fade-out from the last cut-in would blank the new one.
void showFor(engine::Graphic& graphic, float startAlpha, float seconds) {
    tween::kill(graphic);
    tween::kill(graphic.node());
    graphic.color.a = startAlpha;
    tween::fade(graphic, 1, kOpeningSeconds);
    tween::fade(graphic, 0, 0.5f).ease(engine::Ease::InSine).delay(seconds);
}

} // namespace

void CutInMana::keepBelow(const engine::Node& lastGauge) const {
    // Measured from the usual place, so that an earlier shift isn't counted twice. With the
    // banner's top at 40 and the gauge's bottom at 30, the overlap is 40 + 16 - 30 = 26, and the
    // banner goes down to 204.
    node().setAnchoredPosition({0, kUsualRise});
    const float gaugeBottom =
        node().toWorld().inverse().point(lastGauge.toWorld().point(lastGauge.rect().min)).y;
    const float overlap = node().rect().max.y + kGapToGauges - gaugeBottom;
    node().setAnchoredPosition({0, kUsualRise - std::max(overlap, 0.0f)});
}

void CutInMana::OnCutIn(std::string_view skillName, float skillTime) {
    const float seconds = skillTime + kLingeringSeconds;
    title->setText(skillName);
    showFor(*title, 0, seconds);
    showFor(*numText, 0, seconds);
    showFor(*cuttin, 1, seconds);
    cuttin->node().setScale({0, 1});
    tween::scaleX(cuttin->node(), kOpenScale, kOpeningSeconds);

    // Written into the room of the last one, so that a cut-in allocates nothing.
    goukeiStr.clear();
    if (L::EqualContry(L::E::JA)) goukeiStr.append("<size=65%>").append(L::Main("合計")).append("</size> ");
    // The total of the last cut-in's skill would otherwise be counted up to until the new skill reports.
    visualDamage = oneFrameSumDamage = 0;
    NumTextUPD();
}

void CutInMana::OneFrameLockDmage(double total) {
    oneFrameSumDamage = total;
    if (visualDamage == total) return;
    numText->node().setScale(1.2f);
    tween::scale(numText->node(), 1, 0.08f);
}

void CutInMana::onFrame() {
    if (visualDamage == oneFrameSumDamage) return;
    const double gap = oneFrameSumDamage - visualDamage;
    // A tenth of the gap and one point more, so that the total is really reached: toward 100 it
    // shows 11, then 20.9. A total that falls is shown at once.
    visualDamage = gap < 0 ? oneFrameSumDamage : std::min(visualDamage + gap * 0.1 + 1, oneFrameSumDamage);
    NumTextUPD();
}

void CutInMana::NumTextUPD() const {
    RopeText& line = QVRTemp::ropeText100.Set(goukeiStr);
    line.Append(QVRExt::GetCharA_Num(visualDamage)).Append(" <size=75%>").Append(L::Main("ダメージ"));
    numText->SetRopeText(line);
}
