// No stage is as bad as this: the arena's full field, but of mixed kinds that shoot, block and are bosses.

#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/spawning/entrances.h"
#include "battle/modes/slime_arena.h"
#include "battle/staging/common_staging.h"
#include "bench/game/meter.h"
#include "bench/game/scenarios.h"
#include "combat/skills/awakening.h"
#include "combat/skills/magic/crystals.h"
#include "data/constants.h"
#include "data/enemies/enemy_catalog.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/composer.h"
#include "engine/render/renderer.h"
#include "map/screen/map_screen.h"
#include "save/battle_stats.h"
#include "shell/screens/screen_switcher.h"
#include "theme/layers.h"

#include <fmt/core.h>
#include <glm/common.hpp>

namespace bench {
namespace {

constexpr int kFullField = EnemyMana_CommonType::MAXENEMY;
// Exactly this many still passes.
constexpr int kMostDrawCalls = 60;
constexpr int kFrameHeight = 960;

constexpr const char* kKinds[] = {"slime", "bat", "mushroom", "goblin", "hornet", "wolf", "rabbit", "treant"};
// This and the next go by an enemy's serial number, so 0, 25 and 50 are bosses and 0, 7 and 14 are
// blockers.
constexpr std::size_t kOneBossIn = 25;
constexpr std::size_t kOneBlockerIn = 7;
constexpr double kHitsToKill = 40;
constexpr float kKnockBack = 0.05f;
constexpr double kEndlessHp = 1e15;
// Divided by the pace in whole numbers: a volley every 12 frames, or every 4 while warming up.
constexpr int kFramesBetweenVolleys = 12;
constexpr double kSecondsBetweenTaps = 0.2;
// A skill's gauge fills by this share each frame, on top of its own pace.
constexpr float kSkillHaste = 1.0f / 240;
// While warming up, everything comes this much more often, so that the pools outgrow what follows.
constexpr int kWarmUpPace = 3;

// Takes the game to the slime arena, then runs the enemies itself. `fight` taps at them for a
// stretch of game time, while the meter's hooks bring the fallen back, start attacks and fill the
// gauges around each frame. Those hooks point into this object, so a meter must not run frames
// after it is gone.
class WorstBattle {
public:
    explicit WorstBattle(int enemies, const char* preset = "blades")
        : session({.overrides = {"debug.skipTitle=true"}, .preset = preset}) {
        session.until("map");
        SceneManaInit::inst->mapSelectSceneMana->BattleStart(TConst::Tougizyou_Slime_MapInfoUID);
        session.until("battle");
        // Waits until the game no longer holds enemies and hero still, so that the setup below
        // meets a running fight.
        session.waitFor("the fight", [] { return !BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause(); });
        arena().HP = arena().HPM = kEndlessHp;
        armHero();
        takeOverPool(enemies);
    }

    // Fights with a meter of its own, whose figures are dropped. It is gone on return, which
    // leaves the session's hooks free for the meter that counts.
    void warmUp(double seconds) {
        Meter meter(session);
        pace_ = kWarmUpPace;
        fight(meter, seconds);
        pace_ = 1;
    }

    void fight(Meter& meter, double seconds) {
        // Runs inside the measured frame, so what it spends and allocates is part of the figures.
        meter.before = [this] { keepUpThePressure(); };
        meter.after = [this] { countDrawCalls(); };
        // Starts afresh, so that the busier warm-up does not count.
        mostDrawCalls = 0;
        const engine::Rect reach{{0.03f, 0.3f}, {0.97f, 0.84f}};
        // Ends by game time and not by the wall clock, so a slow machine plays the same length of
        // battle.
        for (const double end = engine::gameTime() + seconds; engine::gameTime() < end;) {
            const engine::Vec2 target = drive::placeOf(anyEnemy().currentPos, theme::layer::kBattle);
            // An enemy may stand outside the part of the screen meant for taps, so the tap goes to
            // the nearest point within it.
            session.tap(glm::clamp(target, reach.min, reach.max));
            session.wait(kSecondsBetweenTaps / pace_);
        }
    }

