/*
 * Plays a battle through a Session by finding the threat nearest to the guarded sword, turning its
 * world position into a screen place and tapping there after a reaction time. The name of a battle
 * moment is turned into a condition once, and the fighting and watching loops then test it between
 * frames. Battle state is read straight from the game's singletons, so a battle has to be running
 * before these functions are called.
 */
#include "drive/fighter.h"

#include "battle/battle_screen.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/shot.h"
#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "combat/hero/hero.h"
#include "combat/hits.h"
#include "combat/skills/awakening.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"
#include "combat/sword/shadow_swords.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "theme/layers.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>

using engine::Vec2;
using Common = MainBattleMana_CommonType;

namespace drive {
namespace {

// In seconds, and counted afresh by each fight or wait.
constexpr double kLongestBattle = 600;
constexpr double kEndlessHp = 1e9;
// Taps stay on the field, clear of the header and of the buttons at the bottom.
const engine::Rect kReach{{0.03f, 0.1f}, {0.97f, 0.84f}};

bool isFlying(const EnemySkill_Attack11_One* shot) {
    return !shot->isPoolOK && shot->node().activeSelf();
}

// The enemy or shot that is nearest to the guarded sword.
std::optional<Vec2> worstThreat() {
    std::optional<Vec2> worst;
    // The distance is negated so that a greater danger is a nearer point; on a tie the point
    // considered first stays, which puts enemies before shots.
    const auto danger = [](Vec2 point) { return -glm::distance(point, Config::mapSordAirV2); };
    const auto consider = [&](Vec2 point) {
        if (!worst || danger(point) > danger(*worst)) worst = point;
    };
    for (const EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyLifeList()) {
        // Only the first circle of the body is aimed at, and front() needs the list to have at
        // least one.
        const XYR& body = enemy->GetXYRA().front();
        consider({body.x, body.y});
    }
    for (const EnemySkill_Attack11_One* shot : EnemySkill_Attack11_One::GetList())
        if (isFlying(shot)) consider(shot->node().worldPosition());
    return worst;
}

bool canAwaken() {
    return MySkill_KakuseiMana::inst->KakuseiGauge->IsGaugeOK();
}

const AttackRangeColider& hitWindow() {
    return *MyMana::inst->mySordMana->attackRangeColider;
}

bool isLandingACritical() {
    // Half the length serves as a radius and is passed on squared: a length of 3 gives a reach of
    // 1.5 and an argument of 2.25.
    const float reach = hitWindow().getAtkLen() / 2;
    return ColliderFuncMyMana::inst->isCriticalCollider &&
           EnemyMana_CommonType::inst->IsTargetPosInEne(hitWindow().node().position(), reach * reach);
}

// A sword is out of sight while its slash plays.
bool isShadowSwordSlashing(std::size_t number) {
    return MyMana::inst->_MyShadowSordMana->shadowSordList[number]->sword->mySordSR->color.a == 0;
}

// "skill3" is the third skill's gauge lighting up, and "skill3-spent" its being dark.
engine::Callback<bool()> skillCondition(std::string_view moment) {
    const auto& gauges = MySkill_KakuseiMana::inst->skillGaugeList;
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const std::string name = "skill" + std::to_string(i + 1);
        // The conditions below keep a reference to this colour, so they must not outlive the
        // gauge. At exactly 0.9 neither of them holds.
        const engine::Color& flash = gauges[i]->hatudouEfectSR->color;
        if (moment == name) return [&flash] { return flash.a > 0.9f; };
        if (moment == name + "-spent") return [&flash] { return flash.a < 0.9f; };
    }
    throw Failure("no gauge goes by the name " + std::string(moment));
}

engine::Callback<bool()> conditionFor(std::string_view moment) {
    if (moment.starts_with("skill")) return skillCondition(moment);
    if (moment == "strike") return [] { return hitWindow().kougekiHaniColiderOn; };
    if (moment == "critical") return &isLandingACritical;
    if (moment == "shadow1") return [] { return isShadowSwordSlashing(0); };
    if (moment == "shadow2") return [] { return isShadowSwordSlashing(1); };
    if (moment == "aura") return &canAwaken;
    if (moment == "awakening") return &MySkill_KakuseiMana::IsKakusei;
    if (moment == "end") return [] { return Common::isDecided(); };
    if (moment == "boss") return [] { return Common::IsBossNow(); };
    if (moment == "shot")
        return [] { return std::ranges::any_of(EnemySkill_Attack11_One::GetList(), isFlying); };
    if (moment != "wave") throw Failure("a battle has no moment called " + std::string(moment));
    // The count is taken when the condition is made, so only a later wave satisfies it: made at 2
    // waves started, it holds from the third.
    const MainBattleMana_NormalType& battle = *MainBattleMana_NormalType::inst;
    return [&battle, waves = battle.wavesStarted()] { return battle.wavesStarted() > waves; };
}

// Leaves the enemies alone, and taps where a shot will be by the time that the swing gets there.
void strikeDownAShot(Session& session) {
    constexpr float kLeadFrames = 20;
    const auto& shots = EnemySkill_Attack11_One::GetList();
    for (;;) {
        watchUntil(session, "shot");
        // The search needs no check for end(), because watchUntil returns as soon as a shot is in
        // flight and no frame has run since.
        const EnemySkill_Attack11_One& shot = **std::ranges::find_if(shots, isFlying);
        const Vec2 before = shot.node().worldPosition();
        session.frame();
        // One frame's movement is stretched over 20 frames, a third of a second. A shot that goes
        // from x 2.0 to 1.95 is met at 1.0.
        const Vec2 ahead = before + (shot.node().worldPosition() - before) * kLeadFrames;
        session.tap(glm::clamp(placeOf(ahead, theme::layer::kBattle), kReach.min, kReach.max));
        for (double waited = 0; waited < kReactionSeconds; waited += Session::kFrameSeconds) {
            if (shot.wasStruckDown()) return;
            session.frame();
        }
        // The last frame of the wait may be the one that strikes the shot down, so it is checked
        // once more before turning to another shot.
        if (shot.wasStruckDown()) return;
        if (Common::isDecided()) throw Failure("it did not come");
    }
}

} // namespace

