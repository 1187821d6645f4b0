// The game's own pooled timers and simple tweens, beside the engine's. They run in the update loop, and one
// that is bound to a node also stops, with no callback, as soon as that node is switched off.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "shell/loop/update_loop.h"

#include <deque>

namespace engine {
class SpriteRenderer;
}

class VyoUpdate : public GeneralUPDOne {
public:
    // One timer. It is handed to someone else once it has ended, so chain its setters and keep no reference.
    class VyoUpdateOne {
    public:
        VyoUpdateOne& OnComplete(const engine::Action& endFunc);
        VyoUpdateOne& SetEase(engine::Ease ease);
        // Binds it to a node.
        VyoUpdateOne& SetTarget(engine::Node& tf);

        // Frees it with no callback.
        void Kill();
        // Drops its binding and callbacks, so that it runs out unnoticed.
        void SetNull();
        // Starts its time again, linear and unbound.
        void Init();

    private:
        friend class VyoUpdate;

        void UPD(float dt);
        void IsEqualAndKill(const engine::Node& tf);

        bool isPoolOK = true;
        engine::Ease easeType = engine::Ease::Linear;
        float sumTime = 0;
        float maxTime = 0;
        engine::Handle<const engine::Tracked> owner;
        bool isSetTF = false;
        engine::Handle<engine::Node> targetTF;
        engine::Action endFunc;
        engine::Callback<void(float)> updFunc;
        engine::Callback<void(float, VyoUpdateOne&)> upd2Func;
    };

    // Each of these three ends silently when `owner` is destroyed.
    static VyoUpdateOne& DelayFunc(const engine::Tracked& owner, float time, const engine::Action& func);
    // Calls `func` every frame with the eased progress, the last time with exactly 1.
    static VyoUpdateOne& UPDFunc(const engine::Tracked& owner, float time,
                                 const engine::Callback<void(float)>& func);
    static VyoUpdateOne& UPDFunc(const engine::Tracked& owner, float time,
                                 const engine::Callback<void(float, VyoUpdateOne&)>& func);

    // These are bound to their node.
    static VyoUpdateOne& Scale(engine::Node& tf, float targetXY, float time);
    static VyoUpdateOne& ScaleY(engine::Node& tf, float targetY, float time);
    static VyoUpdateOne& Color(engine::SpriteRenderer& sr, engine::Color targetColor, float time);
    // Fades.
    static VyoUpdateOne& Fead(engine::SpriteRenderer& sr, float targetAlpha, float time);

    // Frees, with no callback, the timers bound to a node, or those that colour a sprite.
    static void Kill(const engine::Node& tf);
    static void Kill(const engine::SpriteRenderer& sr);

    void UPD(float dt) override;

private:
    VyoUpdate();
    static VyoUpdate& inst();
    static VyoUpdateOne& GetOne(const engine::Tracked& owner, float time);

    std::deque<VyoUpdateOne> poolList;
    VyoUpdateOne* stepping_ = nullptr;
};
