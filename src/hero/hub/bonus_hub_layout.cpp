#include "hero/hub/bonus_hub.h"
#include "hero/upgrades/upgrade_screen.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

struct Entry {
    ButtonW& button;
    Image& emblem;
};

Entry entry(Node& parent, std::string_view name, int row, std::string_view picture) {
    ButtonW& press = button(parent, name, fill().row(row, 4, 20));
    fill(156, 10, 72, 10).applyTo(press.buttonTextGTX->node());
    kCaption.sized(36).alignedLeft().unwrapped().applyTo(*press.buttonTextGTX);
    Node& holder = socket(press.content(), left(18, 116, 116), kGold.withAlpha(0.6f)).node();
    // Light from behind keeps an emblem bright that the window shows half transparent.
    glow(holder, fill(4), kGold.withAlpha(0.35f));
    icon(press.content(), right(24, 36, 48), "ui/chevron").color.a = 0.7f;
    return {press, icon(holder, fill(12), picture)};
}

} // namespace

StatBonusWindow& buildBonusHub(Node& layer) {
    const Window frame = window(layer, "BonusHub", {740, 850}, mainText("ボーナス"));
    auto& hub = frame.attach<StatBonusWindow>();
    frame.close.onClick = [&hub] { hub.BUTTON_close(); };

    hub.lvbonusButtonW = &entry(frame.content, "LevelBonuses", 0, "status/level_laurel").button;
    hub.lvbonusButtonW->onClick = [&hub] { hub.BUTTON_MaxLVBunus(); };

    const Entry crystal = entry(frame.content, "CoinBonus", 1, "icons/gold_crystal");
    hub.coinZoukaButtonW = &crystal.button;
    hub.coinZoukaIcoImage = &crystal.emblem;
    crystal.button.onClick = [&hub] { hub.BUTTON_GoldCrystal(); };

    const Entry swords = entry(frame.content, "AutoAttack", 2, "icons/shadow_sword");
    hub.ZidouKOugekiButtonW = &swords.button;
    hub.zidouKougekiIcoImage = &swords.emblem;
    swords.button.onClick = [&hub] { hub.BUTTON_ZidouKougeki(); };

    hub.KyoukaSekiButtonW = &entry(frame.content, "Stones", 3, "inline/upgrade_stone").button;
    hub.KyoukaSekiButtonW->onClick = [&hub] { hub.BUTTON_Kyoukaseki(); };

    hub._PlayerKyoukaLayer = &buildUpgradeScreen(layer);
    return hub;
}
