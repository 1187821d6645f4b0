// The hero's screen, which opens over the map: status, equipment, skills and the lasting bonuses.
// The map takes no input while it is open. Other screens reach it through HeroEditMediator.
#pragma once

#include "shell/screens/screen.h"

namespace engine {
class Image;
}
class ItemSoubiSyori;
class LayerUI_HaveItemList;
class LayerUI_ItemKyusyu;
class LayerUI_MaxLVBunus;
class LayerUI_Status;
class MapSelectUIMana;
class StatusLayerContent_SoubiItemList;

class HeroEditMana : public ISceneMana {
public:
    static inline HeroEditMana* GetHeroEditMana = nullptr;

    ~HeroEditMana() override { GetHeroEditMana = nullptr; }

    void init();
    void SceneInitAndReInitAndStart() override { Opne_UpdStat(true); }
    void SceneEnd() override;

    // Opens the screen, or refreshes it. Only a `firstOpen` pops open and takes the back key.
    void Opne_UpdStat(bool firstOpen);
    // The map's status button.
    void BUTTON_HeroStatOpen();

    LayerUI_Status* statMana = nullptr;
    LayerUI_HaveItemList* layerUIItemList = nullptr;
    LayerUI_ItemKyusyu* layerUI_ItemKyusyu = nullptr; // the gold crystal
    LayerUI_MaxLVBunus* layerUI_MaxLVBunus = nullptr; // the level bonuses
    ItemSoubiSyori* itemSoubiSyori = nullptr;
    // The canvas for the windows that open over the status, and only while this screen is open.
    engine::Node* windows = nullptr;
};

namespace HeroEditMediator {

// Opens the status, or refreshes it after a change; see Opne_UpdStat.
void OpenHeroStatWindow(bool firstOpen);
// After a change of equipment, absorbed experience, upgrades or accessories: recomputes the stats with a
// save, and shows them on the map's header and, while this screen is open, on the status, where they count
// up.
void ShowChangedStats();
// Plays a recovery (kaihuku) on the status's gauge, between two shares of the maximum.
void KaihukuAnime(double first_s, double end_s);
// Opens the list of level bonuses; and the icon in its title.
void OpenMaxLVBunusWindow();
engine::Image& GetMaxLVBonusIco();
// The owned-item list, which can also be opened while the screen is closed.
LayerUI_HaveItemList& Get_LayerUI_HaveItemList();
// The equipment slots of the status.
StatusLayerContent_SoubiItemList& Get_StatusLayerContent_SoubiItemList();

} // namespace HeroEditMediator

// Also builds the owned-item list and the equipment guide, and binds the map's status button.
HeroEditMana& buildHeroScreen(engine::Node& scene, MapSelectUIMana& mapMenus);
