// The guide to equipping, shown after the first game over: a trembling arrow (yazirusi) that leads from the
// map to an empty slot and on to the cloak and the sword just received. It only reads the player's state.
// TutorialMana decides when it runs.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Image;
}
class ButtonW;

class MapSelectAndHeroEditTutorialMana : public engine::Component {
public:
    // Nowhere on the way; the map; the status; a slot's details; the owned items.
    enum class Mode { First, マップ選択画面, ステータス画面, スロット詳細, アイテム一覧 };

    void TutorialStart();
    // Started and not ended.
    bool IsTutorialStart() const { return isTutorialStart && !isTutorialEnd; }
    // Whether both items are worn, which a running guide announces once; or can no longer be.
    bool IsEnd();
    void Del();

    void onAfterFrame() override;

    engine::Image* yazirusiImage = nullptr;
    // The map's button for the status screen.
    ButtonW* menyuButton = nullptr;

private:
    // Where the player is, and what to touch there; the target is null while that is out of sight.
    struct Step {
        Mode mode;
        const engine::Node* target;
    };

    Step currentStep() const;
    void enter(Mode mode);
    void hideArrow() const;

    engine::Vec2 bureV3{0, 0}; // the jitter
    bool isTutorialStart = false;
    bool isTutorialEnd = false;
    Mode currentMode = Mode::First;
    float time1 = 0;
};

// Enters the guide in TutorialMana.
void buildEquipGuide(engine::Node& scene, ButtonW& statusButton);
