#include "data/localize.h"
#include "debug/debug_tools.h"
#include "debug/switches.h"
#include "engine/ui/group.h"
#include "map/map_facade.h"
#include "map/screen/menus.h"
#include "shell/camera/screen_fitting.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"

using namespace kit;

namespace {

constexpr float kEdge = 24;
constexpr float kHeader = 184;
constexpr float kRound = 88; // a button with only a picture
constexpr Vec2 kMenuButton{316, 112};

// Lighter than the usual capsule, which would vanish in the header's shade.
GlyphTextCvsW& onLightCapsule(GlyphTextCvsW& value) {
    value.node().parent()->get<Image>()->color = Color::rgb(0x2C2850);
    return value;
}

GlyphTextCvsW& record(Node& header, const Box& box, const Words& name) {
    Node& capsule = pill(header, box).node();
    label(capsule, fill(24, 4, 132, 4), kNote, name);
    return onLightCapsule(label(capsule, right(22, 108, 52), kValue.sized(32).colored(kGold)));
}

void buildHeader(Node& header, MapSelectUIMana& menus) {
    // Icons fade out under the header, and cannot be touched there.
    sliced(header, acrossTop(-260, 600, -4), "map/shade");
    area(header, "Guard", fill(0, -theme::kCanvasHeight, 0, 0)).add<engine::Graphic>();

    const Gauge hp = gauge(header, topLeft(kEdge + 28, 20, 336, 56));
    icon(header, topLeft(kEdge - 4, 14, 68, 68), "icons/hp");
    menus.hpText = &hp.text;
    menus.hpFill = &hp.fill;
    menus.crystalText = &onLightCapsule(counter(header, topRight(kEdge + 276, 18, 192, 60), "icons/crystal"));
    menus.coinText = &onLightCapsule(counter(header, topRight(kEdge, 18, 260, 60), "icons/coin"));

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
                       Tone tone, const Words& caption) {
    ButtonW& made = button(area(parent, "Place", box), name, fill(), tone, caption);
    icon(made.content(), left(18, 72, 72), picture);
    made.buttonTextGTX->style.margins.left = 76;
    made.buttonTextGTX->style.fontSize = 38;
    made.buttonTextGTX->style.lineSpacing = -14;
    made.buttonTextGTX->style.wrap = false;
    made.node().setActive(false);
    return made;
}

std::string withSubtitle(const std::string& title, std::string_view subtitle) {
    return title + "\n<size=62%><cspace=0.1em>" + std::string(subtitle);
}

std::string shopCaption() {
    const std::string& shop = L::Main("ショップ");
    return L::EqualContry(L::E::JA) ? withSubtitle(shop, "SHOP") : shop;
}

std::string statusCaption() {
    const std::string& status = L::Main("ステータスB");
    if (L::EqualContry(L::E::ZHCN, L::E::ZHTW)) return status;
    return withSubtitle(status, L::Main("メニュー") + (L::EqualContry(L::E::JA) ? " MENU" : ""));
}

void buildButtons(Node& parent, MapSelectUIMana& menus) {
    constexpr float kBottom = 28;
    sliced(parent, acrossBottom(-100, 390, -4), "map/shade").node().setScale({1, -1});
    menus.ButtonW_LabelGTXW_ShopButton =
        &slidingButton(parent, "Shop", bottomLeft(kEdge, kBottom, kMenuButton.x, kMenuButton.y), "map/shop",
                       Tone::Blue, shopCaption);
    menus.ButtonW_LabelGTXW_StatButton =
        &slidingButton(parent, "Status", bottomRight(kEdge, kBottom, kMenuButton.x, kMenuButton.y),
                       "map/status", Tone::Gold, statusCaption);
    menus.newItemMark =
        &icon(menus.ButtonW_LabelGTXW_StatButton->content(), topRight(-10, -22, 56, 56), "ui/alert").node();
    menus.newItemMark->setActive(false);

    Node& prompt = area(parent, "Prompt", fill());
    menus.prompt = &prompt.add<engine::Group>();
    // Without the shop, the flag takes the middle of its place, so that the row stays balanced.
    menus.mapTopBesideShop = bottom(kBottom, kMenuButton.y, kMenuButton.y);
    menus.mapTopAlone =
        bottomLeft(kEdge + (kMenuButton.x - kMenuButton.y) / 2, kBottom, kMenuButton.y, kMenuButton.y);
    ButtonW& mapTop = iconButton(prompt, "MapTop", menus.mapTopBesideShop, "map/flag", Tone::Violet);
    mapTop.onClick = [&menus] { menus.BUTTON_MapTopMove(); };
    menus.mapTopButton = &mapTop.node();
    // On a ground of its own, so that it reads as part of the menu over whatever part of the map is below.
    Node& ground = pill(prompt, bottom(kBottom + kMenuButton.y + 10, 400, 50)).node();
    label(ground, fill(20, 0, 20, 0), kCaption.sized(28).colored(kLilac),
          mainText("ステージを選択してください"));

    menus.bonusVideoButton =
        &iconButton(parent, "BonusVideo", topRight(kEdge, kHeader + 24, 120, 120), "map/bonus_video");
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
    Node& tray = plate(parent, bottomLeft(kEdge, 200, 200, 288)).node();
    Stack rows{.y = 16, .gap = 8, .margin = 16};
    for (const Entry& entry : kEntries) {
        ButtonW& made = button(tray, entry.name, rows.next(80), Tone::Violet);
        made.buttonTextGTX->setText(entry.caption);
        made.buttonTextGTX->style.fontSize = 26;
        made.onClick = [action = entry.action] {
            if (MapSelectMediator::IsMSMC_OK()) action();
        };
    }
}

} // namespace

MapSelectUIMana& buildMapMenus(Node& canvas) {
    Node& safe = area(canvas, "Menus", fill());
    safe.add<SafeAreaUIAdjust>(true);
    auto& menus = safe.add<MapSelectUIMana>();

    Node& header = area(safe, "Header", acrossTop(0, kHeader));
    menus.sotogawaMenuCG = &header.add<engine::Group>();
    buildHeader(header, menus);

    Node& buttons = area(safe, "Buttons", fill());
    menus.utigawaMenuCG = &buttons.add<engine::Group>();
    buildButtons(buttons, menus);
    if (DebugCheckBox::inst->showDebugButtons) buildDeveloperPanel(buttons);
    return menus;
}
