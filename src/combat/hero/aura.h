// The glow round the hero: white, under a hint to tap him, while awakening is ready, and red while it runs.
// Its node is the glow's.
#pragma once

#include "engine/render/sprite_renderer.h"

class MyAnimeMana;

class MyAura : public engine::Component {
public:
    void battleInit();
    // Awakening is ready, starts and ends. Each ignores a repeat.
    void kakuseiOKStart();
    void kakuseiStart();
    void kakuseiEnd();
    void UPD();

    MyAnimeMana* myAnimeMana = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    // The hint's hand and arrow.
    engine::SpriteRenderer* tap1sr = nullptr;
    engine::SpriteRenderer* tap2sr = nullptr;

private:
    enum class State { Off, Opening, Shown };

    void open(State& state, float fromScale);
    void fadeHint(float alpha) const;
    void bobHint() const;

    State kakuseiOKON = State::Off;
    State kakuseiON = State::Off;
    float time = 0;
};
