// Starts the game in timed steps behind the loading screen, so that no frame carries all of the work.
// If a step fails, start-up stops for good and says why, on the screen and on standard error.
#pragma once

#include "data/localize.h"
#include "engine/core/callback.h"
#include "shell/startup/manager_init.h"

#include <memory>
#include <string>
#include <string_view>

class FirstLoadingAnimation;
class OneActiveInit;
class SceneManaInit;

// The one line that says why the game cannot start.
std::string startupFailureLine(std::string_view cause);
// A scene of its own for a failure that comes before the game's scene: the loading screen with that line.
void buildFailureScene(engine::Node& root, std::string_view line);

class GameInit : public engine::Component {
public:
    static inline GameInit* inst = nullptr;

    GameInit();
    ~GameInit() override;

    // Whether the screens have been started.
    bool finished() const { return finished_; }
    // Why start-up stopped; empty unless it has.
    const std::string& failure() const { return failure_; }

    void onCreate() override;

    FirstLoadingAnimation* _FirstLoadingAnimation = nullptr;
    SceneManaInit* sceneManaInit = nullptr;
    OneActiveInit* oneActiveInit = nullptr;
    OtherInit otherInit;
    // Called once the saves are loaded, before anything reads them: where the driver writes its presets.
    engine::Action onSavesLoaded;
    // A language chosen before the start, as the driver's: a failure of the start is told in it.
    L::E chosenLanguage = L::E::None;

private:
    struct MasterData;

    engine::Task<> run();
    engine::Task<> runSteps();
    engine::Task<> DataInit();
    engine::Task<> loadSaves();
    engine::Task<> startScreens();

    std::unique_ptr<MasterData> data_;
    bool isNotError = false;
    bool finished_ = false;
    std::string failure_;
};
