/*
 * Sorts the record's fields into four groups and hands them to the base class to load and save.
 * Load and Save cover the same fields, so a new field has to join one of the groups, or it would
 * reach neither. The wallet's accessors translate between plain amounts and the stored ones, which
 * works only while both directions use the same offset.
 */
#include "save/main_record.h"

#include "engine/task/task.h"
#include "save/save_store.h"
#include "shell/util/collections.h"
#include "shell/util/time.h"

static_assert(DataVIro38::kPath == QVRStashMana::kDocuments[0]);

namespace {

// They keep the plain amounts out of the document. Every existing save depends on them.
constexpr double kCoinOffset = 48271;
constexpr double kCrystalOffset = 7919;

std::vector<SaveTypeWParent*> joined(std::vector<SaveTypeWParent*> first,
                                     const std::vector<SaveTypeWParent*>& second) {
    OtherExtension::AddArray(first, second);
    return first;
}

} // namespace

engine::Task<> DataVIro38::Load() {
    return load(kPath, {joined(timeStamps(), identity()), lastingProgress(), currentRun()});
}

void DataVIro38::Save() {
    // Leaves before the update time is touched, so a stopped record keeps the time it already
    // holds.
    if (isStopSave) return;
    dataVIro38UpdateTime.setValue(QVRTime::GetNowTime());
    save(timeStamps(), joined(joined(identity(), lastingProgress()), currentRun()));
}

std::string DataVIro38::GetRawDataSave() const {
    return stashmana_->GetRaw();
}

double DataVIro38::coin() const {
    // After setCoin(100) the field holds 48371, and this gives back 100. For a wallet still at
    // kNotYetSet the result is also lowest(), because so small an offset is lost in rounding.
    return tcoin.value() - kCoinOffset;
}

void DataVIro38::setCoin(double amount) {
    tcoin.setValue(amount + kCoinOffset);
}

double DataVIro38::crystal() const {
    return tcrystal.value() - kCrystalOffset;
}

void DataVIro38::setCrystal(double amount) {
    // An amount of 0 is stored as 7919, so an empty wallet differs from one that was never filled.
    tcrystal.setValue(amount + kCrystalOffset);
}

SaveRecord::Values DataVIro38::timeStamps() {
    return {&dataVIro38CreateTime, &dataVIro38CreateLastServerTime, &dataVIro38UpdateTime};
}

SaveRecord::Values DataVIro38::identity() {
    return {&uuid, &VerList};
}

SaveRecord::Values DataVIro38::lastingProgress() {
    return {&gameOverTiems,       &BeforeParentBestLV,
            &gameAllStartSumTime, &tcrystal,
            &crystalGetTimer,     &haveItemDict,
            &soubiItemIDA,        &soubiSkillIDA_ParentGame,
            &bonusLVDict,         &skillRingA,
            &itemAkuseDict,       &crystalExpGold,
            &crystalExpSilver,    &otherEXP,
            &otherItemTimes,      &parentGameAllHaveItem,
            &otherDict,           &kiroku};
}

SaveRecord::Values DataVIro38::currentRun() {
    return {&game1StartVer,   &game1StartSumTime, &hp_s,          &tcoin,      &soubiSkillIDA,
            &mapInfo,         &specialBunusDict,  &mapTokuyuDict, &firstAddLV, &stageAddLVUP,
            &shopSoldOutDict, &skillsOnOffer};
}
