// What the hero's sword and the shadow swords have in common: a blade on a pivot, with its trails.
// Its node has the size and the facing; the pivot's angle is 0 with the blade up and -90 with it forward.
#pragma once

#include "combat/sword/attack_mode.h"
#include "engine/render/sprite_renderer.h"

class SlashTrailPlus;

class Sword : public engine::Component {
public:
    // The pivot, which the attacks turn.
    engine::Node& SordRotaTF() const;

    // -1 is to the right and 1 to the left.
    virtual void setMuki(float muki);
    // Turns the blade's edge (yaiba) to the side 1 or -1, or with 0 to the other side.
    void yaibaHanten(int yaiba) const;
    void SordAlpha(float num) const;
    void SordFeadAnime(float num, float time) const;
    void trailColor(float r, float g, float b) const;
    // Takes away the slash in mid-swing.
    void ATKPrReset() const;

    // Stops its flight and its turn where they are, or at their ends.
    void stopMoving() const;
    void finishMoving() const;

    // An attack takes the sword over, and lets it hover again.
    virtual void MoveAttackStart(AttackMode type, bool isAutoAttack) = 0;
    virtual void MoveAttackEnd() = 0;

    engine::SpriteRenderer* mySordSR = nullptr;
    SlashTrailPlus* slashTrailPlus = nullptr;
    engine::Node* yaibaTF = nullptr;

protected:
    // The scale of a sword's reach at a size.
    static float reachScale(float size);

    // Shows it still, in the pose in which a battle starts.
    void rest() const;
    void drawAtSize(float size);

    float LastMyMuki = 1;

private:
    float drawnSize_ = 1;
};
