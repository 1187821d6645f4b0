/*
 * Takes the game from creation to its first screen in one task. onCreate shows the loading screen
 * and spawns run, which goes through master data, saves, managers, warm-up and screens in that
 * order, since later steps read what earlier ones loaded. An exception from any step ends the
 * sequence and is turned into a line for the log, for stderr and for the player.
 */
#include "shell/startup/startup.h"

#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_catalog.h"
#include "data/items/item_catalog.h"
#include "data/localize_data.h"
#include "data/skills/skill_catalog.h"
#include "debug/debug_log.h"
#include "engine/scene/node.h"
#include "map/route/stage_catalog.h"
#include "online/app_version.h"
#include "save/battle_stats.h"
#include "save/options.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/screen_fitting.h"
#include "shell/loop/main_thread_queue.h"
#include "shell/screens/screen_switcher.h"
#include "shell/startup/loading_screen.h"
#include "shell/startup/warm_up.h"
#include "shell/util/log.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"

#include <fmt/core.h>

using engine::Task;
using engine::wait::frames;

namespace {

constexpr float kFirstPause = 0.15f;

// Some steps have no work, and only let the loading screen run smoothly for a moment.
engine::Wait afterSteps(int steps) {
    // A count of 4 gives 0.4 s.
    constexpr float kPauseBetweenSteps = 0.1f;
    return engine::wait::seconds(kPauseBetweenSteps * static_cast<float>(steps));
}

// Why the start stopped, in the language that the game would have started in, or in English when the texts
// cannot be read. Only the saves' failures have words of their own; any other is given as it stands.
std::string failureForThePlayer(const std::exception& error, L::E chosenLanguage) {
    try {
        // The failure may have come before the managers' step loaded the texts, so they are loaded
        // here. A valid chosen language wins over the saved one.
        L::startIn(LocalizeDataMana::load(), L::isLanguage(chosenLanguage)
                                                 ? chosenLanguage
                                                 : static_cast<L::E>(DataVI59W::savedLanguage()));
        const std::string& heading = L::Main("ゲームを開始できません");
        // An empty heading means that the text was not found, so the English line is used whole.
        if (heading.empty()) return startupFailureLine(error.what());
        GlyphTextCvsW::ChangeLangeReInit();
        const auto* saves = dynamic_cast<const SaveStartError*>(&error);
        if (!saves) return heading + "\n\n" + error.what();
        // A text may take fewer than two fillers; those beyond the list become empty strings.
        const auto filler = [saves](std::size_t index) {
            return index < saves->fillers.size() ? saves->fillers[index] : std::string();
        };
        const std::string cause = L::Main(saves->textKey, filler(0), filler(1));
        // A key without a text falls back to the error's own words below the translated heading.
        return heading + "\n\n" + (cause.empty() ? error.what() : cause);
    } catch (const std::exception&) {
        // Reports the error that stopped the start, not the one met while wording it.
        return startupFailureLine(error.what());
    }
}

} // namespace

std::string startupFailureLine(std::string_view cause) {
    return fmt::format("Swordward cannot start: {}", cause);
}

// Needs no GameInit: it builds its own cameras and loading screen, then goes straight to the
// failed state, in which the screen only waits for the back key.
void buildFailureScene(engine::Node& root, std::string_view line) {
    buildCameras(root);
    FirstLoadingAnimation& screen = buildLoadingScreen(root);
    screen.LodingStart();
    screen.showFailure(line);
}

// Owned by GameInit, so the catalogs live as long as it does. The destructor is defined below this
// struct because deleting the data needs the complete type.
struct GameInit::MasterData {
    ItemDataMana items;
    SkillDataMana skills;
    BattleDataMana enemyGroups;
    EnemyDataMana enemies;
    MapRootSystemDataMana stages;
};

GameInit::GameInit() : data_(std::make_unique<MasterData>()) {
    inst = this;
}

GameInit::~GameInit() {
    inst = nullptr;
}

void GameInit::onCreate() {
    QVRUpdate::Init();
    // Shown before the task is spawned, so the player sees it during the first pause.
    _FirstLoadingAnimation->LodingStart();
    engine::spawn(*this, run());
}

Task<> GameInit::run() {
    try {
        co_await runSteps();
    } catch (const std::exception& error) {
        failure_ = startupFailureLine(error.what());
        // The flag turns true at the end of DataInit. Until then the log gets only a general line,
        // while stderr and the player still get the cause.
        QVRLog::LogError(isNotError ? failure_ : "GameInit エラー:1");
        fmt::print(stderr, "{}\n", failure_);
        _FirstLoadingAnimation->showFailure(failureForThePlayer(error, chosenLanguage));
    }
}

// The pauses between steps add up to fourteen counts, or 1.4 s, on top of the first 0.15 s and the
// waits for single frames.
Task<> GameInit::runSteps() {
    co_await engine::wait::seconds(kFirstPause);
    co_await frames(6);

    co_await afterSteps(2);
    co_await DataInit();
    QDEBUG_LOG(GameInit("master data loaded"));

    co_await afterSteps(4);
    co_await loadSaves();
    QDEBUG_LOG(GameInit("saves loaded"));

    co_await afterSteps(2);
    // Comes after the saves and before any screen opens, as the screens' managers and the fader
    // are set up here.
    co_await otherInit.Init();
    QDEBUG_LOG(GameInit("managers ready"));

    co_await afterSteps(2);
    SystemDataInit::Init();

    co_await afterSteps(2);
    co_await frames(2);
    co_await oneActiveInit->FastFetchActive();
    co_await frames(2);
    QDEBUG_LOG(GameInit("warmed up"));

    co_await afterSteps(1);
    // Raised only now, with data, saves and managers in place, and just before the first call that
    // goes with it.
    GameDataMana::OkStatUPDSetItemDataAndMaxLVBunus = true;
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);

    co_await afterSteps(1);
    co_await startScreens();
}

Task<> GameInit::DataInit() {
    ScreenMana::init();
    data_->items.Init2();
    // Takes the items as input, so they must be filled first.
    data_->skills.ManaInit(data_->items);
    co_await frames(1);
    data_->enemyGroups.Init2();
    co_await frames(1);
    data_->enemies.Init2();
    co_await frames(1);
    node().add<GameDataMana>().init();
    data_->stages.Init2();
    // Reached only if no step above threw; run reads it to choose what to log.
    isNotError = true;
}

Task<> GameInit::loadSaves() {
    co_await frames(1);
    co_await DataVIroSaveMana::DataLoad();
    // True means that the data is to be written back at once, before anything else reads it.
    if (DataVIroSaveMana::DataInit()) {
        DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
        co_await frames(1);
    }
    onSavesLoaded();
    // Scale and quality come from the saved options, so this cannot move ahead of the load.
    ScreenMana::ChangeScreenRate(DataVI59W::GetScreenScaletype(), DataVI59W::GetQuality());
    co_await frames(1);
}

Task<> GameInit::startScreens() {
    GlyphTextCvsW::ChangeLangeReInit();
    AndroidEscapeFunc::Init();
    co_await frames(2);
    QVRLog::Log("GameInit 完了");
    // Only starts the fade-out. The ground loses 1.7 of alpha a second, so it covers the opening
    // screen for about 0.6 s more and then destroys itself.
    _FirstLoadingAnimation->LodingEnd();
    sceneManaInit->AllSceneInitAndReInitAndStrat();
    // Stays false if any step threw.
    finished_ = true;
}
