// The pop-up layer that every screen shares: message boxes, the toast, the busy overlay, and the one instance
// of each window that more than one screen opens. Texts arrive here already translated.
#pragma once

#include "shell/windows/message_box.h"

#include <string_view>
#include <vector>

class BukiKyoukaAkuseSelectWindow;
class BukiKyoukaLayer;
class BukiSlotCahngeWindow;
class BukiSlotKakuninWindow;
class CurrentSkillSelectWindow;
class ItemHikakuPopWindow;
class ItemPopWindow;
class LayerUI_Town;
class LayerUI_TownShop;
class LayerUI_ZidouKougekiKyouka;
class MapKakuninItemKanouWindow;
class MapKakuninWindow;
class SimpleMessagePop;
class SkillCahngeWindow;
class SousaHunouLayer;
class StartBunusSkillWindow;

// Owns the layer. Everything static here needs the instance, and each shared window's builder sets its field.
class PopWindowMana : public engine::Component {
public:
    using Action = engine::Action;
    using Text = std::string_view;

    static inline PopWindowMana* inst = nullptr;

    PopWindowMana() { inst = this; }
    ~PopWindowMana() override { inst = nullptr; }

    MapKakuninWindow* mapKakuninWindow = nullptr;                        // the stage preview
    MapKakuninItemKanouWindow* mapKakuninItemKanouWindow = nullptr;      // the items that a stage can give
    LayerUI_Town* layerUI_Town = nullptr;                                // the town hub
    LayerUI_TownShop* layerUI_TownShop = nullptr;                        // the town shop
    StartBunusSkillWindow* startSkillBunusWindow = nullptr;              // the skill bonus at a run's start
    LayerUI_ZidouKougekiKyouka* layerUI_ZidouKougekiKyouka = nullptr;    // the shadow swords' upgrades
    BukiKyoukaLayer* _BukiKyoukaLayer = nullptr;                         // the weapon upgrades
    ItemPopWindow* itemPopWindow = nullptr;                              // an item's details
    SkillCahngeWindow* skillChangeWindow = nullptr;                      // placing a skill just gained
    BukiSlotKakuninWindow* _BukiSlotKakuninWindow = nullptr;             // confirming an accessory slot
    BukiSlotCahngeWindow* _BukiSlotCahngeWindow = nullptr;               // changing an accessory slot
    BukiKyoukaAkuseSelectWindow* _BukiKyoukaAkuseSelectWindow = nullptr; // choosing an accessory
    ItemHikakuPopWindow* itemHikakuPopWindow = nullptr;                  // comparing two items
    CurrentSkillSelectWindow* _CurrentSkillSelectWindow = nullptr;       // choosing among the skills held

    SimpleMessagePop* simpleMessagePop = nullptr;
    SousaHunouLayer* _SousaHunouLayer = nullptr;
    // Builds one more message box, in front of the others.
    engine::Callback<CommonPopWindow*()> buildMessageBox;

    // The toast.
    static void StartSimpleMesage(Text main);

    // A box that a tap anywhere closes.
    static CommonPopWindow& StartCommonTitleMesageTap(Text title, Text main, const Action& func1 = nullptr);
    // Boxes with one, two and three buttons, named from the left.
    static CommonPopWindow& StartCommonTitleMesageButton1(Text title, Text main, Text button1,
                                                          const Action& func1 = nullptr);
    static CommonPopWindow& StartCommonTitleMesageButton2(Text title, Text main, Text button1, Text button2,
                                                          const Action& func1 = nullptr,
                                                          const Action& func2 = nullptr);
    static CommonPopWindow& StartCommonTitleMesageButton3(Text title, Text main, Text button1, Text buttonC,
                                                          Text button2, const Action& func1,
                                                          const Action& funcC, const Action& func2);
    static bool IsCommonPopWindowOpen();

    // The busy overlay; `fastFeed` skips its fade.
    static void SousaHunouOpen(bool fastFeed);
    static void SousaHunouClose(bool fastFeed);

    static MapKakuninWindow& GetMapKakuninWindowClass() { return *inst->mapKakuninWindow; }
    static MapKakuninItemKanouWindow& GetMapKakuninItemKanouWindowClass() {
        return *inst->mapKakuninItemKanouWindow;
    }
    static LayerUI_Town& GetTownWindowClass() { return *inst->layerUI_Town; }
    static LayerUI_TownShop& GetTownShopWindowClass() { return *inst->layerUI_TownShop; }
    static StartBunusSkillWindow& GetStartSkillBunusWindow() { return *inst->startSkillBunusWindow; }
    static LayerUI_ZidouKougekiKyouka& GetLayerUI_ZidouKougekiKyouka() {
        return *inst->layerUI_ZidouKougekiKyouka;
    }
    static BukiKyoukaLayer& GetBukiKyoukaLayerClass() { return *inst->_BukiKyoukaLayer; }
    static ItemPopWindow& GetItemWindowClass() { return *inst->itemPopWindow; }
    static SkillCahngeWindow& GetSkillChangeWindowClass() { return *inst->skillChangeWindow; }
    static BukiSlotKakuninWindow& GetBukiSlotKakuninWindowClass() { return *inst->_BukiSlotKakuninWindow; }
    static BukiSlotCahngeWindow& GetBukiSlotCahngeWindowClass() { return *inst->_BukiSlotCahngeWindow; }
    static BukiKyoukaAkuseSelectWindow& GetBukiKyoukaAkuseSelectWindowClass() {
        return *inst->_BukiKyoukaAkuseSelectWindow;
    }
    static ItemHikakuPopWindow& GetItemHikakuWindowClass() { return *inst->itemHikakuPopWindow; }
    static CurrentSkillSelectWindow& GetCurrentSkillSelectWindowClass() {
        return *inst->_CurrentSkillSelectWindow;
    }

private:
    CommonPopWindow& GetPoolComPopWin();
    static CommonPopWindow& openBox(Text title, Text main, const Action& func1);

    std::vector<CommonPopWindow*> commonPopWindowPoolList_;
};

// The name by which the other screens reach the layer.
using PopWindowMediator = PopWindowMana;
