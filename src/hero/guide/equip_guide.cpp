/*
 * Leads the player to the gift by an arrow that is placed anew from the state of the screens, with
 * no script of steps. After each frame currentStep finds the frontmost open screen and the node to
 * touch there; a change of mode goes through enter, which restyles the arrow or ends the guide,
 * and the arrow then follows its target with a jitter. TutorialStart must come first, since
 * onAfterFrame does nothing before it. IsEnd judges by the items worn and owned, apart from the
 * arrow.
 */
#include "hero/guide/equip_guide.h"

#include "data/items/item_ids.h"
#include "data/items/owned_units.h"
#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hero/hero_screen.h"
#include "hero/inventory/item_list.h"
#include "hero/items/item_window.h"
#include "hero/status/equipment_list.h"
#include "save/main_record.h"
#include "shell/widgets/button.h"
#include "shell/widgets/scroll_list.h"
#include "shell/windows/pop_windows.h"
#include "theme/layers.h"

#include <algorithm>

namespace {

using Mode = MapSelectAndHeroEditTutorialMana::Mode;
using Outfit = std::array<int, 2>;

// The arrow points only at the gift, but the next level of both does as well.
constexpr Outfit kGift{ItemIDC::見習い勇者のマント, ItemIDC::冒険者の剣};
// Each outfit is a cloak and a sword that count only as a pair: the better cloak worn with the
// gift's sword matches neither entry.
constexpr std::array kOutfits{kGift, Outfit{ItemIDC::見習い勇者のマントp1, ItemIDC::鉄の剣}};

constexpr float kJitterSeconds = 0.06f;
constexpr float kJitter = 5;
constexpr float kFadeSeconds = 0.3f;

struct Pose {
    engine::Vec2 offset; // from the target, in world units
    float degrees;
    float scale;
    float fadeDelay;
    int order; // above the target, and below the windows that can cover it
};

// The order keeps the arrow over its target and under what may open above: on the status it is
// kHeroScreen + 10, while the hero windows' canvas lies at + 100. The default serves the map;
// Mode::First never gets here, as its step has no target.
Pose poseFor(Mode mode) {
    namespace order = theme::order;
    switch (mode) {
    case Mode::スロット詳細: return {{-40, -100}, -20, 1.5f, 0, order::kGuide};
    case Mode::アイテム一覧: return {{70, -120}, -330, 1.5f, 0, order::kSharedWindows - 1};
    case Mode::ステータス画面: return {{30, 30}, -150, 1.5f, 0.5f, order::kHeroScreen + 10};
    default: return {{-80, 90}, -125, 2.2f, 0.75f, order::kScreenWindows - 1};
    }
}

bool isWorn(int itemID) {
    return ItemDataMana::inst->GetEqItemTimes(itemID) > 0;
}

bool isOwned(int itemID) {
    return ItemDataMana::inst->haveItem.GetCurrentHaveItemTimes(itemID) > 0;
}

bool anyOutfit(bool (*test)(int)) {
    return std::ranges::any_of(kOutfits,
                               [test](const Outfit& outfit) { return std::ranges::all_of(outfit, test); });
}

// The cell of the first entry that is wanted, or null.
template <class Entries, class Wanted>
const engine::Node* firstCell(const UIScroll& list, const Entries& entries, Wanted wanted) {
    // The position in `entries` serves as the cell's id, so the list must show the same entries in
    // the same order. The result is also null when the list returns no cell for that entry.
    const auto found = std::ranges::find_if(entries, wanted);
    if (found == entries.end()) return nullptr;
    const UIScrollButton* cell = list.GetButtonFromCurrentGameID(static_cast<int>(found - entries.begin()));
    return cell ? &cell->node() : nullptr;
}

// Skipping what is worn moves the arrow on to the second piece once the first is equipped.
bool isUnwornGift(const ItemOne* item) {
    return std::ranges::count(kGift, item->ItemID) > 0 && !isWorn(item->ItemID);
}

} // namespace

void MapSelectAndHeroEditTutorialMana::TutorialStart() {
    if (isTutorialStart) return;
    node().setActive(true);
    isTutorialStart = true;
    hideArrow();
    currentMode = Mode::First;
}

