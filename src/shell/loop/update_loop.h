// Per-frame calls for plain objects, which get none from the engine.
#pragma once

#include "engine/scene/component.h"

// A member of the loop. It stays one until it is destroyed.
class GeneralUPDOne {
public:
    GeneralUPDOne() = default;
    GeneralUPDOne(const GeneralUPDOne&) = delete;
    GeneralUPDOne& operator=(const GeneralUPDOne&) = delete;
    virtual ~GeneralUPDOne();

    virtual void UPD(float dt) = 0;
    // After all of the frame's other work.
    virtual void LUPD() {}
};

// Drives the members, in the order in which they joined. The scene holds one.
class GeneralUPDMana : public engine::Component {
public:
    // UPD is called from the next frame on. Joining twice changes nothing.
    static void AddUPD(GeneralUPDOne& member);
    static void AddLUPD(GeneralUPDOne& member);

    void onFrame() override;
    void onAfterFrame() override;
};
