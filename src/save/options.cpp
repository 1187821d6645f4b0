/*
 * Reads and writes the player's settings, which share one list of numbers in the second record,
 * each at a fixed place. The getters and setters go through one pair of helpers, and a setter also
 * requests a slow save. The A/B group and the count of broken rings lie outside that list, and
 * their functions leave saving to the caller.
 */
#include "save/options.h"

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"
#include "save/second_record.h"
#include "shell/util/collections.h"

namespace DataVI59W {
namespace {

// The places in the record's `option` list.
enum Option { Language, SoundLevel, MusicLevel, ScreenScaleType, Quality };

constexpr int kShopBrokenRingsKey = 332;

// Gives 0 while the record is not loaded, which is what makes early reads possible. The setters
// have no such fallback and need the record.
int get(Option option) {
    if (!DataVIro59::inst) return 0;
    return OtherExtension::Get_ForceID_No0(DataVIro59::inst->option.value_ChangeNOT(), option);
}

void set(Option option, int value) {
    OtherExtension::Set_ForceID_Fill0(DataVIro59::inst->option.value_ChangeON(), option, value);
    DataVIroSaveMana::DataSave59(DataVIroSaveMana::DataSaveType::Slow);
}

} // namespace

int GetLan() {
    const int language = get(Language);
    // A stored 0 means that nothing was chosen, so 0 cannot serve as a language's number.
    return language == 0 ? -1 : language;
}

void SetLen(int language) {
    set(Language, language);
}

int savedLanguage() {
    if (DataVIro59::inst) return GetLan();
    try {
        // Without saves a password would be made, and a start that stops changes no file.
        const auto file = QVRStashMana::GetSetting(DataVIro59::kPath, false);
        // Either file is enough to go on, so the language can still be read when only the backup
        // is left.
        if (!engine::storage::fileExists(file.path) && !engine::storage::fileExists(file.backupPath()))
            return -1;
        const QVRStashMana store(DataVIro59::kPath);
        const int language =
            OtherExtension::Get_ForceID_No0(store.Load<std::vector<int>>(DataVIro59::kOptionKey), Language);
        return language == 0 ? -1 : language;
    } catch (const engine::storage::Error&) {
        return -1;
    }
}

int GetSE() {
    return get(SoundLevel);
}

void SetSE(int level) {
    set(SoundLevel, level);
}

int GetBGM() {
    return get(MusicLevel);
}

void SetBGM(int level) {
    set(MusicLevel, level);
}

int GetScreenScaletype() {
    return get(ScreenScaleType);
}

void SetScreenScaletype(int type) {
    set(ScreenScaleType, type);
}

int GetQuality() {
    return get(Quality);
}

void SetQuality(int quality) {
    set(Quality, quality);
}

void InitABTest() {
    // A group above 0 is kept, so repeated calls do not draw again.
    if (GetABTest() <= 0) DataVIro59::inst->ABTest.setValue(engine::random().value() < 0.5f ? 1 : 2);
}

int GetABTest() {
    return DataVIro59::inst->ABTest.value();
}

void PlusShopBrokenRing() {
    // The first purchase creates the entry at 0 and then counts it. RestartGame clears this
    // dictionary, which starts the count anew for each run.
    ++DataVIro59::inst->otherGameOverResetDict.value_ChangeON()[kShopBrokenRingsKey];
}

int GetShopBrokenRing() {
    return DataVIro59::inst->otherGameOverResetDict.value_ChangeNOT().valueOr(kShopBrokenRingsKey, 0);
}

} // namespace DataVI59W