    drive::Session session;
    // With none, the draw lists are built but not drawn.
    const engine::Renderer* renderer = nullptr;
    // Of the latest call of `fight`.
    int mostDrawCalls = 0;

private:
    // An enemy from the pool and the record it is brought in with, which is the same each time it
    // comes back.
    struct Slot {
        EnemyOneMana* enemy;
        EnemyData_OnPlayerData record;
    };

    static EnemyMana_CommonType& pool() { return *EnemyMana_CommonType::inst; }
    static MainBattleMana_SlimeTougizyouType& arena() { return *MainBattleMana_SlimeTougizyouType::inst; }
    static MySkill_KakuseiMana& gauges() { return *MySkill_KakuseiMana::inst; }

    static void armHero() {
        BattleStats& stats = *GameDataMana::inst;
        stats.isKageKen1 = stats.isKageKen2 = true;
        stats.kageKen1Time = stats.kageKen2Time = 1;
        stats.kageKen1ATK = stats.kageKen2ATK = 1;
        gauges().SkillInit();
    }

    // Everything follows from the serial number, so each run has the same field. Number 0 is a
    // slime that is both boss and blocker and has a `left_right` of -1. Number 7 is a treant that
    // blocks, has a `left_right` of 1 and is no boss.
    static EnemyData_OnPlayerData recordFor(std::size_t serial) {
        EnemyData_OnPlayerData record;
        record.baseData = EnemyDataMana::GetEnemyFromName(kKinds[serial % std::size(kKinds)]);
        record.color = record.baseData->color;
        record.srScale = record.baseData->SCALE;
        record.set_lv_speed_x(1);
        record.setMoveType(record.baseData->MoveType);
        record.left_right = serial % 3 == 0 ? -1 : 1;
        record.addOut_addWarp = static_cast<float>(serial % 2);
        record.addTobidasiPos = static_cast<int>(serial % 10);
        if (serial % kOneBossIn == 0) record.srOutLine = EnemyData_OnPlayerData::kWaveBossOutline;
        if (serial % kOneBlockerIn == 0) record.blcokNKTimes = 5;
        return record;
    }

    // The arena's own spawner never finds a free enemy: those beyond the count stay marked as taken.
    void takeOverPool(int enemies) {
        pool().AllForceActiveOFF();
        // Marking each enemy as taken makes the pool hand out the next, until none is free. The
        // first `enemies` of them get slots and the others just stay taken. A smaller pool gives
        // fewer slots.
        while (EnemyOneMana* enemy = pool().GetEneFromPool()) {
            enemy->poolReadOK = false;
            if (std::ssize(slots_) < enemies) slots_.push_back({enemy, recordFor(slots_.size())});
        }
        // Only once all slots exist, so that the growing vector moves no record that is already in
        // use.
        for (Slot& slot : slots_)
            bringIn(slot);
    }

    static void bringIn(Slot& slot) {
        pool().SetEnemyActiveAndLifeList(*slot.enemy, slot.record);
        entrance::bringIn(*slot.enemy);
        // Set after the enemy was made active, so that these values stand. With an attack of 10 it
        // gets 400.
        slot.enemy->hp = slot.enemy->hpm = kHitsToKill * GameDataMana::inst->atk;
        // Or the hero would keep them out of view.
        slot.enemy->knockBack = kKnockBack;
    }

    // Needs at least one slot. The generator has a fixed seed, so the choices follow the same
    // sequence in each run.
    EnemyOneMana& anyEnemy() {
        return *slots_[static_cast<std::size_t>(random_.range(0, static_cast<int>(slots_.size())))].enemy;
    }

    void keepUpThePressure() {
        // A set flag means that the enemy is back in the pool. It returns before the game's own
        // work in this frame, so the field stays full.
        for (Slot& slot : slots_)
            if (slot.enemy->poolReadOK) bringIn(slot);
        if (engine::frameCount() % (kFramesBetweenVolleys / pace_) == 0) {
            EnemyOneMana& enemy = anyEnemy();
            // If the chosen enemy is dead or not ready, this volley is left out and no other is
            // chosen.
            if (enemy.IsLIFE() && enemy.IsStartATKOK()) enemy.StartATK(true);
        }
        // This alone fills a gauge in 240 frames, or in 80 at the warm-up's pace of 3.
        gauges().AddAllSkillPlus(kSkillHaste * static_cast<float>(pace_));
        gauges().kakuseiON();
    }

