// The fixture for tests of the battle's stage and effects: the cameras and an empty field, with a bare node
// for the hero. No battle mode runs, so a test calls the UPD of what it needs.
#pragma once

#include "battle/field_geometry.h"
#include "battle/stage/cursors.h"
#include "battle/stage/stage_layout.h"
#include "combat/effects/banners/boundary_lines.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/effects_layout.h"
#include "engine/render/sprite_renderer.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/screen_fitting.h"
#include "support/world_test.h"

#include <algorithm>
#include <vector>

class FieldTest : public WorldTest {
protected:
    FieldTest() {
        effects.my = BattleKyoukaiLineMana::inst->myTF = EnemyPosYazirusi_TargetCursor::inst->myTF = &hero;
        // Standing still, so that a test can put it anywhere.
        camera.setEnabled(false);
        runFrames(1);
    }
    ~FieldTest() override { ScreenMana::Quality = 0; }

    // Calls `each` before each of that many frames.
    void drive(int frames, const engine::Action& each) {
        for (int i = 0; i < frames; ++i) {
            each();
            runFrames(1);
        }
    }

    // The sprites at and below a node that can be seen, in the order of the tree.
    static std::vector<engine::SpriteRenderer*> shownUnder(const engine::Node& node) {
        std::vector<engine::SpriteRenderer*> shown;
        auto* own = node.get<engine::SpriteRenderer>();
        if (own && own->enabled() && node.activeInTree() && own->color.a > 0) shown.push_back(own);
        for (const engine::Node* child : node.children()) {
            const auto below = shownUnder(*child);
            shown.insert(shown.end(), below.begin(), below.end());
        }
        return shown;
    }
    std::vector<engine::SpriteRenderer*> spriteEffects() const {
        return shownUnder(*field.find("SpriteEffects"));
    }

    GameBattleCamera& camera = buildCameras(root);
    engine::Node& field = addField(root);
    engine::Node& hero = field.addChild("Hero");
    BattleEffectMana& effects = buildBattleEffects(field);
    BattleStage stage = buildBattleStage(field);

private:
    static engine::Node& addField(engine::Node& parent) {
        engine::Node& node = parent.addChild("Field");
        node.setLayer(theme::layer::kBattle);
        return node;
    }
};
