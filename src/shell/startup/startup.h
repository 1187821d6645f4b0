// Starts the game in timed steps behind the loading screen, so that no frame carries all of the work.
// If a step fails, start-up stops for good and says why, on the screen and on standard error.
#pragma once

#include "engine/core/callback.h"
#include "shell/startup/manager_init.h"

#include <memory>
#include <string>

class FirstLoadingAnimation;
class OneActiveInit;
class SceneManaInit;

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
