// A pooled flip-book that plays its start frames, then its loop frames for a while, then its end frames,
// and then switches its node off.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "shell/loop/pools.h"

#include <span>

class SpriteEffect : public PoolObjMana<SpriteEffect> {
public:
    using Frames = std::span<const engine::Sprite* const>;

    // With that many passes through the loop, or for about that many seconds in all.
    void startAnime(float x, float y, int passes);
    void startAnime(float x, float y, float seconds);
    // The start frames alone.
    void startAnime_startOnly_endDelete(float x, float y);
    // Makes this pass the last, unless it loops by the clock.
    void end() { loopTimes = loopType + 1; }

    void onCreate() override;
    void onFrame() override;

    engine::SpriteRenderer* sr = nullptr;
    float frameUpdTime = 0.05f;
    Frames startSpA; // never empty
    Frames loopSpA;
    Frames endSpA;
    bool autoStart = false;
    // Turns each start and loop frame at random.
    bool autoRotaUPD = false;

private:
    enum class Phase { Idle, Start, Loop, End };
    static constexpr int kByTheClock = -1;

    Frames frames() const;
    Phase nextPhase();

    Phase sptype = Phase::Idle;
    std::size_t eff = 0; // the next frame
    int loopType = 0;
    int loopTimes = 0;
    float endTime = 0;
    bool startOnly_EndDeleteON = false;
    float time = 0;
    float sumtime = 0;
};
