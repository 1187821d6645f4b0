/*
 * Builds the town's hub window with its doors, and the picker window with its row of cards. Each
 * builder attaches a window class to a frame, stores pointers to the widgets in it and sends
 * clicks to its methods. Apart from fixed captions and pictures the widgets start blank, and
 * filling them is left to those classes. The hub is also registered with the popup manager, while
 * the picker is only returned.
 */
#include "shell/windows/pop_windows.h"
#include "town/hub/town_hub.h"
#include "town/hub/town_picker.h"
#include "town/scene_layout.h"
#include "town/town_look.h"

using namespace kit;

namespace {

constexpr float kDoorHeight = 104;

// Makes a building's button and, as a child that covers it, a shutter with a muted picture and the
// text for an unavailable building. Both pointers are returned, so that the hub can handle the
// shutter apart from the button.
LayerUI_Town_ButtonOne door(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                            const Words& caption, const engine::Action& enter) {
    ButtonW& made = pictureButton(parent, name, box, picture, Tone::Blue, caption);
    made.onClick = enter;
    Node& shutter = sliced(made.node(), fill(-1), "town/shutter").node();
    icon(shutter, left(kGap, 56, 56), picture).color = kMuted.withAlpha(0.55f);
    label(shutter, fill(76, 8, 16, 8), kNote.centered().colored(kMuted).unwrapped(),
          town_look::unavailableText);
    return {&made, &shutter};
}

void buildDoors(Node& content, LayerUI_Town& hub) {
    // Rows count from the bottom edge: row 0 touches it, and each further one lies a door's height
    // and a gap higher.
    const auto row = [](int fromBottom) {
        return acrossBottom(static_cast<float>(fromBottom) * (kDoorHeight + kGap), kDoorHeight);
    };
    // The shop has a full row and no shutter, and the hub keeps no pointer to its button.
    pictureButton(content, "TownShopDoor", row(2), "icons/shop", Tone::Gold, buttonText("アイテム購入"))
        .onClick = [&hub] { hub.BUTTON_shop(); };
    hub.kaihukuButtonW = door(content, "HospitalDoor", row(1).column(0, 2), "icons/hospital",
                              buttonText("回復"), [&hub] { hub.BUTTON_Kaihuku(); });
    // This door is built without a caption, unlike the others.
    hub.kaziyaButtonW = door(content, "BlacksmithDoor", row(1).column(1, 2), "icons/blacksmith", {},
                             [&hub] { hub.BUTTON_Kaziya(); });
    hub.sindenButtonW = door(content, "TempleDoor", row(0).column(0, 2), "icons/temple", buttonText("神殿"),
                             [&hub] { hub.BUTTON_Sinden(); });
    hub.tougizyouButtonW = door(content, "ArenaDoor", row(0).column(1, 2), "icons/arena",
                                buttonText("闘技場"), [&hub] { hub.BUTTON_Tougizyou(); });
}

ShopSelectPopWindow_IcoOne& buildTownCard(Node& row, ShopSelectPopWindow& picker, std::size_t index) {
    constexpr float kBuildingStep = 50;
    // Positions are relative to the row's origin, with card 0 on it and the others to its right,
    // so moving the row moves all cards together.
    const float x = static_cast<float>(index) * ShopSelectPopWindow::kCardStep;
    ButtonW& tile = button(row, "Town" + std::to_string(index), center(x, 0, 178, 260), Tone::Cell);
    auto& card = tile.node().add<ShopSelectPopWindow_IcoOne>();
    // The card starts at its resting scale, so it has the right size before the first press.
    tile.node().setScale(card.defaultAnimeScale);
    // The index is copied, while the picker is held by reference and must outlive the card.
    tile.onClick = [&picker, index] { picker.IcoOn(index); };
    tile.onPressedChanged = [&card](bool pressed) { card.setPressed(pressed); };

    glow(tile.content(), top(0, 170, 160), kGold.withAlpha(0.2f));
    card.icoImage = &icon(tile.content(), top(14, 128, 128));
    // The button's own caption serves as the card's label, so it is moved to a strip below the
    // picture.
    card.labelGTX = tile.buttonTextGTX;
    acrossTop(140, 50, 10).applyTo(card.labelGTX->node());
    float buildingX = 15;
    // The loop variable is a reference to the pointer, so the assignment fills the card's array.
    // The icons start at 15, 65 and so on, 48 wide with 2 between them.
    for (Image*& building : card.buildIcoImageA) {
        building = &icon(tile.content(), bottomLeft(buildingX, 16, 48, 48));
        buildingX += kBuildingStep;
    }
    return card;
}

} // namespace

LayerUI_Town& buildTownHub(Node& layer) {
    const Window frame = window(layer, "Town", {town_look::kWindowWidth, 1066});
    auto& hub = frame.attach<LayerUI_Town>();
    PopWindowMana::inst->layerUI_Town = &hub;
    frame.close.onClick = [&hub] { hub.BUTTON_close(); };
    hub.titleText = &frame.title;
    hub.ico = &frame.titleIcon();

    // The street, the heading and the text draw on the same stack in turn, so the order of these
    // calls sets their places in the window. The doors are measured from the bottom instead.
    Stack rows;
    Node& street = town_look::scene(frame, rows, "town/street");
    float x = 18;
    // Icons 64 wide stand 72 apart, at 18, 90 and so on, which leaves 8 between them.
    for (Image*& facility : hub.sisetuIcoA) {
        facility = &icon(street, bottomLeft(x, 10, 64, 64));
        x += 72;
    }
    heading(frame.content, rows.next(56), mainText("町で建物を発見しました"));
    hub.mainDText = &label(frame.content, rows.next(206).inset(4, 0, 4, 0), kParagraph.sized(29));
    hub.mainDText->style.lineSpacing = 30;
    buildDoors(frame.content, hub);
    return hub;
}

ShopSelectPopWindow& buildTownPicker(Node& layer) {
    const Window frame =
        window(layer, "TownPicker", {town_look::kWindowWidth, 430}, mainText("ショップ選択"));
    auto& picker = frame.attach<ShopSelectPopWindow>();
    frame.close.onClick = [&picker] { picker.BUTTON_close(); };
    frame.titleIcon("icons/shop");
    picker.LabelGTXW_title = &frame.title;
    Node& ground = panel(frame.content, fill()).node();
    // The area has no size of its own; it is only an origin at the panel's centre from which the
    // cards are placed.
    picker.cardRow = &area(ground, "Cards", center(0, 0, 0, 0));
    // The size of the picker's array decides how many cards are built, and each slot is filled
    // here.
    for (std::size_t i = 0; i < picker.buttonList.size(); ++i)
        picker.buttonList[i] = &buildTownCard(*picker.cardRow, picker, i);
    return picker;
}
