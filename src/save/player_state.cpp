// The wallet, the hit points and the best level.
#include "save/player_state.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/save_scheduler.h"
#include "shell/util/collections.h"

#include <cmath>

namespace DataVI38W {
namespace {

// Passed as the delay of a Slow save in place of the default 30 seconds, so the many hits of a
// fight merge into about one write every five seconds.
constexpr float kBattleSaveSeconds = 5;

// Books one amount under the run's entry and the lifetime entry together. The enum value is the
// list index, so reordering Kiroku would make a stored record's numbers mean something else.
void count(double amount, Kiroku inThisRun, Kiroku inTotal) {
    for (const Kiroku entry : {inThisRun, inTotal})
        OtherExtension::Add_ForceID_Fill0(DataVIro38::inst->kiroku.value_ChangeON(), static_cast<int>(entry),
                                          amount);
}

} // namespace

void AddCoin(double coin) {
    DataVIro38::inst->setCoin(DataVIro38::inst->coin() + coin);
    count(coin, Kiroku::RunCoinsEarned, Kiroku::TotalCoinsEarned);
}

// Spending is counted as a positive amount: with 100 coins, UseCoin(30) leaves 70 and adds 30 to
// both used counters.
void UseCoin(double coin) {
    DataVIro38::inst->setCoin(DataVIro38::inst->coin() - coin);
    count(coin, Kiroku::RunCoinsUsed, Kiroku::TotalCoinsUsed);
}

bool IsCoin(double checkCoin) {
    return checkCoin <= DataVIro38::inst->coin();
}

void AddCrystal(double amount) {
    // A negative amount is logged but not refused: -5 still lowers the balance and both earned
    // counters by 5.
    if (amount < 0) engine::log::error("関数ミスマッチ AddCry:" + engine::toText(amount));
    DataVIro38::inst->setCrystal(DataVIro38::inst->crystal() + amount);
    count(amount, Kiroku::RunCrystalsEarned, Kiroku::TotalCrystalsEarned);
}

void UseCrystal(double amount) {
    if (amount < 0) engine::log::error("関数ミスマッチ UseCry:" + engine::toText(amount));
    DataVIro38::inst->setCrystal(DataVIro38::inst->crystal() - amount);
    count(amount, Kiroku::RunCrystalsUsed, Kiroku::TotalCrystalsUsed);
}

bool IsCrystal(double amount) {
    return amount <= DataVIro38::inst->crystal();
}

double getKiroku(Kiroku entry) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->kiroku.value_ChangeNOT(),
                                           static_cast<int>(entry));
}

double HP_s() {
    if (isBattleNow_HP_s) engine::log::error("既にバトル中にHPを取り出している");
    return DataVIro38::inst->hp_s.value();
}

void setHP_s(double share) {
    if (isBattleNow_HP_s) engine::log::error("バトル中のためセットできない");
    DataVIro38::inst->hp_s.setValue(share);
}

double GetBattleNow_HP_s() {
    // Read before the flag is set, since HP_s logs an error once a battle holds the share.
    const double share = HP_s();
    isBattleNow_HP_s = true;
    return share;
}

void MiddleBattle_HP_s(double share) {
    using DataVIroSaveMana::DataSaveType;
    if (!isBattleNow_HP_s) engine::log::error("バトル中に実行する必要あり");
    // Written straight to the record, because setHP_s would log an error while the flag is on.
    DataVIro38::inst->hp_s.setValue(share);
    if (share <= 0) {
        DataVIroSaveMana::DataSave38(DataSaveType::LUPD);
    } else {
        DataVIroSaveMana::DataSave38(DataSaveType::Slow, kBattleSaveSeconds);
    }
}

void EndBattle_HP_s(double share) {
    // Cleared first, or setHP_s would report a battle still running.
    isBattleNow_HP_s = false;
    setHP_s(share);
}

// Works in points and stores a share again: with a maximum of 120 and a share of 0.5, healing 30
// gives 90 / 120 = 0.75, while healing 80 is capped at 120 and gives 1.
void HealHP(double hitPoints) {
    const double most = GameDataMana::inst->hpm;
    setHP_s(std::min(most, most * HP_s() + hitPoints) / most);
}

// Hit points round up, so a hero with 0.2 left shows 1 and not 0; the maximum rounds down. 57.3 of
// 120.8 becomes "58/120".
std::string HPHPMStr(double hp, double hpm) {
    return engine::toFixedText(std::ceil(hp), 0) + '/' + engine::toFixedText(std::floor(hpm), 0);
}

std::string HPHPMStr(double hpm) {
    return HPHPMStr(HP_s() * hpm, hpm);
}

int AllBestLV() {
    return std::max(MapSelectMediator::GetMaxLVClearMapLV(), DataVIro38::inst->BeforeParentBestLV.value());
}

void setAllBestLV(int level) {
    auto& best = DataVIro38::inst->BeforeParentBestLV;
    if (level > best.value()) best.setValue(level);
}

} // namespace DataVI38W
