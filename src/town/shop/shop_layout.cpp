/*
 * Builds the town shop's window and connects its buttons to LayerUI_TownShop: a counter with the
 * shopkeeper's speech, and below it a shelf with three headings. No product is placed here. The
 * shop receives a template that knows how to build a tile, and stockShelf later takes tiles
 * through it, places them and resizes the window.
 */
#include "shell/widgets/kit.h"
#include "shell/windows/pop_windows.h"
#include "town/shop/product_button.h"
#include "town/shop/shop_window.h"

using namespace kit;

namespace {

constexpr Color kBadgeGround = Color::rgb(0x3B2F63);
constexpr Color kDiscountGround = Color::rgb(0xC2384C);

LayerUI_TownShop_ButtonOne& buildProduct(Node& shelf, LayerUI_TownShop& shop) {
    const ItemCell cell = itemCell(shelf, "Product", top(0, 174, 146));
    Node& root = cell.button.node();
    // Stays hidden until ON has filled it.
    root.setActive(false);
    auto& made = root.add<LayerUI_TownShop_ButtonOne>();
    made.layerUI_TownShop = &shop;
    made.button = &cell.button;
    cell.button.onClick = [&made] { made.BUTTON(); };

    made.icoImage = &cell.icon;
    top(8, 96, 96).applyTo(cell.icon.node());
    made.starIcoImage = &cell.star;
    made.costGTX = &cell.text;
    // First among its siblings, so that the pill lies beneath them.
    pill(cell.button.content(), acrossBottom(6, 38, 7)).node().setSiblingIndex(0);

    made.saleLabelGTX = &badge(root, topRight(-8, -10, 116, 36), kBadgeGround);
    made.saleLabelGTX->style.fontSize = 22;
    // The ground behind the word is what gets switched, and the discount, being its child, goes
    // with it.
    made.saleRTF = made.saleLabelGTX->node().parent();
    // The discount hangs just below the badge, clear of its word in every language.
    made.offCostGTX = &badge(*made.saleRTF, topRight(0, 38, 82, 34), kDiscountGround);
    made.offCostGTX->color = kYellow;
    // Likewise the text's parent, the cover itself, is kept for switching.
    made.soldOutRTF = cover(root, mainText("売切")).node().parent();
    return made;
}

// The shop gives it its place and its width. Its hint, on a second line, is pulled up beside the name.
GlyphTextCvsW& kindHeading(Node& shelf, const Words& words = {}) {
    // The pivot at the left edge makes the position set by placeHeadings the start of the heading,
    // from which its width extends.
    GlyphTextCvsW& made = heading(shelf, top(0, 0, 48).pivotAt({0, 0.8f}), words);
    made.style.fontSize = 29;
    made.style.lineSpacing = LayerUI_TownShop::kHeadingLineSpacing;
    // Keeps the hint on the second line, which the line spacing is made for.
    made.style.wrap = false;
    return made;
}

} // namespace

LayerUI_TownShop& buildTownShop(Node& layer) {
    const Window frame = window(layer, "TownShop", {860, 896}, mainText("ショップ"));
    auto& shop = frame.attach<LayerUI_TownShop>();
    PopWindowMana::inst->layerUI_TownShop = &shop;
    frame.close.onClick = [&shop] { shop.BUTTON_close(); };
    shop.ico = &frame.titleIcon();

    Node& counter = area(frame.body, "Counter", acrossTop(kHeaderHeight + 12, 132, kMargin));
    icon(counter, left(0, 150, 132), "town/shopkeeper");
    Node& speech = sliced(counter, fill(150, 4, 0, 0), "town/speech").node();
    shop.setumeGTX = &label(speech, fill(38, 8, 20, 8), kBody.sized(28));
    shop.setumeGTX->style.lineSpacing = -14;
    iconButton(speech, "Restock", bottomRight(14, 10, 44, 44), "town/restock").onClick = [&shop] {
        shop.BUTTON_ChangeProducts();
    };

    // Covers the whole body, as ShelfPlan measures from the window's top edge; its first row lies
    // low enough to clear the counter.
    Node& shelf = area(frame.body, "Shelf", fill());
    // These two get their words from writeHeadings when the shop opens.
    shop.LabelGTXW_item = &kindHeading(shelf);
    shop.LabelGTXW_skill = &kindHeading(shelf);
    shop.LabelGTXW_other = &kindHeading(shelf, mainText("その他"));
    shop.buttonObjP = {&shelf, [&shop](Node & parent) -> auto& {return buildProduct(parent, shop);
}
}
;
return shop;
}
