// The game's one door to the backup and ranking service.
//
// It logs in by itself and keeps trying, so the game never waits for it. Until a login has succeeded, and
// where there is no instance, requests are ignored or fail as each says. A request that has gone out ends
// exactly once, on the main thread; its actions may run long after the caller's window has closed.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "online/backend/calls.h"
#include "online/backend/leaderboard_entry.h"
#include "online/backend/requests.h"
#include "online/backend/title_records.h"
#include "service/wire.h"

#include <memory>

namespace engine {
template <class Result>
class Task;
} // namespace engine
namespace backend {
class JobTable;
}
class BackupSchedule;
class ZandriSaveFileMana;
struct DateTime;

class ZandriMana : public engine::Component {
public:
    using Action = engine::Action;
    using NumberAction = engine::Callback<void(int)>;
    using AD = title_data::AD;
    using VerUP = title_data::VerUP;
    using Ranking = title_data::Ranking;
    using A1 = title_data::A1;

    // The names of the statistics.
    struct ToukeiID {
        static constexpr std::string_view MaxLV = "最高到達LV";
        static constexpr std::string_view PlayTime = "PlayTime";
        static constexpr std::string_view GameOverTimes = "ゲームオーバ回数";
        static constexpr std::string_view StageTimes = "ステージ数";
        static constexpr std::string_view ItemTimes = "ItemTimes";
        static constexpr std::string_view SkillTimes = "スキル数";
        static constexpr std::string_view Slime1 = wire::kArenaStatistic;
    };

    // The rank requests' errors: a failed request or no player count, and a rank that never showed the value.
    static constexpr int ERRORCODE_Failed = -1;
    static constexpr int ERRORCODE_TryTimes = 7214;

    static inline ZandriMana* inst = nullptr;

    // The title data read in this run. The second save record keeps their texts from earlier runs.
    static inline std::optional<AD> NetSettingsAD;
    static inline std::optional<std::vector<VerUP>> NetSettingsVerUP;
    static inline std::optional<std::vector<Ranking>> NetSettingsRanking;
    // The update notices of an earlier run, read from the second record at most once in this run.
    static inline std::optional<std::vector<VerUP>> LocalSettingsVerUP;

    // Whether the operator has banned this player.
    static inline bool isKinsiPlayer = false;

    ZandriMana();
    ~ZandriMana() override;

    // Starts the login.
    void InstInit();
    static bool isLoggedIn();

    // --- Uploads. A job runs at most once in its wait, and reads the save when it runs. ---

    // Ask for a user-data snapshot (a backend::Job), the statistics, the cloud backup, and the title data.
    static void SetData(int ID);
    static void SetToukei();
    static void Backup();
    static void GetTitleData();
    // Asks for any job. Its first request fixes its wait.
    static void UpdRunFunc(int ID, float NextWaitTime);
    // Writes user data now, unless a write is in flight.
    static void SetData(const backend::UserData& dict);
    // Reports an event now, with a backend::EventBody. It is dropped while another is in flight.
    static void SetEvent(std::string_view EventName, int ID);
    // Sends the slime arena's best score now. One of the two actions tells how that went.
    static void SetToukei_Slime_Fast(const Action& success, const Action& error);

    // --- Rankings ---

    // Up to 100 entries from the top, or round the player. Before the login neither action runs.
    static void GetTopRanking(std::string_view toukeiID, int getTimes, const LeaderboardAction& resultAction,
                              const Action& errorAction);
    static void GetMyAroundRanking(std::string_view toukeiID, int getTimes,
                                   const LeaderboardAction& resultAction, const Action& errorAction);
    // How many players the title data gives for that ranking; it answers at once.
    static void GetPlayerCount(int RankingID, const NumberAction& resultAction, const Action& errorAction);
    // The player's position, from 0, once the leaderboard shows `myVaule`; otherwise an error code.
    static void GetMyRank(std::string_view toukeiID, int myVaule, const NumberAction& resultAction,
                          const NumberAction& errorAction, int tryTimes = 0);
    // The same, and with it the arena's player count.
    static void GetMyRankAndMaxRank(std::string_view toukeiID, int myVaule,
                                    const engine::Callback<void(int, int)>& resultAction,
                                    const NumberAction& errorAction);

    // --- The service's clock, with no cache: the game asks GetZandriTIMEMana ---

    static void GetUnixTime(const engine::Callback<void(double)>& resultAction, const Action& failedAction);
    static void GetDataTime(const engine::Callback<void(const DateTime&)>& resultAction,
                            const Action& failedAction);

    // --- For a developer: write sample user data, the statistics and an event; read the title data; log the
    // arena's leaderboard, and the arrival of the two halves of a rank ---

    static void SetData_Test();
    static void SetToukei_Test_30();
    static void SetEvent_Test();
    static void Debug_TestGetTitleData();
    static void GetToukei_Test();
    static void GetToukei_Test_自分の順位の割合を取得();

    void onFrame() override;

private:
    // The arena's entry in NetSettingsRanking.
    static constexpr int kArenaRanking = 1;

    // With the empty id, as the player of this save.
    void Login(const Action& compFunc = nullptr, std::string_view uuid = {});
    engine::Task<void> logIn(Action compFunc, std::string uuid);
    // Obeys what the operator has left in the user data.
    void GetData_OnSuccess(const engine::Json& data);
    // Takes over another account's save. Play ends here; the next start runs as that account. A copy that
    // cannot be read ends the switch instead: the player is told, and plays on as this save's own player.
    engine::Task<void> ChangeIDAndRestart(std::string uuid);
    static void UPD_TitleData_Success(const engine::Json& data);

    // The steps of a pass over the job table.
    void UPD_SetData(float dtime);
    void UPD_SetToukei(float dtime);
    void UPD_Backup(float dtime);
    void UPD_TitleData(float dtime);

    // Each login makes a new call layer, null until the first. A task that spans calls holds on to its own.
    ZandriOtherMana::Shared callsShared_;
    std::shared_ptr<ZandriOtherMana> calls_;
    std::unique_ptr<backend::JobTable> jobs_;
    std::unique_ptr<ZandriSaveFileMana> saveFile_;
    std::unique_ptr<BackupSchedule> backups_;
    float sumTime_ = 0; // since the last pass
    // One switch a run. Passes over the job table stop while it runs, and go on once it has ended without
    // taking over the other save.
    enum class AccountSwitch { None, Running, Ended };
    AccountSwitch accountSwitch_ = AccountSwitch::None;
};
