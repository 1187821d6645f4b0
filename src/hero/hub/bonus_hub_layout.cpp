/*
 * Builds the bonus hub window, with four entries under the cross and a row of town tiles at the
 * bottom, and then the upgrade screen in the same layer. The builder keeps pointers to the widgets
 * in the fields of StatBonusWindow and ties each press to one of its methods, so the component
 * reaches its widgets through those fields.
 */
#include "hero/hub/bonus_hub.h"
#include "hero/upgrades/upgrade_screen.h"
#include "shell/widgets/kit.h"

using namespace kit;

namespace {

// Refers to widgets that hang in the node tree, so copying it copies no widget.
struct Entry {
    ButtonW& button;
    Image& emblem;
};

Entry entry(Node& parent, std::string_view name, int row, std::string_view picture) {
    ButtonW& press = button(parent, name, fill().row(row, 4, 20));
    // The insets keep the text clear of both pictures: the socket ends at 18 + 116 = 134 and the
    // text starts at 156, while the chevron takes 24 + 36 = 60 on the right, where the text stops
    // at 72.
    fill(156, 10, 72, 10).applyTo(press.buttonTextGTX->node());
    kCaption.sized(36).alignedLeft().unwrapped().applyTo(*press.buttonTextGTX);
    Node& holder = socket(press.content(), left(18, 116, 116), kGold.withAlpha(0.6f)).node();
    // Light from behind keeps an emblem bright that the window shows half transparent.
    glow(holder, fill(4), kGold.withAlpha(0.35f));
    icon(press.content(), right(24, 36, 48), "ui/chevron").color.a = 0.7f;
    return {press, icon(holder, fill(12), picture)};
}

// The towns stand in a row under the entries, one step apart about the middle.
void addTowns(Node& content, StatBonusWindow& hub) {
    Node& row = area(content, "Towns", bottom(0, 0, StatBonusWindow::kTownRowHeight));
    for (std::size_t i = 0; i < hub.townIcons.size(); ++i) {
        // Every tile starts at the middle of the row. Its width is a step less kGap, so tiles set
        // one step apart have just kGap between them.
        ButtonW& tile = button(
            row, "Town" + std::to_string(i),
            center(0, 0, StatBonusWindow::kTownStep - kGap, StatBonusWindow::kTownRowHeight), Tone::Cell);
        // The place is captured by value, because each tile needs its own number after the loop
        // has ended.
        tile.onClick = [&hub, i] { hub.IcoOn(static_cast<int>(i)); };
        glow(tile.content(), top(2, 150, 130), kGold.withAlpha(0.2f));
        StatBonusWindow::TownIcon& town = hub.townIcons[i];
        town.button = &tile;
        town.picture = &icon(tile.content(), top(10, 108, 108));
        town.level = tile.buttonTextGTX;
        acrossBottom(10, 44, 6).applyTo(town.level->node());
    }
}

} // namespace

StatBonusWindow& buildBonusHub(Node& layer) {
    // It has no title: the entries begin under the cross.
    constexpr float kEntriesHeight = 682;
    const float withoutTowns = kRoomForCross + kEntriesHeight + 2 * kMargin;
    const Window frame = window(layer, "BonusHub", {740, withoutTowns}, {}, {.header = false});
    auto& hub = frame.attach<StatBonusWindow>();
    hub.heightWithoutTowns = withoutTowns;
    // The entries hang from the top and the towns stand at the bottom, so the extra height opens
    // room for the row without shifting the entries.
    hub.heightWithTowns = withoutTowns + kGap + StatBonusWindow::kTownRowHeight;
    frame.close.onClick = [&hub] { hub.BUTTON_close(); };

    Node& entries = area(frame.content, "Entries", acrossTop(kRoomForCross, kEntriesHeight));
    hub.lvbonusButtonW = &entry(entries, "LevelBonuses", 0, "status/level_laurel").button;
    hub.lvbonusButtonW->onClick = [&hub] { hub.BUTTON_MaxLVBunus(); };

    const Entry crystal = entry(entries, "CoinBonus", 1, "icons/gold_crystal");
    hub.coinZoukaButtonW = &crystal.button;
    hub.coinZoukaIcoImage = &crystal.emblem;
    crystal.button.onClick = [&hub] { hub.BUTTON_GoldCrystal(); };

    const Entry swords = entry(entries, "AutoAttack", 2, "icons/shadow_sword");
    hub.ZidouKOugekiButtonW = &swords.button;
    hub.zidouKougekiIcoImage = &swords.emblem;
    swords.button.onClick = [&hub] { hub.BUTTON_ZidouKougeki(); };

    hub.KyoukaSekiButtonW = &entry(entries, "Stones", 3, "inline/upgrade_stone").button;
    hub.KyoukaSekiButtonW->onClick = [&hub] { hub.BUTTON_Kyoukaseki(); };
    addTowns(frame.content, hub);

    hub._PlayerKyoukaLayer = &buildUpgradeScreen(layer);
    return hub;
}
