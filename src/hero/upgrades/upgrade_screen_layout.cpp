/*
 * Lays out the upgrade window: the balance panel on top, a scrolling grid of offers in titled
 * sections, and the reset button in the footer. The screen component is attached first, because
 * the buttons' callbacks hold a reference to it. addOffers then walks kSections and fills the
 * screen's buttonA as it places the offers. The grid is measured in its own units and scaled as a
 * whole, so its height takes the same factor before it sets how far the list scrolls.
 */
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "hero/tall_window_layout.h"
#include "hero/upgrades/upgrade_offers.h"
#include "hero/upgrades/upgrade_screen.h"
#include "shell/widgets/kit.h"

#include <algorithm>

using namespace kit;

namespace {

using Group = UpgradeOffer::Group;

// The grid has units of its own, which these fit into the window: the least, on a phone, and the most, on a
// wider screen.
constexpr float kGridScale = 0.9f;
constexpr float kWidestGridScale = 1.2f;
// From one button to the next; with the size below this leaves a gap of 16 across and 12 down.
constexpr Vec2 kStep{444, 180};
constexpr Vec2 kButtonSize{428, 168};
// Two columns with no gap after the second: 444 + 428 = 872.
constexpr float kGridWidth = kStep.x + kButtonSize.x;

struct Section {
    Group group;
    float room; // above its first row
    float titleHeight;
    std::string (*title)();
};

std::string groupTitle(std::string_view key) {
    return L::Main("強化") + " " + L::Main(key);
}

constexpr Section kSections[]{
    {Group::General, 76, 60, [] { return L::Main("強化"); }},
    {Group::Boxes, 110, 60, [] { return groupTitle("宝箱確率"); }},
    {Group::Skills, 140, 100,
     [] { return groupTitle("スキル") + "\n" + L::Main("LMアップデートで追加予定"); }},
};

// The callback and buttonA keep the address of `offer`, so it must outlive the screen. The name
// takes its number from buttonA's size, so numbering runs on across the sections.
void addOffer(PlayerKyoukaLayer& screen, Node& grid, const Box& box, const UpgradeOffer& offer) {
    const std::string name = "Upgrade" + engine::toText(static_cast<int>(screen.buttonA.size()));
    ButtonW& press = button(grid, name, box);
    press.onClick = [&screen, &offer] { screen.ButtonON(offer); };

    const bool hasIcon = offer.group != Group::General || offer.picture;
    if (hasIcon) {
        socket(press.content(), center(-155, 0, 88, 88), kGold.withAlpha(0.6f));
        fill(112, 8, 10, 9).applyTo(press.buttonTextGTX->node());
    }
    // Made even for an offer without a socket, so each entry of buttonA has an Image to point to.
    Image& picture = icon(press.content(), center(-155, 0, 60, 60));
    if (offer.group == Group::Boxes)
        icon(press.content(), center(-150, -30, 90, 90), "icons/rarity" + engine::toText(offer.rarity));
    kCaption.sized(30).applyTo(*press.buttonTextGTX);
    screen.buttonA.push_back({&offer, press.buttonTextGTX, &picture});
}

// Returns the grid's height.
float addOffers(PlayerKyoukaLayer& screen, Node& grid) {
    float y = 0;
    for (const Section& section : kSections) {
        y += section.room;
        // The title ends 14 above its first row. For the first section it starts at 76 - 60 - 14 =
        // 2; a section with a taller title needs more room.
        heading(grid, acrossTop(y - section.titleHeight - 14, section.titleHeight), section.title)
            .style.fontSize = 36;
        int count = 0;
        for (const UpgradeOffer& offer : UpgradeOffer::all()) {
            if (offer.group != section.group) continue;
            // Fills row by row: the fourth offer has count 3, so it goes to column 1, row 1, at
            // (444, 180).
            const Vec2 place = kStep * Vec2(count % 2, count / 2);
            addOffer(screen, grid, topLeft(place.x, y + place.y, kButtonSize.x, kButtonSize.y), offer);
            ++count;
        }
        // Rounded up, so five offers take three rows. A section without offers adds only its room.
        const int rows = (count + 1) / 2;
        y += kStep.y * static_cast<float>(rows);
    }
    return y;
}

} // namespace

PlayerKyoukaLayer& buildUpgradeScreen(Node& layer) {
    // It has no title: the balance of stones heads it, under the cross.
    const Window frame = tallWindow(layer, "UpgradeStones", {});
    auto& screen = frame.attach<PlayerKyoukaLayer>();
    frame.close.onClick = [&screen] { screen.BUTTON_Close(); };

    constexpr float kAboutHeight = 164;
    Node& about = panel(frame.content, acrossTop(kRoomForCross, kAboutHeight)).node();
    screen.setumeiGTXW = &label(about, fill(20, 8, 20, 8), kBody.centered().unwrapped());

    screen.list = &scrollArea(frame.content,
                              fill(0, kRoomForCross + kAboutHeight + 8, -kScrollBarRoom, kFooterRoom), 0);
    Node& content = screen.list->content();
    Node& grid = area(content, "Offers", top(0, kGridWidth, 0).pivotAt(anchor::kTop));
    // A content width of 872 gives a scale of 1; below about 785 the scale stays at 0.9, and above
    // about 1046 at 1.2.
    const float scale = std::clamp(content.size().x / kGridWidth, kGridScale, kWidestGridScale);
    grid.setScale(scale);
    content.setSizeDelta({0, addOffers(screen, grid) * scale});

    button(frame.content, "Reset", footer(), Tone::Violet, mainText("リセット")).onClick = [&screen] {
        screen.BUTTON_KyoukasekiReset();
    };
    return screen;
}
