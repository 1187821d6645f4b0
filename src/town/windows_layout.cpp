#include "town/windows_layout.h"

#include "engine/ui/canvas.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "shell/widgets/button.h"
#include "theme/box.h"
#include "theme/layers.h"
#include "town/arena/arena_window.h"
#include "town/blacksmith/blacksmith_window.h"
#include "town/hub/town_hub.h"
#include "town/hub/town_picker.h"
#include "town/options/options_window.h"
#include "town/preview/stage_preview.h"
#include "town/shadow_swords/upgrade_window.h"
#include "town/shop/shop_window.h"
#include "town/special_shop/menu_window.h"
#include "town/temple/temple_window.h"

using engine::Node;

namespace {

// Over the status and its own windows, and under the owned-item list.
constexpr int kOverStatusOrder = theme::order::kHeroScreen + 400;

// For what the status screen opens while it stays open itself.
Node& layerOverStatus(Node& parent) {
    Node& layer = theme::area(parent, "OverStatus", theme::fill());
    layer.add<engine::Canvas>(kOverStatusOrder);
    return layer;
}

void buildTown(Node& layer, ButtonW& shopButton) {
    ShopSelectPopWindow& picker = buildTownPicker(layer);
    shopButton.onClick = [&picker] { picker.BUTTON_Open(); };

    LayerUI_Town& hub = buildTownHub(layer);
    hub._LayerUI_Kaziya = &buildBlacksmith(layer);
    hub._SindenWindow = &buildTemple(layer);
    hub._TougizyouWindow = &buildArena(layer);
    buildTownShop(layer);
}

} // namespace

// A window is drawn over those built before it. A town opens from the status too, in front of it.
void buildTownWindows(MapSelectSceneMana& map) {
    Node& layer = *map.windows;
    buildStagePreview(layer);
    Node& overStatus = layerOverStatus(layer);
    buildTown(overStatus, *map.mapSelectUIMana->ButtonW_LabelGTXW_ShopButton);
    buildShadowSwordWindow(overStatus);
    OptionWindow& options = buildOptions(layer, buildSpecialShop(layer));
    map.mapSelectUIMana->optionsButton->onClick = [&options] { options.BUTTON_Option(); };
}
