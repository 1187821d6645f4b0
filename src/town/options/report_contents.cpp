/*
 * Gathers what a problem report sends besides the typed text: the form fields and, when possible,
 * a zip of small files from the data folder. fields() puts the diagnostic lines in front of the
 * player's words, and compressDir_SizeLimit() filters the folder listing through isLeftOut()
 * before it writes the archive. The two functions share no state, so the caller may send the
 * fields with or without an archive.
 */
#include "town/options/report_contents.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/archive.h"
#include "engine/storage/errors.h"
#include "map/map_facade.h"
#include "online/app_version.h"
#include "online/player_ids.h"
#include "save/player_state.h"
#include "save/save_store.h"
#include "service/wire.h"
#include "shell/util/time.h"

#include <fmt/core.h>

#include <algorithm>

namespace device = engine::device;
namespace storage = engine::storage;

namespace problem_report {
namespace {

// How a report names a platform that is neither of the two mobile ones.
constexpr std::string_view kPlatformLetter = "W";
constexpr std::string_view kPlatformLine = "0,Android";

// The limit itself is already too large: a file of 61440 bytes stays out, and one of 61439 may go
// in.
constexpr std::uint64_t kTooLargeBytes = 61440;
// A file is left out when its name in the archive holds any of these, anywhere. Only the part below the data
// folder counts: where the player's data folder happens to lie must not empty the archive.
constexpr std::string_view kUselessNames[]{".js",   ".jar", ".exe",     ".bat", ".png",
                                           ".jpeg", ".gif", ".nomedia", ".mp4", ".jpg"};
// Nor does a report carry the save password, the settings or the local service's accounts.
constexpr std::string_view kSecretNames[]{QVRStashMana::kPasswordFile, ".toml", "service/", ".db"};

// The names are picked by the numeric value of the language, so their order must match L::E, and a
// language added there needs an entry here. There is no bounds check.
std::string_view languageName(L::E language) {
    constexpr std::string_view kNames[]{"None", "JA", "EN", "KO", "ZHCN", "ZHTW",
                                        "ES",   "ID", "FR", "RU", "TR",   "DE"};
    return kNames[static_cast<std::size_t>(language)];
}

std::size_t itemKindsObtained() {
    return ItemDataMana::inst->GetOnceOrMoreHaveItemNameHashList().size();
}

// Each fact becomes one line with its name padded to three characters, so "L" is written as "L  :
// " and "UID" as "UID: ".
std::string diagnosticLines() {
    std::string lines;
    const auto add = [&lines](std::string_view name, const auto& value) {
        lines += fmt::format("{:<3}: {}\n", name, value);
    };
    add("UID", PlayerIDMana::GetUID());
    add("PID", PlayerIDMana::GetZandriUID());
    add("BID", device::kAppIdentifier);
    add("OS", kPlatformLine);
    add("L", fmt::format("{},{},{}", languageName(L::GetContry()), L::GetContryStr(),
                         languageName(L::GetDeviceContry())));
    add("RL", device::languageName(device::language()));
    add("V", fmt::format("{} First{} MAX{}", SystemDataInit::AppVerInt, SystemDataInit::GetFirstVer(),
                         SystemDataInit::GetMaxVer()));
    add("DM", fmt::format("[{}][{}]", device::kModel, device::systemDescription()));
    add("CLV", MapSelectMediator::GetMaxLVClearMapLV());
    add("SLV", DataVI38W::AllBestLV());
    add("Ite", itemKindsObtained());
    return lines;
}

// Names are matched by substring, not by extension, so "notes.js.bak" is caught by ".js". The
// settings file is also compared by path, which keeps it out whatever it is called.
bool isLeftOut(const storage::FolderEntry& file) {
    const auto isInName = [&](std::string_view part) { return file.name.find(part) != std::string::npos; };
    return file.size >= kTooLargeBytes || std::ranges::any_of(kUselessNames, isInName) ||
           std::ranges::any_of(kSecretNames, isInName) ||
           storage::isSameFile(file.path, engine::settings::text(engine::settings::kSourceFile));
}

} // namespace

WWWMana::Dict fields(std::string_view text) {
    return {
        {"s_key", engine::settings::text(wire::kReportKeySetting)},
        {"subject", fmt::format("SWORDWARD不具合報告:{},{},{}", kPlatformLetter, L::GetContryStr(),
                                itemKindsObtained())},
        {"message", diagnosticLines().append(text)},
        {"mid", PlayerIDMana::GetZandriUID()},
        {"s_time", engine::toText(QVRTime::GetNowTime())},
    };
}

// The archive itself is dropped from the list because the caller writes it inside the very folder
// that is being zipped. An empty list gives false, and a storage error is logged and also gives
// false, so that the report can still go out without an archive.
bool compressDir_SizeLimit(const std::string& sourceDir, const std::string& zipArchive) {
    try {
        std::vector<storage::FolderEntry> files = storage::listFiles(sourceDir);
        std::erase_if(files, [&](const storage::FolderEntry& file) {
            return isLeftOut(file) || storage::isSameFile(file.path, zipArchive);
        });
        storage::writeZip(zipArchive, files);
        return !files.empty();
    } catch (const storage::Error& error) {
        engine::log::warning(std::string("Reporting without an archive: ") + error.what());
        return false;
    }
}

} // namespace problem_report
