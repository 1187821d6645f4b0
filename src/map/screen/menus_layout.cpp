/*
 * Builds the header, the bar of buttons and, if switched on, a developer panel. buildMapMenus puts
 * a MapSelectUIMana on a node fitted to the safe area, and the helpers below it store in that
 * component each label, button and group it will need later. The header and the buttons each get a
 * group of their own, so that each can be faded as a whole. Only the flag button and the developer
 * panel get their clicks here. The shop and status captions are made by recipes that run again
 * when the language changes.
 */
#include "data/localize.h"
#include "debug/debug_tools.h"
#include "debug/switches.h"
#include "engine/ui/group.h"
#include "map/map_facade.h"
#include "map/screen/menus.h"
#include "shell/camera/screen_fitting.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"

using namespace kit;

namespace {

constexpr float kEdge = 24;
constexpr float kHeader = 192;
constexpr float kRound = 88; // a button with only a picture
constexpr Vec2 kMenuButton{316, 112};
// What the status button's caption leaves free at its right for the new-item mark.
constexpr float kNewItemMarkRoom = 28;
// The buttons' row, and above it the prompt's, with the bonus button at its end.
constexpr float kBottom = 28;
// 28 + 112 + 12 = 152 from the bottom.
constexpr float kPromptRow = kBottom + kMenuButton.y + 12;
constexpr float kBonusButton = 96;
constexpr float kFooter = kMapMenusFooterHeight;
// 152 + 96 + 12 = 260, which is just the footer's height. Raising a button, a gap or the bonus
// button stops the build until kMapMenusFooterHeight grows as well.
static_assert(kFooter >= kPromptRow + kBonusButton + 12);
// Beyond the screen's edge, so that no notch or missing banner leaves a gap.
constexpr float kOverhang = 300;
// The gold edge and the shadow that the bar casts on the map, below its own height.
constexpr float kBarEdge = 14;

// The map passes under it: nodes are hidden there and cannot be touched.
void bar(Node& parent, const Box& box, bool flipped) {
    Image& band = sliced(parent, box, "map/bar");
    // Lets the bar itself take the touches that would otherwise reach the map beneath it.
    band.touchable = true;
    // The same picture serves at the bottom, turned over so that its edge faces the map.
    if (flipped) band.node().setScale({1, -1});
}

// Makes a capsule with a fixed name at the left and returns the value's label, for the caller to
// keep and fill. The name leaves 132 free at the right, and the value takes 22 + 108 = 130 of it.
GlyphTextCvsW& record(Node& header, const Box& box, const Words& name) {
    Node& capsule = pill(header, box).node();
    label(capsule, fill(24, 4, 132, 4), kNote, name);
    return label(capsule, right(22, 108, 52), kValue.sized(32).colored(kGold));
}

void buildHeader(Node& header, MapSelectUIMana& menus) {
    // Starts 300 above the top and is 506 high, so it ends at 206: the header's 192 and the edge's
    // 14.
    bar(header, acrossTop(-kOverhang, kOverhang + kHeader + kBarEdge, -4), false);

    menus.hpText = &counter(header, topLeft(kEdge, 18, 300, 60), "icons/hp");
    // The coins take 260 from the edge, so an offset of 276 leaves a gap of 16 between the two.
    menus.crystalText = &counter(header, topRight(kEdge + 276, 18, 192, 60), "icons/crystal");
    menus.coinText = &counter(header, topRight(kEdge, 18, 260, 60), "icons/coin");

    // Ends 228 from the right, clear of the two round buttons, which with their gap reach to 24 +
    // 88 + 12 + 88 = 212.
    const Box records = acrossTop(104, 60).inset(kEdge, 0, kEdge + 2 * (kRound + 12) + 4, 0);
    menus.bestStageText = &record(header, records.column(0, 2), mainText("最高ステージLV"));
    menus.battleTimesGTX = &record(header, records.column(1, 2), mainText("戦闘回数"));
    menus.shareButton = &iconButton(header, "Share", topRight(kEdge + kRound + 12, 90, kRound, kRound),
                                    "map/share", Tone::Violet);
    menus.optionsButton =
        &iconButton(header, "Options", topRight(kEdge, 90, kRound, kRound), "map/options", Tone::Blue);
}

// The place stays where it is while the button slides in.
ButtonW& slidingButton(Node& parent, std::string_view name, const Box& box, std::string_view picture,
                       Tone tone) {
    // The button needs a parent of its own size, since slideIn brings it to x 0 there. Placed
    // straight on the shared parent, both buttons would come to rest in the same spot.
    ButtonW& made = button(area(parent, "Place", box), name, fill(), tone);
    icon(made.content(), left(18, 72, 72), picture);
    made.buttonTextGTX->style.margins.left = 76;
    made.buttonTextGTX->style.fontSize = 38;
    made.buttonTextGTX->style.wrap = false;
    // Stays off until MenuButton_BackAnime_Start switches it on.
    made.node().setActive(false);
    return made;
}

// A caption of the shop or status button, with the spacing that its language's recipe sets it in.
struct MenuCaption {
    std::string text;
    float characterSpacing;
    float lineSpacing = -3;
};

// Each language's lines are set apart by hand: sizes, indents and invisible tails balance them on the button.
MenuCaption shopCaption() {
    const std::string& shop = L::Main("ショップ");
    using L::E;
    // Only this caption has two lines, and so only it sets a line spacing; the others keep the
    // default of -3.
    if (L::EqualContry(E::JA)) return {shop + "\n" + StrC::RT_Size("SHOP", 75) + "<alpha=#00>_", 15, -25};
    if (L::EqualContry(E::FR)) return {"<size=128%>   <cspace=-0.05em>" + shop, 15};
    if (L::EqualContry(E::ES)) return {"<size=138%>" + shop, 5};
    if (L::EqualContry(E::KO)) return {"<size=140%>" + shop, 25};
    if (L::EqualContry(E::RU, E::DE)) return {"    <size=130%><cspace=-0.1em>" + shop, 24};
    if (L::EqualContry(E::TR)) return {"<size=130%>  " + shop, 10};
    // Chinese and every language not named above share this size and differ in the spacing alone.
    return {"<size=130%>" + shop, L::EqualContry(E::ZHCN, E::ZHTW) ? 30.0f : 24.0f};
}

// Most recipes put the status word over the menu word and end in a small line holding just a
// space, which takes up height below them. Japanese ends in the word MENU instead, and Chinese
// leaves the menu word out.
MenuCaption statusCaption() {
    const std::string& status = L::Main("ステータスB");
    const std::string& menu = L::Main("メニュー");
    using L::E;
    if (L::EqualContry(E::JA))
        return {status + "\n" + menu + "\n<line-indent=11%>" + StrC::RT_Size("MENU", 73), 10, -20};
    if (L::EqualContry(E::FR))
        return {"<size=146%><cspace=0.23em> " + status + "<cspace=0em></size><size=105%>\n  " + menu +
                    "\n<size=60%> ",
                10};
    // The underscores only add width. The closing color tag ends their transparency, which would
    // otherwise run on into the menu word.
    if (L::EqualContry(E::ES))
        return {"<size=120%>" + status + "<alpha=#00>__</color></size>\n" + menu + "\n<size=80%> ", 5};
    if (L::EqualContry(E::KO))
        return {"<size=130%><cspace=0.05em>" + status + "<alpha=#00>_</color><cspace=0.3em></size>\n" + menu +
                    "\n<size=80%> ",
                10};
    if (L::EqualContry(E::ZHCN, E::ZHTW))
        return {"<cspace=0.25em><size=150%> " + status + "</size>\n<size=40%> ", 20};
    // These three get slightly smaller type and tighter spacing, 140% and 20 against 145% and 24.
    const bool isWide = L::EqualContry(E::RU, E::DE, E::TR);
    return {(isWide ? "<size=140%>" : "<size=145%>") + status + "</size>\n" + menu + "\n<size=80%> ",
            isWide ? 20.0f : 24.0f};
}

// Writes the caption in the language now chosen, and again whenever it changes.
void caption(ButtonW& button, MenuCaption (*recipe)()) {
    // The label is captured by reference and so must live as long as the text's source is kept.
    // The recipe is a plain function pointer, copied into the lambda.
    GlyphTextCvsW& text = *button.buttonTextGTX;
    say(text, [&text, recipe] {
        MenuCaption made = recipe();
        // Set along with the text, because the spacing belongs to the language as much as the
        // words do.
        text.style.characterSpacing = made.characterSpacing;
        text.style.lineSpacing = made.lineSpacing;
        // A member of a local is not moved by itself on return; without the move the string would
        // be copied.
        return std::move(made.text);
    });
}

void buildButtons(Node& parent, MapSelectUIMana& menus) {
    // Starts 300 below the bottom and is 574 high, so its edge ends at 274, which is 14 above the
    // footer.
    bar(parent, acrossBottom(-kOverhang, kOverhang + kFooter + kBarEdge, -4), true);
    menus.ButtonW_LabelGTXW_ShopButton = &slidingButton(
        parent, "Shop", bottomLeft(kEdge, kBottom, kMenuButton.x, kMenuButton.y), "map/shop", Tone::Blue);
    caption(*menus.ButtonW_LabelGTXW_ShopButton, shopCaption);
    menus.ButtonW_LabelGTXW_StatButton =
        &slidingButton(parent, "Status", bottomRight(kEdge, kBottom, kMenuButton.x, kMenuButton.y),
                       "map/status", Tone::Gold);
    caption(*menus.ButtonW_LabelGTXW_StatButton, statusCaption);
    menus.ButtonW_LabelGTXW_StatButton->buttonTextGTX->style.margins.right = kNewItemMarkRoom;
    // A child of the button's content, so that it slides in and is hidden with the button.
    menus.newItemMark =
        &icon(menus.ButtonW_LabelGTXW_StatButton->content(), topRight(-16, -24, 56, 56), "map/new_item")
             .node();
    menus.newItemMark->setRotation(MapSelectUIMana::kNewItemMarkDegrees);
    menus.newItemMark->setActive(false);

    Node& prompt = area(parent, "Prompt", fill());
    // Holds the flag button and the caption, so that both fade together.
    menus.prompt = &prompt.add<engine::Group>();
    ButtonW& mapTop =
        iconButton(prompt, "MapTop", bottom(kBottom, kMenuButton.y, kMenuButton.y), "map/flag", Tone::Violet);
    mapTop.onClick = [&menus] { menus.BUTTON_MapTopMove(); };
    // Clear of the bonus button on either side, so that it stays in the middle.
    label(prompt, bottom(kPromptRow, theme::kCanvasWidth - 2 * (kEdge + kBonusButton + 16), kBonusButton),
          kCaption.sized(30).colored(kLilac), mainText("ステージを選択してください"));

    menus.bonusVideoButton = &iconButton(
        parent, "BonusVideo", bottomRight(kEdge, kPromptRow, kBonusButton, kBonusButton), "map/bonus_video");
    // The bonus button lies outside the prompt and has its own group, so its fading does not
    // depend on the prompt's.
    menus.bonusVideoButton->node().add<engine::Group>();
    menus.bonusVideoButton->node().setActive(false);
}

void buildDeveloperPanel(Node& parent) {
    struct Entry {
        std::string_view name;
        const char* caption;
        void (*action)();
    };
    constexpr Entry kEntries[]{{"DebugAddSkill", "Add skill", DebugMana::BUTTON_Debug_AddSkill},
                               {"DebugSlimeArena", "Slime arena", MapSelectMediator::TougizyouStart_Slime},
                               {"DebugDuelArena", "Duel arena", MapSelectMediator::TougizyouStart_PVP}};
    // The height fits three rows exactly: 16 + 3 * 80 + 2 * 8 + 16 = 288. A further entry needs 88
    // more.
    Node& tray = plate(parent, bottomLeft(kEdge, kFooter + kBarEdge + 8, 200, 288)).node();
    Stack rows{.y = 16, .gap = 8, .margin = 16};
    for (const Entry& entry : kEntries) {
        ButtonW& made = button(tray, entry.name, rows.next(80), Tone::Violet);
        made.buttonTextGTX->setText(entry.caption);
        made.buttonTextGTX->style.fontSize = 26;
        // The action is copied, since the table is gone when this function returns. The lock is
        // checked at the press because the arena starts don't check it themselves.
        made.onClick = [action = entry.action] {
            if (MapSelectMediator::IsMSMC_OK()) action();
        };
    }
}

} // namespace

MapSelectUIMana& buildMapMenus(Node& canvas) {
    Node& safe = area(canvas, "Menus", fill());
    safe.add<SafeAreaUIAdjust>(true);
    // Added before the header and the buttons, whose builders write into it.
    auto& menus = safe.add<MapSelectUIMana>();

    Node& header = area(safe, "Header", acrossTop(0, kHeader));
    menus.sotogawaMenuCG = &header.add<engine::Group>();
    buildHeader(header, menus);

    Node& buttons = area(safe, "Buttons", fill());
    menus.utigawaMenuCG = &buttons.add<engine::Group>();
    buildButtons(buttons, menus);
    // The switch is read once, at building. The panel hangs on the buttons' node and so fades with
    // them.
    if (DebugCheckBox::inst->showDebugButtons) buildDeveloperPanel(buttons);
    return menus;
}
