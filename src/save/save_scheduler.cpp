#include "save/save_scheduler.h"

#include "battle/battle_screen.h"
#include "battle/modes/dispatcher.h"
#include "data/localize.h"
#include "debug/debug_log.h"
#include "engine/core/log.h"
#include "engine/storage/errors.h"
#include "engine/task/task.h"
#include "hero/bonuses/level_thresholds.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_store.h"
#include "save/second_record.h"
#include "shell/loop/update_loop.h"
#include "shell/screens/fader.h"
#include "shell/startup/startup.h"
#include "shell/windows/pop_windows.h"

#include <array>
#include <optional>
#include <utility>

namespace DataVIroSaveMana {
namespace {

constexpr float kRetrySeconds = 5;

using Cause = engine::storage::FileError::Cause;

Cause causeOf(const engine::storage::Error& error) {
    const auto* file = dynamic_cast<const engine::storage::FileError*>(&error);
    return file ? file->cause : Cause::Other;
}

std::string explanation(Cause cause) {
    const auto why = [cause] {
        switch (cause) {
        case Cause::Full: return L::Main("空き容量が足りません");
        case Cause::Denied: return L::Main("保存先に書き込めません");
        case Cause::Other: break;
        }
        return L::Main("セーブデータを書き込めません");
    };
    return why() + "\n\n" + L::Main("このまま遊べますが");
}

// A box in the middle of a fight would take the touches that move the hero, so boxes of the save wait for
// the fight's end, in every kind of battle. They wait too for the screens to have started, and for the end of
// a change of screen, since the one behind the curtain may be a fight.
bool mayTell() {
    const bool fighting = BattleSceneMana::inst && BattleSceneMana::inst->activeMode() &&
                          !MainBattleMana_CommonType::isDecided();
    const bool changing = SceneTransitonAnimeMana::inst && SceneTransitonAnimeMana::inst->node().activeSelf();
    return PopWindowMana::inst && GameInit::inst && GameInit::inst->finished() && !fighting && !changing;
}

// A player who plays on after a save has failed would lose all of that play when the game ends, without
// knowing. So he is told once, and again only after every record has been saved in between.
class FailureNotice {
public:
    void failed(bool wasFailing, Cause cause) {
        if (!wasFailing) ++failing_;
        if (!told_ && !cause_) cause_ = cause;
    }

    void saved(bool wasFailing) {
        if (wasFailing && --failing_ == 0) *this = {};
    }

    void showWhenPossible() {
        if (!cause_ || !mayTell()) return;
        constexpr float kHeight = 560;
        PopWindowMediator::StartCommonTitleMesageButton1(L::Main("セーブできません"), explanation(*cause_),
                                                         L::Button("決定"))
            .OP_SetH(kHeight);
        cause_.reset();
        told_ = true;
    }

private:
    int failing_ = 0;
    bool told_ = false;
    std::optional<Cause> cause_; // not yet told
};

FailureNotice failureNotice;

// Files that a start could not read, and set aside for a fresh document. The player is told once where
// they are, since only he can take them to someone who may mend them. Until he has been, their names are kept
// on disk as well, for a start that ends before the box can show.
class SetAsideNotice {
public:
    void add(const std::vector<std::string>& names) {
        names_.insert(names_.end(), names.begin(), names.end());
    }

    void showWhenPossible() {
        if (names_.empty() || !mayTell()) return;
        std::string list;
        for (const std::string& name : names_)
            list += (list.empty() ? "" : "\n") + name;
        constexpr float kHeight = 560;
        PopWindowMediator::StartCommonTitleMesageButton1(L::Main("セーブデータを読み込めませんでした"),
                                                         L::Main("読み込めなかったデータは", list),
                                                         L::Button("決定"))
            .OP_SetH(kHeight);
        names_.clear();
        QVRStashMana::setUntoldSetAside({});
    }

private:
    std::vector<std::string> names_;
};

SetAsideNotice setAsideNotice;

// One record, and the requests to save it.
template <class Record>
class Schedule {
public:
    // Reads the record, and changes no file.
    engine::Task<> load() {
        auto record = std::make_unique<Record>();
        co_await record->Load();
        loaded_ = std::move(record);
    }

