/*
 * Computes scale, position or size from picture sizes and a camera's view, then writes them to
 * nodes. The camera-bound component fits once and registers the same computation for the camera's
 * later refits. The plain structs fit when their Set is called and keep no state of their own
 * between calls.
 */
#include "shell/camera/placement.h"

#include "engine/scene/node.h"

using engine::Node;
using engine::Vec2;

namespace {

Vec2 replaceAxes(Vec2 old, Vec2 wanted, bool x, bool y) {
    return {x ? wanted.x : old.x, y ? wanted.y : old.y};
}

} // namespace

SpriteCameraXYSet& SpriteCameraXYSet::holdAllEdges() {
    xmin = xmax = ymin = ymax = true;
    return *this;
}

void SpriteCameraXYSet::Set() {
    InitOrReInit();
    targetCamrraScript.AddReInitFunc(*this, [this] { InitOrReInit(); });
}

void SpriteCameraXYSet::InitOrReInit() {
    auto* sr = node().get<engine::SpriteRenderer>();
    const auto* mask = sr ? nullptr : node().get<engine::SpriteMask>();
    const engine::Sprite* sprite = sr ? sr->sprite : mask ? mask->sprite : nullptr;
    if (!sprite) return;

    // Starts from the picture's own size, not from sr->size, so a refit does not multiply the
    // tiling ratios in again.
    Vec2 drawnSize = sprite->size;
    if (sr && sr->mode != engine::SpriteRenderer::Mode::Simple) {
        drawnSize *= Vec2{drawModeTiledRatioW, drawModeTiledRatioH};
        sr->size = drawnSize;
    }

    const CamrraScriptExt& view = targetCamrraScript;
    const Vec2 share = Vec2{1, 1} - sprite->pivot;
    Vec2 position = node().position();
    Vec2 scale = node().scale();
    // With both edges held, a view 720 wide and a picture 100 wide give a scale of 7.2, and a
    // centred pivot lands in the middle of the view.
    if (xmin && xmax) {
        scale.x = view.cameraW / drawnSize.x;
        if (aspectFix) scale.y = scale.x;
        position.x = view.cameraMin.x + view.cameraW * share.x;
    } else if (xmin || xmax) {
        const float inset = sprite->size.x * scale.x * share.x;
        position.x = xmin ? view.cameraMin.x + inset : view.cameraMax.x - inset;
    }
    if (ymin && ymax) {
        scale.y = view.cameraH / drawnSize.y * (1 + plusHScale);
        // This runs after the horizontal fit, so with all edges held and aspectFix on, the height
        // decides both scales.
        if (aspectFix) scale.x = scale.y;
        position.y = view.cameraMin.y + view.cameraH * share.y;
    }
    node().setPosition(position);
    node().setScale(scale);
}

void ParentSpriteSetXYWH::Set() const {
    const Node& reference = parentSR ? parentSR->node() : parentSM->node();
    const engine::Sprite& picture = *(parentSR ? parentSR->sprite : parentSM->sprite);
    Node& target = targetSR->node();
    // A picture 200 wide at scale 1.5 gives a target 100 wide a scale of 3. An axis that is
    // switched off keeps its scale; the place is copied either way.
    target.setScale(
        replaceAxes(target.scale(), picture.size / targetSR->sprite->size * reference.scale(), setW, setH));
    target.setWorldPosition(reference.worldPosition());
}

void RTFSpriteSetXYWH::Set() const {
    const Node& source = targetSR->node();
    const Vec2 scale = receiveRTF->worldScale();
    // Both divisions below need a scale other than zero, so a collapsed rectangle keeps its old
    // place and size.
    if (scale.x == 0 || scale.y == 0) return;
    receiveRTF->setPosition((source.worldPosition() - receiveRTF->parent()->worldPosition()) / scale);
    const Vec2 size = targetSR->sprite->size * source.scale() / scale;
    receiveRTF->setSizeDelta(replaceAxes(receiveRTF->sizeDelta(), size, setW, setH));
}

void SetXY_RTF_TF::Set() const {
    targetTF.setPosition(targetRTF.position());
}
