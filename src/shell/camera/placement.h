// Components that fit a sprite or a UI rectangle to a camera or to another sprite.
#pragma once

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "shell/camera/camera_view.h"

// Holds the sprite, or else the mask, on its node against edges of a camera's view. Holding two opposite
// edges stretches it. It is fitted at its start and whenever the camera is.
class SpriteCameraXYSet : public engine::Component {
public:
    explicit SpriteCameraXYSet(CamrraScriptExt& camera) : targetCamrraScript(camera) {}

    // For builders.
    SpriteCameraXYSet& holdAllEdges();

    // Fits it now and from now on.
    void Set();
    void InitOrReInit();

    void onStart() override { Set(); }

    bool xmin = false;
    bool xmax = false;
    bool ymin = false;
    bool ymax = false;
    // Added to the vertical stretch, as a share of it.
    float plusHScale = 0;
    // The other axis gets the same scale.
    bool aspectFix = false;
    // The size of a tiled or sliced sprite, in multiples of its picture.
    float drawModeTiledRatioW = 1;
    float drawModeTiledRatioH = 1;

private:
    CamrraScriptExt& targetCamrraScript;
};

// Gives a sprite the size and place of another sprite or of a mask.
struct ParentSpriteSetXYWH {
    void Set() const;

    engine::SpriteRenderer* targetSR = nullptr;
    engine::SpriteRenderer* parentSR = nullptr;
    engine::SpriteMask* parentSM = nullptr;
    bool setW = true;
    bool setH = true;
};

// Lays a UI rectangle over a sprite of the world.
struct RTFSpriteSetXYWH {
    void Set() const;

    engine::SpriteRenderer* targetSR = nullptr;
    engine::Node* receiveRTF = nullptr;
    bool setW = true;
    bool setH = true;
};

// Copies a UI rectangle's local position to another node at its start.
class SetXY_RTF_TF : public engine::Component {
public:
    SetXY_RTF_TF(engine::Node& from, engine::Node& to) : targetRTF(from), targetTF(to) {}

    void Set() const;
    void onStart() override { Set(); }

private:
    engine::Node& targetRTF;
    engine::Node& targetTF;
};
