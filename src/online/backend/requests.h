// The terms in which the game asks the backend client for its work.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend {

// Texts by key, which the service keeps for the player.
using UserData = std::vector<std::pair<std::string, std::string>>;

// The jobs below 10 each write one snapshot of the save to the player's user data.
enum Job {
    kEndedRunJob = 0,
    kAbsorptionJob = 1,
    kEquipmentJob = 2,
    kCurrentRunJob = 3,
    kBlacksmithJob = 5, // sends nothing
    kPurchaseJob = 6,
    kDeviceJob = 7,
    kStatisticsJob = 10,
    kBackupJob = 30,
    kTitleDataJob = 40,
};

// What an event says besides its name.
enum EventBody {
    kBattleStartBody = 20,
    kBattleClearBody = 21,
    kGameOverBody = 22,
    kAbsorptionBody = 24,
    kOtherAbsorptionBody = 25,
    kSlotUnlockBody = 26,
    kPurchaseBody = 27,
    kSkillSlotBody = 28,
    kNoBody = 200,
};

} // namespace backend
