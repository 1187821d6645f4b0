/*
 * Picks at most one piece of advice to show before a stage's preview: a danger warning, a hint, or
 * a reminder about unworn equipment. Small predicates test the stage and the save, and matching
 * functions put up the popup. The caller's continuation is handed to the popup, so the preview
 * waits until the player answers. Only the reminders can be silenced for good, through entries in
 * the second record's tutorial list.
 */
#include "town/preview/notices.h"

#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/collections.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/preview/fog_panel.h"

using engine::Action;

namespace {

// The best levels up to which the player is warned of hard branches, and reminded of equipment.
constexpr int kLastDangerLevel = 11;
constexpr int kLastReminderLevel = 25;
// The hint appears when the stage's base level is 3 and the player's best level is exactly 2.
constexpr int kHintedStageLevel = 3;

// The entries of the second record's `tutorial` list that silence each reminder.
constexpr int kEmptySlotSilenced = 2;
constexpr int kCloakSilenced = 3;

// A stage counts as fresh only if it was never played, had no fog released and is not under fog
// now. The warning and the hint both require this; the reminders do not.
bool isFresh(const MapInfoOne_OPD& info) {
    return info.playTimes() == 0 && !info.IsKirikaizyo() && !MapKakunin_Kiri::covers(info);
}

bool needsWarning(const MapInfoOne_OPD& info) {
    using enum TENum::MapBonusType;
    const auto type = info.groupOPD->mapBonusType;
    // The limit is inclusive: a best level of 11 still gets the warning, 12 does not.
    return isFresh(info) && (type == Hard1 || type == Hard2) && DataVI38W::AllBestLV() <= kLastDangerLevel;
}

bool needsHint(const MapInfoOne_OPD& info) {
    return isFresh(info) && DataVIro38::inst->gameOverTiems.value() == 0 &&
           DataVI38W::AllBestLV() == kHintedStageLevel - 1 && info.GetMapBaseLV() == kHintedStageLevel;
}

// An entry of 0 means not silenced. Past best level 25 the reminders stop, whatever the list says.
bool mayRemind(int silencer) {
    return DataVI38W::AllBestLV() <= kLastReminderLevel &&
           OtherExtension::Get_ForceID_No0(DataVIro59::inst->tutorial.value_ChangeNOT(), silencer) == 0;
}

// True when the player has the +1 cloak but is wearing the plain one.
bool wearsWorseCloak() {
    return ItemDataMana::inst->haveItem.IsGetHave(ItemIDC::見習い勇者のマントp1) &&
           ItemDataMana::inst->GetEqItemTimes(ItemIDC::見習い勇者のマント) > 0;
}

void warnOfDanger(const Action& then) {
    std::string text = "<size=95%>" + L::Main("右側のステージは強いモン1") + "\n" +
                       L::Main("右側のステージは強いモン2") + "\n\n" + L::Main("右側のステージは強いモン3");
    // The other languages mark their own words.
    for (const char* words : {"強いモンスター", "レアなアイテム"})
        text = engine::replaceAll(text, words, StrC::colored("FD8", words));
    PopWindowMana::StartCommonTitleMesageTap(L::Main("危険"), text, then);
}

void giveHint(const Action& then) {
    using enum L::E;
    // Indonesian gets the widest window, Russian, Turkish and Korean a middle one, and the other
    // languages 660.
    const float width = L::EqualContry(ID) ? 785 : L::EqualContry(RU, TR, KO) ? 720 : 660;
    const std::string text = "<align=\"center\"><size=65%>\n\n<size=95%>" + L::Main("ステージ3ヒント2");
    PopWindowMana::StartCommonTitleMesageTap(L::Main("ヒント"), text, then).SetWH(width, 500);
}

void remind(const std::string& what, int silencer, const Action& then) {
    const std::string text =
        "\n<align=\"center\">" + what + "\n<size=80%>" + L::Main("ステータスメニューで装備できます");
    // Writes 1 to the entry that mayRemind() reads and saves the record before going on. Both
    // buttons end in `then`; the closing one merely leaves the entry alone, so the reminder can
    // come back.
    const Action silence = [silencer, then] {
        OtherExtension::Set_ForceID_Fill0(DataVIro59::inst->tutorial.value_ChangeON(), silencer, 1);
        DataVIroSaveMana::DataSave59();
        then();
    };
    PopWindowMana::StartCommonTitleMesageButton2("", text, StrC::RT_Size(L::Button("もう表示しない"), 90),
                                                 StrC::RT_Size(L::Button("閉じる"), 90), silence, then)
        .OP_ButtonWrapping(true)
        .OP_SetWH(630, 470);
}

} // namespace

// The order is the priority: a stage that needs the warning shows no hint or reminder on this
// call. Silencing the empty-slot reminder lets the cloak reminder have its turn.
bool showStageNotice(const MapInfoOne_OPD& info, const Action& then) {
    if (needsWarning(info)) {
        warnOfDanger(then);
    } else if (needsHint(info)) {
        giveHint(then);
    } else if (mayRemind(kEmptySlotSilenced) && ItemDataMana::inst->IsEmptySlotAndNewItem()) {
        remind(L::Main("未装備の装備があります"), kEmptySlotSilenced, then);
    } else if (mayRemind(kCloakSilenced) && wearsWorseCloak()) {
        const std::string cloak = L::IcoItem(0) + L::Item("見習い勇者のマント") + "+1";
        remind(L::Main("[0]が未装備です", cloak), kCloakSilenced, then);
    } else {
        // Here `then` has not been run or kept, so the caller must carry on by itself.
        return false;
    }
    return true;
}
