/*
 * Runs the demo as three tween sequences chained by calls: play() sets the scene and starts the
 * second stage after 3.5 seconds, and that one starts the third 9.24 seconds later. Beside this
 * timeline, onFrame() steps the motes, the hero and the crowd, and feeds the crowd from the hole
 * while isEneGeneOn is set. The swords get their flights in play(), before any stage lets them
 * fall. showEnd() sets the closing picture directly, without the timeline.
 */
#include "map/title/demo.h"

#include "battle/field_geometry.h"
#include "combat/effects/phased_flip_book.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "map/title/demo_crowd.h"
#include "map/title/demo_hero.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/frame_rate_probe.h"

using engine::Ease;
using engine::Node;
using Clip = MyPartAnime::MyAnimeString;
namespace tween = engine::tween;

namespace {

constexpr float kGround = Config::gameGamenZimenY;
// Where the hero lands. Until then he is out of sight above, and only leads the camera.
constexpr float myPosXFromMapSord = -440;
constexpr float kSkyY = 800;

constexpr std::size_t kMotes = 240;
constexpr int kHolePasses = 999;

struct Meteor {
    float endX;
    int muki;      // the side that it comes from
    float seconds; // into the second stage
};
// The index counts as well as the times: ReInit() takes it to choose how far a sword leans. The
// entries must therefore not be sorted by time, although entry 5 falls before entry 4.
constexpr std::array<Meteor, TitleDemo::kMeteors> kMeteorPlan{{
    {400, -1, 1.32f},
    {200, -1, 2.52f},
    {0, -1, 3.42f},
    {-100, -1, 3.66f},
    {-580, 1, 5.76f},
    {-645, 1, 5.4f},
    {-720, 1, 6.06f},
}};

// How many enemies leave the hole in each frame of a burst, to its main side and to the other.
struct Spurt {
    int main;
    int other;
};
constexpr std::array<Spurt, 5> kBurst{{{4, 1}, {2, 0}, {1, 1}, {1, 1}, {1, 1}}};
constexpr float kQuietSeconds = 0.58f;
constexpr float kFirstBurstDelay = 6;

} // namespace

void TitleDemo::play(bool measureFrameRate, const engine::Action& onLogo) {
    measuresFrameRate_ = measureFrameRate;
    onLogo_ = onLogo;
    motes_.scatter(node(), kMotes, 0.75f, 0.9f);
    for (std::size_t i = 0; i < kMeteors; ++i)
        listMeteoSord[i]->ReInit(kMeteorPlan[i].endX, kMeteorPlan[i].muki, i);
    title_MapSord->ReInit();

    Node& hole = generatorEnemyHoleEffect->node();
    hole.setScale(0.22f);
    tween::scale(hole, 0.6f, 1);
    generatorEnemyHoleEffect->startAnime(mapSordOffSetX, kGround + 20, kHolePasses);
    isEneGeneOn = true;
    // The quiet clock starts below zero, so the first burst waits 6 + 0.58 seconds instead of
    // 0.58.
    eneAddTime = -kFirstBurstDelay;
    enemyMana->addInitEne();

    Node& hero = myAnimeMana->node();
    hero.setPosition({480, kSkyY});
    GameBattleCamera::inst->SetTargetTF(&hero, 0);
    GameBattleCamera::inst->ForcsdMyTagetX();
    tween::sequence(*this).insert(1, tween::moveX(hero, 520, 2.3f)).insertCall(3.5f, [this] {
        startAnimeOn2();
    });
}