// The target is chosen before the reaction time passes, so the tap lands where the threat was, not
// where it has moved to. With nothing to hit, the frames still run, which is what lets the loop in
// fightUntil make progress on an empty field.
void strike(Session& session, bool mayAwaken, Vec2 aimError, const engine::Callback<bool()>& isOver) {
    const bool awakens = mayAwaken && canAwaken();
    const std::optional<Vec2> threat = worstThreat();
    Vec2 place = threat ? placeOf(*threat + aimError, theme::layer::kBattle) : Vec2();
    for (double waited = 0; waited < kReactionSeconds && !isOver(); waited += Session::kFrameSeconds)
        session.frame();
    // His eyes follow the hero all the time.
    if (awakens) place = placeOf(MyMana::GetPos(0.5f) + aimError, theme::layer::kBattle);
    // The place is clamped, not rejected: a threat at a height of 0.9 is tapped at 0.84.
    if ((threat || awakens) && !isOver()) session.tap(glm::clamp(place, kReach.min, kReach.max));
}

void fightUntil(Session& session, std::string_view moment) {
    // "parry" has its own loop and is unknown to conditionFor, so it must be dealt with first.
    if (moment == "parry") return strikeDownAShot(session);
    const auto hasCome = conditionFor(moment);
    const double giveUpAt = engine::gameTime() + kLongestBattle;
    // The condition is tested before the failure checks, so waiting for "end" succeeds once the
    // battle is decided instead of throwing.
    while (!hasCome()) {
        if (Common::isDecided() || session.hasQuit() || engine::gameTime() > giveUpAt)
            throw Failure("it did not come");
        // Passing the condition on drops the blow if the moment comes during the reaction time.
        // Awakening is tapped for only when it is the moment asked for.
        strike(session, moment == "awakening", {}, hasCome);
    }
}

void watchUntil(Session& session, std::string_view moment) {
    // Unlike fightUntil, this goes on waiting after the battle is decided, until the time runs out
    // or the game quits.
    session.waitFor(moment, conditionFor(moment), kLongestBattle);
}

void shelterSword() {
    // The cast also gives null when no mode is active, so both cases end in the same Failure.
    auto* battle = dynamic_cast<DefenceMode*>(BattleSceneMana::inst->activeMode());
    if (!battle) throw Failure("no battle has a sword at stake");
    battle->HP = battle->HPM = kEndlessHp;
}

} // namespace drive
