/*
 * Animates the hero's three parts and his breath whenever UPD() is called, and after each frame
 * fits his shadow to his height.
 */
#include "map/title/demo_hero.h"

#include "battle/field_geometry.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "map/title/demo_swords.h"

#include <cmath>

namespace {

constexpr float kScale = 1.3125f;
constexpr std::array kBreath{kScale, 1.3026563f, 1.2796875f, 1.3190625f};
constexpr float kBreathStepSeconds = 0.12f;

} // namespace

Title_MyAnimeMana::Title_MyAnimeMana(const HeroPicture& picture, engine::SpriteRenderer& shadow)
    : parts_{&picture.karada, &picture.atama, &picture.manto}, mySpriteTF(picture.root), shadowSR(shadow) {
    mySpriteTF.setScale(kScale);
}

void Title_MyAnimeMana::UPD() {
    for (MyPartAnime* part : parts_)
        part->UPD();
    time += engine::deltaTime();
    if (time < kBreathStepSeconds) return;
    time = 0;
    // Only the height breathes. The first step repeats the scale set in the constructor, so a
    // change first shows at the second, after about 0.24 seconds.
    mySpriteTF.setScale({kScale, kBreath[pattern]});
    pattern = (pattern + 1) % kBreath.size();
}

void Title_MyAnimeMana::chAnime(MyPartAnime::MyAnimeString s) {
    // The field starts at 未設定, so asking for that clip before any other does nothing.
    if (std::exchange(tempS, s) == s) return;
    for (MyPartAnime* part : parts_)
        part->chAnime(s);
}

void Title_MyAnimeMana::onAfterFrame() {
    const float h = nearnessToGround(node().position().y);
    const float swell = 0.1f * static_cast<float>(std::sin(4 * engine::gameTime())) - 0.05f;
    shadowSR.color.a = h;
    // The shadow's node hangs below the hero's, so it needs world coordinates to stay on the
    // ground while he is in the air.
    shadowSR.node().setWorldPosition({node().worldPosition().x, Config::gameGamenZimenY});
    shadowSR.node().setScale(swell + 2 * (0.5f * h + 0.5f));
}