bool MapSelectAndHeroEditTutorialMana::IsEnd() {
    if (isTutorialEnd) return true;
    // With no full outfit worn, the guide goes on while one is owned; if none is, equipping is
    // impossible and this counts as ended, without a message.
    if (!anyOutfit(isWorn)) return !anyOutfit(isOwned);
    if (isTutorialStart) {
        PopWindowMana::StartSimpleMesage(L::Main("装備が完了しました！"));
        // Setting this with the message keeps later calls from repeating it, and also stops
        // onAfterFrame.
        isTutorialEnd = true;
    }
    return true;
}

void MapSelectAndHeroEditTutorialMana::Del() {
    isTutorialEnd = true;
    node().destroy();
}

void MapSelectAndHeroEditTutorialMana::onAfterFrame() {
    if (!IsTutorialStart()) return;
    time1 += engine::deltaTime();
    // A new offset of up to 5 units each way is drawn about every 0.06 seconds. That frame ends
    // here, and the next one moves the arrow.
    if (time1 > kJitterSeconds) {
        time1 = 0;
        bureV3.x = engine::cosmeticRandom().range(-kJitter, kJitter);
        bureV3.y = engine::cosmeticRandom().range(-kJitter, kJitter);
        return;
    }

    const Step step = currentStep();
    // Resetting currentMode makes the next real step count as a change, so enter fades the hidden
    // arrow in again.
    if (step.mode == Mode::First) {
        hideArrow();
        currentMode = Mode::First;
    }
    // Without a target currentMode stays as it was, so enter waits until there is something to
    // point at.
    if (!step.target) return;
    if (step.mode != currentMode) enter(step.mode);
    const Pose pose = poseFor(step.mode);
    yazirusiImage->node().setWorldPosition(step.target->worldPosition() + pose.offset + bureV3);
    yazirusiImage->node().setRotation(pose.degrees);
}

// Tested from front to back, because a screen can still be active behind the one that covers it;
// the map is what remains when nothing else is open.
MapSelectAndHeroEditTutorialMana::Step MapSelectAndHeroEditTutorialMana::currentStep() const {
    const engine::Node& changeButton = PopWindowMediator::GetItemWindowClass().button1->node();
    if (changeButton.activeInTree()) return {Mode::スロット詳細, &changeButton};

    if (const auto& owned = HeroEditMediator::Get_LayerUI_HaveItemList(); owned.node().activeInTree()) {
        // The arrow must not invite the player to absorb the gift.
        if (owned.IsKyusyuMode()) return {Mode::First, nullptr};
        const ItemList& units = ItemDataMana::inst->GetHaveOnesUIDItemListAndData().GetHaveOnesUIDItemList();
        return {Mode::アイテム一覧, firstCell(*owned.uiSclorll, units, isUnwornGift)};
    }
    if (const auto& slots = HeroEditMediator::Get_StatusLayerContent_SoubiItemList();
        slots.node().activeInTree()) {
        const std::vector<int>& codes = DataVIro38::inst->soubiItemIDA.value_ChangeNOT();
        const auto isEmpty = [](int code) { return code == DataVI38W::kEmptySlot; };
        return {Mode::ステータス画面, firstCell(*slots.uiSclorll, codes, isEmpty)};
    }
    return {Mode::マップ選択画面, &menyuButton->node()};
}

void MapSelectAndHeroEditTutorialMana::enter(Mode mode) {
    currentMode = mode;
    // This stops a fade still running from the last mode and clears the alpha, so the arrow
    // appears afresh at its new place.
    hideArrow();
    const bool done = mode == Mode::ステータス画面 && std::ranges::all_of(kGift, isWorn);
    if (done || !anyOutfit(isOwned)) {
        Del();
        return;
    }
    const Pose pose = poseFor(mode);
    yazirusiImage->node().setScale(pose.scale);
    node().get<engine::Canvas>()->order = pose.order;
    engine::tween::fade(*yazirusiImage, 1, kFadeSeconds).delay(pose.fadeDelay);
}

void MapSelectAndHeroEditTutorialMana::hideArrow() const {
    engine::tween::kill(*yazirusiImage);
    yazirusiImage->color.a = 0;
}