    // With a renderer, its own count of the frame is used. Without one, the lists are built here,
    // inside the measured frame, so that their cost is counted.
    void countDrawCalls() {
        mostDrawCalls = std::max(mostDrawCalls, renderer ? renderer->statistics().drawCalls : compose());
    }

    // Counts each batch as one draw call, over all cameras. The camera list and the composer are
    // members and so are kept from frame to frame. A new list each time would allocate in every
    // frame.
    int compose() {
        std::size_t batches = 0;
        engine::Camera::collect(cameras_);
        for (const engine::Camera* camera : cameras_) {
            camera->preRender();
            batches += composer_.compose(*camera, kFrameHeight).batches().size();
            camera->postRender();
        }
        return static_cast<int>(batches);
    }

    std::vector<Slot> slots_;
    engine::Random random_{1};
    int pace_ = 1;
    engine::Composer composer_;
    std::vector<engine::Camera*> cameras_;
};

// `time` chooses between CPU and wall time for the mean and the 99th percentile. The draw calls
// are the most in any one frame, while allocations and asset loads are totals of the stretch.
Figures measure(WorstBattle& battle, double seconds, Meter::Field time) {
    Meter meter(battle.session);
    battle.fight(meter, seconds);
    return {{"mean_ms", meter.mean(time)},
            {"p99_ms", meter.percentile(time, 0.99)},
            {"draw_calls", battle.mostDrawCalls},
            {"allocations", meter.total(&Cost::allocations)},
            {"asset_loads", meter.total(&Cost::assetLoads)}};
}

} // namespace

Figures worstBattle(int enemies, const char* preset) {
    WorstBattle battle(enemies, preset);
    battle.warmUp(60);
    return measure(battle, 60, &Cost::cpuMs);
}

// By chance a cache may still grow in one stretch. What allocates for each frame, hit or skill does so in
// all.
Figures worstBattleCounts(const char* preset) {
    constexpr int kStretches = 5;
    WorstBattle battle(kFullField, preset);
    battle.warmUp(20);
    Figures figures;
    // Made whole when a battle with them starts, the shards' pool never needs to grow.
    const int shards = MySkill_RedCrystalPiece_One::GetPoolCount();
    // None at all is fine too, for a preset whose skills make no shards.
    if (shards != 0 && shards != MySkill_RedCrystalPiece::kMostShards)
        throw std::runtime_error(fmt::format("{} crystal shards, not the {} made at the start", shards,
                                             MySkill_RedCrystalPiece::kMostShards));
    // One stretch without allocations or asset loads is enough. If the first has 12 allocations
    // and the second none, the second's figures are returned. Too many draw calls end the search
    // at once, and the error then tells of the last stretch measured.
    for (int i = 0; i < kStretches; ++i) {
        figures = measure(battle, 6, &Cost::cpuMs);
        if (figures["draw_calls"] > kMostDrawCalls) break;
        if (figures["allocations"] == 0 && figures["asset_loads"] == 0) return figures;
    }
    throw std::runtime_error(fmt::format("{} draw calls, {} allocations and {} asset loads",
                                         figures["draw_calls"], figures["allocations"],
                                         figures["asset_loads"]));
}

Figures worstBattleDrawn() {
    WorstBattle battle(kFullField);
    battle.warmUp(30);
    // From here on the draw calls come from the renderer, and the lists are no longer built a
    // second time for counting.
    battle.renderer = &battle.session.drawEveryFrame();
    // Takes in what is loaded or made only when a thing is first drawn.
    battle.warmUp(5);
    // Wall time, because the work of drawing need not happen on this thread.
    return measure(battle, 5, &Cost::wallMs);
}

} // namespace bench
