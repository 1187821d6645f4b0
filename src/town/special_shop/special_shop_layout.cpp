/*
 * Builds the special shop: a menu window and one further frame that carries all three offers. Each
 * offer is a component on that frame's root with a page of its own in the content, and the ring
 * offer holds the pointers to the three pages. SetContent switches all three at once, so every
 * page must be built before an offer is first opened. The click handlers keep references to the
 * components, which therefore have to live as long as their buttons.
 */
#include "data/localize.h"
#include "engine/core/strings.h"
#include "hero/status/hero_portrait.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/hero_part.h"
#include "shell/widgets/kit.h"
#include "shell/windows/pop_windows.h"
#include "theme/layers.h"
#include "town/shop/shop_window.h"
#include "town/special_shop/book_offer.h"
#include "town/special_shop/color_offer.h"
#include "town/special_shop/menu_window.h"
#include "town/special_shop/ring_offer.h"

using namespace kit;

namespace {

using RingOffer = LayerUI_CrystalOrKakinInfo1;

std::string ringName() {
    return L::Item("青いスキルリング");
}

std::string bookName() {
    return L::Item("始まりの書");
}

std::string aboutColors() {
    return L::Main("マントと頭の色を変更で1") + "\n" + L::Main("マントと頭の色を変更で2");
}

// One offer's page of the shared frame. Its title reaches up into the frame's header.
Node& page(const Window& frame, std::string_view name, const Words& title) {
    Node& made = area(frame.content, name, fill());
    // The title belongs to the page, so it appears and disappears with its offer. The negative top
    // lifts it 106 above the content.
    label(made, acrossTop(-106, kHeaderHeight - 30, 72), kTitle, title);
    return made;
}

// The glow reaches 24 beyond the box on each side and the picture stays 10 within it: a box of 170
// has a glow of 218 and a picture of 150.
void showcase(Node& parent, const Box& box, std::string_view picture) {
    Node& holder = area(parent, "Showcase", box);
    glow(holder, fill(-24));
    icon(holder, fill(10), picture);
}

ButtonW& priceButton(Node& parent, std::string_view name, const Box& box, Tone tone, purchase::Price price) {
    // The price is captured by value, because the parameter is gone by the time the text is asked
    // for.
    return button(parent, name, box, tone, [price] { return price.tag(); });
}

ButtonW& ringTerms(Node& parent, std::string_view name, const Box& box, Tone tone, purchase::Price price,
                   const Words& terms) {
    Node& row = panel(parent, box).node();
    // The text stops 216 from the right edge: the button takes 180 and stands 20 from that edge,
    // which leaves 16 between them.
    label(row, fill(24, 12, 216, 12), kBody.sized(28), terms);
    return priceButton(row, name, right(20, 180, kButtonHeight), tone, price);
}

RingOffer& buildRingOffer(const Window& frame) {
    auto& offer = frame.attach<RingOffer>();
    // The frame has a single cross, bound here once for all three offers. The other two builders
    // leave it alone.
    frame.close.onClick = [&offer] { offer.BUTTON_Close(); };
    Node& content = *(offer.ContentObj_RingEX = &page(frame, "Ring", ringName));

    Stack rows;
    Node& about = area(content, "About", rows.next(190));
    showcase(about, left(0, 170, 170), "icons/ring_blue");
    label(about, fill(194, 0, 0, 0), kBody, [] {
        return L::Main("青いスロットリング課金説明1") + "\n" +
               L::Main("青いスロットリング課金説明12", ringName());
    });
    ringTerms(content, "RingForOneRun", rows.next(180), Tone::Blue, RingOffer::kPriceForOneRun, [] {
        // The amount comes from the same constant as the button's price, so the description and
        // the button cannot disagree.
        const std::string price = L::IcoCrystal(1) + engine::toText(RingOffer::kPriceForOneRun.amount);
        return L::Main("青いスロットリング課金説明21") + "\n " +
               L::Main("青いスロットリング課金説明22", price);
    }).onClick = [&offer] { offer.BUTTON_Buy1(); };
    ringTerms(content, "RingForGood", rows.next(180), Tone::Gold, RingOffer::kPriceForGood, [] {
        return L::Main("青いスロットリング課金説明31") + "\n " + L::Main("青いスロットリング課金説明32");
    }).onClick = [&offer] { offer.BUTTON_Buy2(); };
    return offer;
}

Kakin_FirstBookWindow& buildBookOffer(const Window& frame, RingOffer& owner) {
    auto& offer = frame.attach<Kakin_FirstBookWindow>();
    offer._LayerUI_CrystalOrKakinInfo1 = &owner;
    // The page is stored with the ring offer and not with this one, since SetContent is what shows
    // and hides it.
    Node& content = *(owner.ContentObj_FirstBook = &page(frame, "Book", bookName));

    showcase(content, topLeft(0, 10, 140, 140), "inline/book");
    // Made without a text, which StrUPD writes at each opening. It begins at 160, to the right of
    // the picture's 140, and ends above the footer that holds the button.
    offer.setumeiGTXW = &label(content, fill(160, 6, 0, kFooterRoom - 10), kParagraph.sized(31));
    priceButton(content, "BuyBook", footer(), Tone::Gold, offer.kPrice).onClick = [&offer] {
        offer.BUTTON_Clystal();
    };
    return offer;
}

// The first colour, which is the hero's own, stands a little apart.
constexpr float kSwatchSize = 50;
constexpr float kSwatchStep = 54;
constexpr float kSwatchApart = 25;
// Seven steps of 54, the extra gap of 25 and the last swatch of 50 make 453.
constexpr float kSwatchesWidth =
    static_cast<float>(Kakin_PlayerColorWindow::kColors - 1) * kSwatchStep + kSwatchApart + kSwatchSize;

void buildSwatches(Node& row, Kakin_PlayerColorWindow& offer, int part) {
    // The part's number, 0 for the head and 1 for the cloak, also indexes the rims and goes to
    // ButtonFunc_Color, so the order must be the same in all three.
    const MyPartAnime::Palette& palette = part == 0 ? MyPartAnime::AtamaColorA : MyPartAnime::MantColorA;
    for (int i = 0; i < offer.kColors; ++i) {
        // Colour 0 stands at 0, colour 1 at 54 + 25 = 79 and colour 7 at 378 + 25 = 403, where its
        // 50 just fill the row's 453.
        const float x = static_cast<float>(i) * kSwatchStep + (i > 0 ? kSwatchApart : 0);
        const std::string name = (part == 0 ? "Head" : "Cloak") + engine::toText(i);
        ButtonW& swatch = button(row, name, left(x, kSwatchSize, kSwatchSize), Tone::Bare);
        // Adds (54 - 50) / 2 = 2 on a side, so that the areas of neighbouring swatches meet
        // without overlapping.
        widenHitArea(swatch, (kSwatchStep - kSwatchSize) / 2);
        // Three layers, from back to front: the rim shows for 4 at the edge, the ink for the next
        // 3, and the colour fills the 36 left in the middle. The rim gets no colour here, because
        // ButtonSelect sets it on opening.
        offer.colorWakImageA[part][i] = &sliced(swatch.content(), fill(), "ui/round");
        sliced(swatch.content(), fill(4), "ui/round", kInk);
        sliced(swatch.content(), fill(7), "ui/round", palette[i]);
        swatch.onClick = [&offer, part, i] { offer.ButtonFunc_Color(part, i); };
    }
}

Kakin_PlayerColorWindow& buildColorOffer(const Window& frame, RingOffer& owner) {
    constexpr float kHeroScale = 4.4f;
    auto& offer = frame.attach<Kakin_PlayerColorWindow>();
    offer._LayerUI_CrystalOrKakinInfo1 = &owner;
    Node& content = *(owner.ContentObj_ColorChange = &page(frame, "Colors", mainText("プレイヤー色変更")));

    Stack rows;
    Node& stage = panel(content, rows.next(270)).node();
    glow(stage, left(0, 270, 270));
    // An area without size, so that the scale of 4.4 enlarges the portrait around this one point.
    Node& feet = area(stage, "Feet", bottomLeft(150, 40, 0, 0));
    feet.setScale(kHeroScale);
    buildHeroPortrait(feet, theme::order::kScreenWindows + 1);
    label(stage, fill(280, 16, 24, 16), kBody.sized(28), aboutColors);

    // The cape's row lies 95 below the head's.
    constexpr float kRowStep = 95;
    // Without the gap between rows, the two rows of swatches lie exactly kRowStep apart.
    rows.gap = 0;
    for (int part = 0; part < offer.kParts; ++part) {
        Node& row = area(content, "Swatches", rows.next(kRowStep));
        // The name keeps to the panel's left edge above, and the colours to its right edge.
        label(row, fill(0, 0, kSwatchesWidth + kGap, 0), kHeading, mainText(part == 0 ? "頭" : "マント"));
        buildSwatches(area(row, "Colors", right(0, kSwatchesWidth, kRowStep)), offer, part);
    }
    return offer;
}

void menuEntry(Node& parent, std::string_view name, const Box& box, std::string_view picture,
               const Words& title, const Words& about, const engine::Action& choose) {
    ButtonW& entry = button(parent, name, box, Tone::Cell);
    entry.onClick = choose;
    // The picture ends at 20 + 130 = 150 and the texts begin at 170. On the right they stop at 70,
    // clear of the chevron, which takes the space from 20 to 60.
    showcase(entry.content(), left(20, 130, 130), picture);
    label(entry.content(), acrossTop(16, 50).inset(170, 0, 70, 0), kHeading, title);
    label(entry.content(), fill(170, 68, 70, 14), kParagraph.sized(28), about);
    icon(entry.content(), right(20, 40, 40), "ui/chevron");
}

KakinManaWindow& buildMenu(Node& layer) {
    constexpr float kEntryHeight = 170;
    const Window frame = window(layer, "SpecialShop", {780, 900}, mainText("ショップ"));
    auto& menu = frame.attach<KakinManaWindow>();
    frame.close.onClick = [&menu] { menu.BUTTON_Close(); };
    frame.titleIcon("icons/crystal");

    Stack rows;
    Node& intro = area(frame.content, "Intro", rows.next(170));
    icon(intro, left(0, 170, 150), "town/crystal_dealer");
    label(intro, fill(190, 0, 0, 0), kBody.sized(26), [] {
        return StrC::RT_Size(L::Main("アイテム"), "150") + "\n" +
               L::Main("すべてのアイテムは無料で取得でき1") + "\n" +
               L::Main("すべてのアイテムは無料で取得でき2");
    });
    menuEntry(frame.content, "BlueRing", rows.next(kEntryHeight), "icons/ring_blue", ringName,
              mainText("青いスロットリング課金説明1"), [&menu] { menu.BUTTON_One_AoiSlotRing(); });
    menuEntry(frame.content, "FirstBook", rows.next(kEntryHeight), "inline/book", bookName,
              mainText("開始ステージのLVを変更できます"), [&menu] { menu.BUTTON_One_FirstBook(); });
    menuEntry(frame.content, "HeroColors", rows.next(kEntryHeight), "town/palette",
              mainText("プレイヤー色変更"), aboutColors, [&menu] { menu.BUTTON_One_PlayerColor(); });
    return menu;
}

} // namespace

KakinManaWindow& buildSpecialShop(Node& layer) {
    // The menu is built before the offers' frame, so an offer is drawn over the menu that opens
    // it.
    KakinManaWindow& menu = buildMenu(layer);
    // This size is a starting value: SetContent sets it again whenever an offer opens.
    const Window frame = window(layer, "Offer", {700, 750});
    RingOffer& ring = buildRingOffer(frame);
    menu._LayerUI_CrystalOrKakinInfo1 = &ring;
    menu._Kakin_FirstBook = &buildBookOffer(frame, ring);
    menu._Kakin_PlayerColorWindow = &buildColorOffer(frame, ring);
    // The town shop opens the very same ring offer, so the frame has two ways in and the ring is
    // sold in one place.
    PopWindowMana::GetTownShopWindowClass().layerUI_CrystalOrKakinInfo1 = &ring;
    return menu;
}
