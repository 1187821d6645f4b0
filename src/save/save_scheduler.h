// Loads the two save records and decides when they are written. Game code never saves a record itself: it
// changes values and makes a request here, and requests are merged.
// A write that fails is logged and stays pending; it is tried again every few seconds and on quitting. The
// player is told once, in a message box, until every record has been saved again.
#pragma once

#include <limits>
#include <vector>

namespace engine {
template <class Result>
class Task;
} // namespace engine

namespace DataVIroSaveMana {

enum class DataSaveType {
    LUPD, // after this frame
    Fast, // at once
    Slow, // as soon as the delay has passed since the record's last save
};

inline constexpr float kSlowSaveSeconds = 30;

// The values that stand for "never set".
inline constexpr double initDouble = std::numeric_limits<double>::lowest();
inline constexpr float initFloat = std::numeric_limits<float>::lowest();
inline constexpr int initInt = std::numeric_limits<int>::lowest();

// Requests a save of the main record. The latest request of any kind sets the delay of a Slow one.
void DataSave38(DataSaveType saveType = DataSaveType::LUPD, float slowTime = kSlowSaveSeconds);
// Requests a save of the second record.
void DataSave59(DataSaveType saveType = DataSaveType::LUPD);
// Writes every record with a pending request. Every orderly exit calls it; it is safe before the load.
void AppCloseAndDataSaveAllCheck();

// Loads both records and joins the update loop. Throws, with the cause, when a file cannot be used.
engine::Task<void> DataLoad();
// Forgets the records and the requests without writing anything, as the end of the process does.
void unload();

// The equipment slots of a fresh game.
std::vector<int> startingEquipment();
// Fills in whatever a fresh game lacks. True when the main record should be saved at once.
bool DataInit();
// Pays the upgrade stones of the run that ended at `currentMaxLV`, and resets the records for a new one.
void RestartGame(int currentMaxLV);

} // namespace DataVIroSaveMana