void TitleDemo::startAnimeOn2() {
    if (measuresFrameRate_) _Title_FPSGet->OnFpsKeisku();
    Node& hero = myAnimeMana->node();
    // These moves last 10.1 seconds, past the third stage's start at 9.24. The hero reaches his
    // landing x 0.86 seconds into that stage, before his descent begins at 1.8.
    const engine::Sequence rain =
        tween::sequence(*this)
            .appendWait(0.5f)
            .append(tween::moveX(hero, 460, 0.96f).ease(Ease::InSine))
            .append(tween::moveX(hero, myPosXFromMapSord - 100, 6.24f).ease(Ease::OutSine))
            .append(tween::moveX(hero, myPosXFromMapSord, 2.4f).ease(Ease::InSine));
    for (std::size_t i = 0; i < kMeteors; ++i)
        rain.insertCall(kMeteorPlan[i].seconds, [this, i] { listMeteoSord[i]->ON(); });
    rain.insertCall(9.24f, [this] { startAnimeOn3(); });
}

void TitleDemo::startAnimeOn3() {
    if (measuresFrameRate_) _Title_FPSGet->EndFpsKeisoku();
    title_MapSord->On();
    Node& hole = generatorEnemyHoleEffect->node();
    Node& hero = myAnimeMana->node();
    // The hole shuts just before the giant sword lands at 0.8 seconds: the stream stops at 0.7,
    // and the node goes at 0.78, when its height has reached 0. No enemy can pour out after the
    // blow that clears the crowd.
    tween::sequence(*this)
        .insert(0.68f, tween::scale(hole, {0.5f, 0}, 0.1f).ease(Ease::InBounce))
        .insertCall(0.7f, [this] { isEneGeneOn = false; })
        .insertCall(0.78f, [&hole] { hole.setActive(false); })
        .insertCall(1.8f, [this] { myAnimeMana->chAnime(Clip::ジャンプ); })
        .insert(1.8f, tween::moveY(hero, kGround + 30, 3.4f).ease(Ease::OutCirc))
        .insertCall(2.6f, onLogo_)
        .insertCall(3.2f, [this] { myRakkaEffect->startAnime(myPosXFromMapSord, kGround + 40, 1.0f); })
        .insertCall(5.2f, [this] { myAnimeMana->chAnime(Clip::未設定); })
        .insert(5.2f, tween::moveY(hero, kGround, 0.2f).ease(Ease::InCirc));
}

void TitleDemo::stop() {
    tween::kill(*this);
}

void TitleDemo::showEnd() {
    // The timeline is not ended here. A stage that still ran would go on moving the hero and
    // calling its steps, so stop() has to come first.
    isEneGeneOn = false;
    enemyMana->removeAll();
    for (Title_MySkill_MeteoSord_one* meteor : listMeteoSord)
        meteor->ForcedEND();
    title_MapSord->End(true);
    myAnimeMana->node().setPosition({myPosXFromMapSord, kGround});
    myAnimeMana->chAnime(Clip::未設定);
    generatorEnemyHoleEffect->node().setActive(false);
    GameBattleCamera::inst->ForcsdMyTagetX();
}

void TitleDemo::onFrame() {
    motes_.step(engine::realDeltaTime());
    myAnimeMana->UPD();
    enemyMana->UPD(engine::deltaTime());
    if (isEneGeneOn) stepEnemyStream();
}

void TitleDemo::stepEnemyStream() {
    if (eneAddTime <= kQuietSeconds) {
        eneAddTime += engine::deltaTime();
        return;
    }
    // The side is drawn once for a whole burst. A burst takes five frames, however long they are,
    // and throws 13 enemies, 9 to the main side and 4 to the other. In its first frame i runs from
    // 0 to 4, and only i = 4 goes the other way.
    if (burstFrame_ == 0) eneGeneMuki = engine::cosmeticRandom().value() < 0.5f ? 1 : -1;
    const Spurt spurt = kBurst[burstFrame_];
    for (int i = 0; i < spurt.main + spurt.other; ++i)
        enemyMana->addInitEneHole(i < spurt.main ? eneGeneMuki : -eneGeneMuki);
    burstFrame_ = (burstFrame_ + 1) % kBurst.size();
    if (burstFrame_ == 0) eneAddTime = 0;
}
