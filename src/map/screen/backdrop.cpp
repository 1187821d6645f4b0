/*
 * Shows one still on two images, behind the map and in front of it, and runs the timed wipe that
 * uncovers the map. SetSprite has to come before Anime2 for the wipe to have a still to fade. The
 * fades and flags are finished by tween callbacks, so isWiping_ outlives the coroutine itself.
 */
#include "map/screen/backdrop.h"

#include "debug/switches.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/util/colors.h"

using engine::Ease;
using engine::Image;
using engine::wait::seconds;
namespace tween = engine::tween;

namespace {

void showOpaque(Image& image) {
    // A fade still running would go on lowering the alpha set here.
    tween::kill(image);
    image.setEnabled(true);
    image.color.a = 1;
}

} // namespace

void MapSelectBackBattleStage::SetSprite(const CameraSS::Still& still) {
    if (!still) return;
    still_ = still;
    battleWallSR->sprite = battleWall2SR->sprite = still->sprite();
    // With fast animation no wipe is started on entry to take the front copy away again, so it is
    // not shown.
    if (!DebugCheckBox::inst->isFastAnime) showOpaque(*battleWall2SR);
}

void MapSelectBackBattleStage::Anime2() {
    // Ends a wipe still in progress, so that two do not drive the same images.
    engine::stopTasks(*this);
    engine::spawn(*this, wipe());
}

engine::Task<> MapSelectBackBattleStage::wipe() {
    isWiping_ = true;
    maskTF->setActive(false);
    tween::kill(*backBattleUICG);
    backBattleUICG->alpha = 0;

    engine::Node& light = frontWhiteAnime->node();
    showOpaque(*frontWhiteAnime);
    tween::kill(light);
    light.setScale(0);
    if (still_) showOpaque(*battleWall2SR);
    tween::fade(*battleWall2SR, 0, 1.1f).ease(Ease::InQuint).onComplete([this] { showMapAtOnce(); });

    // Counted from the start, the light begins to grow at 0.4 s, and the map is switched on at 1.0
    // s when it reaches full width. The front still is gone at 1.1 s. The light starts to fade at
    // 1.3 s and the wipe ends at about 2.8 s.
    co_await seconds(0.4f);
    tween::scaleY(light, 1, 0.35f).ease(Ease::OutQuad);
    tween::scaleX(light, 1, 0.6f).ease(Ease::InQuart).onComplete([this] { maskTF->setActive(true); });

    co_await seconds(0.9f);
    tween::fade(*frontWhiteAnime, 0, 1.5f).ease(Ease::InCubic).onComplete([this] {
        frontWhiteAnime->setEnabled(false);
        isWiping_ = false;
    });
}

void MapSelectBackBattleStage::showMapAtOnce() const {
    battleWall2SR->setEnabled(false);
}

void MapSelectBackBattleStage::EndIcoDrawAnime(MapSelectSceneStartType startType) const {
    if (startType != MapSelectSceneStartType::ゲームオーバ画面を開始)
        tween::fade(*backBattleUICG, 1, 0.4f).ease(Ease::InSine);
}

// A full screen of pixels is not worth drawing under the landscape.
void MapSelectBackBattleStage::onAfterFrame() {
    battleWallSR->setEnabled(still_ && (!maskTF->activeSelf() || scenery->alpha < 1));
}

void MapSelectUIFrontFilterMana::ReInit(MapSelectSceneStartType startType) const {
    const bool isGameOver = startType == MapSelectSceneStartType::ゲームオーバ画面を開始;
    image1->color = isGameOver ? QVRColor::c00000050 : QVRColor::c331E0D40;
    image2->color = isGameOver ? QVRColor::c00000050 : QVRColor::c1C100740;
    // A smaller divisor gives a larger border: 1 / 0.4 = 2.5 for a game over, against about 0.56
    // otherwise.
    image1->borderScale = 1 / (isGameOver ? 0.4f : 1.8f);
    image2->borderScale = 1 / (isGameOver ? 1.2f : 3.2f);
}
