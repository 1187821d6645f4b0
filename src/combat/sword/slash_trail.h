// A sword's two trails. The main trail follows the blade itself; the projected slash plays an arc made to
// the blade's size, and stands in for a swing too fast to draw.
#pragma once

#include "combat/sword/attack_mode.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class RibbonTrail;
}
class BladeWake_NoTF;

class SlashTrailPlus : public engine::Component {
public:
    // Hides the main trail and makes it forget where the blade has been.
    void SlashTrailInit() const;

    // The main trail follows the blade; stays where the blade is now and fades; and only fades.
    void Main_Start();
    void Main_PosStop();
    void Main_FeedOut() { alphaOn = true; }

    // Plays the arc of the ground slam or the air slash about a point. The strike down has none.
    void Pr_Start(AttackMode type, engine::Vec2 myMoveEndPos, float muki) const;
    void ATKPrReset() const;

    void SetColor(float r, float g, float b) const;

    void onFrame() override;

    engine::RibbonTrail* traicSclipt = nullptr;
    BladeWake_NoTF* traicSclipt_NoTF = nullptr;
    // The blade's base and tip.
    engine::Node* trailTruePos1 = nullptr;
    engine::Node* trailTruePos2 = nullptr;
    // Stand in for those two once the main trail has stopped.
    engine::Node* tempPos1 = nullptr;
    engine::Node* tempPos2 = nullptr;

private:
    bool alphaOn = false; // the main trail is fading
};
