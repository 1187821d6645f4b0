/*
 * Places an experience total within its level, by the crystal's rules for gold and by the shadow
 * swords' for any other target.
 */
#include "hero/experience/level_progress.h"

#include "data/items/owned_items.h"
#include "data/rules/growth.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

using DataVI38W::ItemEXPType;
using OthEXPMana::GetEXPStr;

double GetNextLvLienExp(ItemEXPType target, double exp, int plusLV) {
    if (target == ItemEXPType::Gold)
        return GameConst_Crystal::GetNextExpLine(GameConst_Crystal::GetLV(exp) + plusLV);
    return GameConst_ShadowSword::GetNextExpLine(GameConst_ShadowSword::GetLV_Gold(exp) + plusLV);
}

bool isLastLevel(ItemEXPType target, double exp) {
    // A next line above this bound means that there is no further level to reach.
    constexpr double kBeyondAllLevels = 1e24;
    return GetNextLvLienExp(target, exp) > kBeyondAllLevels;
}

void showLevelProgress(engine::Image& bar, GlyphTextCvsW& figures, ItemEXPType target, double exp) {
    // In a level from 100 to 300, an experience of 150 fills 50 / 200 = 0.25 of the bar. At the
    // last level the divisor is enormous, so the bar stays all but empty.
    const double start = GetNextLvLienExp(target, exp, -1);
    const double needed = GetNextLvLienExp(target, exp) - start;
    TransformExtension::SetScaleX(bar.node(), (exp - start) / needed);
    figures.setText("<size=90%>EXP</size>  " + GetEXPStr(exp - start) + " / " +
                    (isLastLevel(target, exp) ? "???" : GetEXPStr(needed)));
}

std::string coinBonusText(double exp) {
    // The bonus is a fraction: 0.06 becomes "+6.00%".
    return '+' + engine::toFixedText(GameConst_Crystal::GetParame_Gold(exp) * 100, 2) + '%';
}