    const QVRStashMana* store() const { return &loaded_->store(); }

    // Makes the files keep what the load found, and publishes the record.
    void settle() {
        loaded_->settle();
        setAsideNotice.add(loaded_->setAside());
        record_ = std::move(loaded_);
        Record::inst = record_.get();
        // A record of an earlier game in this process may have been stopped for a restart.
        Record::isStopSave = false;
    }

    void unload() {
        Record::inst = nullptr;
        Record::isStopSave = false;
        *this = {};
    }

    void request(DataSaveType type, float slowTime) {
        slowTime_ = slowTime;
        (type == DataSaveType::Slow ? slowPending_ : afterFramePending_) = true;
        if (type == DataSaveType::Fast) save();
    }

    void advance(float dt) {
        sinceSave_ += dt;
        if ((slowPending_ && sinceSave_ > slowTime_) || (failed_ && sinceSave_ > kRetrySeconds)) save();
    }

    void endFrame() {
        if (afterFramePending_) save();
    }

    void flush() {
        if (afterFramePending_ || slowPending_ || failed_) save();
    }

private:
    void save() {
        if (!record_) return;
        const bool wasFailing = std::exchange(failed_, false);
        afterFramePending_ = slowPending_ = false;
        sinceSave_ = 0;
        QDEBUG_LOG(Save(Record::kPath));
        try {
            record_->Save();
        } catch (const engine::storage::Error& error) {
            // Retries fail the same way, and would fill the log.
            if (!wasFailing) engine::log::error(std::string("The game could not be saved: ") + error.what());
            failed_ = true;
            failureNotice.failed(wasFailing, causeOf(error));
            return;
        }
        if (wasFailing)
            engine::log::info(std::string("The game is saved again in ") + std::string(Record::kPath));
        failureNotice.saved(wasFailing);
    }

    std::unique_ptr<Record> loaded_;
    std::unique_ptr<Record> record_;
    bool afterFramePending_ = false;
    bool slowPending_ = false;
    bool failed_ = false;
    float sinceSave_ = 0;
    float slowTime_ = kSlowSaveSeconds;
};

Schedule<DataVIro38> mainRecord;
Schedule<DataVIro59> secondRecord;

class Ticker : public GeneralUPDOne {
    void UPD(float dt) override {
        if (DataVIro38* record = DataVIro38::inst) {
            record->gameAllStartSumTime.add(dt);
            record->game1StartSumTime.add(dt);
        }
        mainRecord.advance(dt);
        secondRecord.advance(dt);
        setAsideNotice.showWhenPossible();
        failureNotice.showWhenPossible();
    }

    void LUPD() override {
        mainRecord.endFrame();
        secondRecord.endFrame();
    }
};

void Init() {
    static Ticker ticker;
    GeneralUPDMana::AddUPD(ticker);
    GeneralUPDMana::AddLUPD(ticker);
}

} // namespace

void DataSave38(DataSaveType saveType, float slowTime) {
    mainRecord.request(saveType, slowTime);
}

void DataSave59(DataSaveType saveType) {
    secondRecord.request(saveType, kSlowSaveSeconds);
}

void AppCloseAndDataSaveAllCheck() {
    mainRecord.flush();
    secondRecord.flush();
}

engine::Task<> DataLoad() {
    // No battle holds the hit points of a record just loaded, even where the last one stopped in a fight.
    DataVI38W::isBattleNow_HP_s = false;
    // Nor has the player been told of a level bonus yet: the record's best level is where telling starts.
    MaxLVBunusMana::parentBestLV = -1;
    // Every record is read and judged before any file changes, so that a start that stops changes none.
    co_await mainRecord.load();
    co_await secondRecord.load();
    QVRStashMana::requireAnyOpens(std::array{mainRecord.store(), secondRecord.store()});
    // Copies set aside by a start that ended before it could tell of them.
    setAsideNotice.add(QVRStashMana::untoldSetAside());
    mainRecord.settle();
    secondRecord.settle();
    Init();
}

void unload() {
    mainRecord.unload();
    secondRecord.unload();
    failureNotice = {};
    setAsideNotice = {};
}

} // namespace DataVIroSaveMana
