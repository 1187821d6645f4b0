/*
 * Keeps the save's list of versions in the order they ran, and answers from its two ends or its
 * maximum.
 */
#include "online/app_version.h"

#include "save/main_record.h"
#include "save/save_scheduler.h"

namespace SystemDataInit {
namespace {

const std::vector<int>& versions() {
    return DataVIro38::inst->VerList.value_ChangeNOT();
}

} // namespace

void Init() {
    // Only the last entry is compared, so versions can repeat and go down: 140, 150, then 141
    // leaves last 141 and maximum 150.
    if (GetLastVer() == AppVerInt) return;
    DataVIro38::inst->VerList.value().push_back(AppVerInt);
    DataVIroSaveMana::DataSave38();
}

int GetFirstVer() {
    return versions().empty() ? 0 : versions().front();
}

int GetLastVer() {
    return versions().empty() ? 0 : versions().back();
}

int GetMaxVer() {
    return versions().empty() ? 0 : std::ranges::max(versions());
}

} // namespace SystemDataInit
