// The fixture for tests of the hero: the real game in the duel arena, where no enemy comes by itself.
#pragma once

#include "battle/battle_screen.h"
#include "battle/field_geometry.h"
#include "combat/hero/hero.h"
#include "combat/hero/movement.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"
#include "data/constants.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "save/battle_stats.h"
#include "shell/camera/battle_camera.h"
#include "support/game_test.h"
#include "theme/layers.h"

class HeroTest : public GameTest {
protected:
    static constexpr float kGround = Config::gameGamenZimenY;

    void SetUp() override {
        game = &start({.overrides = {"debug.skipTitle=true"}}, "map");
        engine::sceneRoot().find("map")->setActive(false);
        stats().critical_s = -1;
        // The duel arena keeps the guarded sword where the last battle of the process put it.
        Config::SetMapSordPos_x(0.5f);
        startBattle();
    }

    // Also in the middle of one, and with whatever stats the test has set.
    void startBattle() {
        BattleSceneMana::inst->SceneFeadNow(TConst::Tougizyou_PVP_MapInfoUID);
        BattleSceneMana::inst->startOpeningStaging(TConst::Tougizyou_PVP_MapInfoUID);
        game->until("battle");
        GameBattleCamera::inst->ForcsdX(0);
        game->wait(2);
    }

    static BattleStats& stats() { return *GameDataMana::inst; }
    static engine::Node& hero() { return MyMana::inst->node(); }
    static MyMoveMana& movement() { return *MyMana::inst->myMoveMana; }
    static MySordMana& sword() { return *MyMana::inst->mySordMana; }
    static AttackRangeColider& window() { return *sword().attackRangeColider; }

    // Touches a point of the field. A finger that is still down after the first frame asks for another
    // attack.
    void tap(engine::Vec2 point, int frames = 1) {
        const engine::Vec2 place = engine::Camera::showing(theme::layer::kBattle)->worldToViewport(point);
        engine::input::feed::press(place);
        for (int i = 0; i < frames; ++i)
            game->frame();
        engine::input::feed::release(place);
        game->frame();
    }
    void awaitStrike() {
        game->waitFor(
            "the strike", [] { return window().kougekiHaniColiderOn; }, 3);
    }
    void awaitAttackEnd() {
        game->waitFor(
            "the attack's end", [] { return !movement().isAttackOn(); }, 3);
    }

    drive::Session* game = nullptr;
};
