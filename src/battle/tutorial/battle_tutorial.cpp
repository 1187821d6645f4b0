/*
 * Walks a new player through speech balloons while the battle waits. CHECK is both the question
 * and the step: it stores the callback, moves `mode` on and returns true as long as the battle
 * must hold. onFrame calls that callback when a tap ends while funcOK is set, and the callback is
 * expected to lead back to CHECK. funcOK is the gate between the two: CHECK closes it, and it
 * opens again when the new balloon has had time to be read. onAfterFrame places the balloon
 * against the camera in every frame.
 */
#include "battle/tutorial/battle_tutorial.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "save/options.h"
#include "shell/camera/battle_camera.h"
#include "shell/util/rich_text.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kFade = 0.5f;
constexpr float kShadeAlpha = 0.2f;
constexpr float kScreenMargin = 12;

constexpr std::string_view kDots[] = {"", ".", "..", "..."};
constexpr float kDotSeconds = 0.3f;
// The players of this A/B group are made to read for longer.
constexpr int kSlowGroup = 2;
// Multiplies the delay, so 1.5 becomes 2.55 seconds.
constexpr float kSlowGroupDelay = 1.7f;

float usableWidth() {
    return GameBattleCamera::inst->battleFixCameraSE->cameraW - 2 * kScreenMargin;
}

bool isFrench() {
    return L::EqualContry(L::E::FR);
}

// `lines`, large, and after a gap of that percentage of a line the invitation to start.
std::string withInvitation(const std::string& lines, int gap) {
    return "<size=110%>" + lines + "\n" + StrC::RT_Size("\n", gap) +
           StrC::RT_Size(L::Main("タップでゲームを開始します"), 90);
}

} // namespace

// `row` must be 0 or 1, as `at` throws for anything else. A row that has been finished answers
// false from then on, even with `fast`. After the last step `mode` stays at Last, so the next row
// needs a call with `fast` to begin at its first balloon.
bool BattleTutorialMana::CHECK(bool fast, const engine::Action& endfunc, int row) {
    endfunc_ = endfunc;
    funcOK = false;
    if (fast) mode = Step::Start;
    bool& isToCome = rowsToCome_.at(static_cast<std::size_t>(row));
    if (!isToCome) return false;

    switch (mode) {
    case Step::Start: begin(row); break;
    case Step::Sword:
        // The first tap changes nothing on the screen. The gate opens again at once, and the
        // second tap moves on to the attack.
        mode = Step::SwordAgain;
        funcOK = true;
        break;
    case Step::SwordAgain: changeTo(&BattleTutorialMana::tellOfAttack); break;
    case Step::Attack: changeTo(&BattleTutorialMana::tellOfGrowth); break;
    case Step::Last:
        // The false returned below lets the opening continue while the balloon is still fading.
        finish();
        isToCome = false;
        break;
    }
    return isToCome;
}

void BattleTutorialMana::Del() {
    endfunc_ = nullptr;
    node().destroy();
}

void BattleTutorialMana::begin(int row) {
    node().setActive(true);
    setEnabled(true);
    tutorialZenmen->color.a = kShadeAlpha;
    hukidasiTentenText->color.a = 0;
    if (row == 0) return tellOfSword();
    tellOfSkills();
}

void BattleTutorialMana::tellOfSword() {
    mode = Step::Sword;
    say(L::Main("中心の剣が破壊されると"), sp1, {.offset = {20, -75}, .tailX = -20});
    resize(L::IsContryKanji2() ? Vec2{320, 160} : isFrench() ? Vec2{370, 160} : Vec2{350, 170});
    hukidasiCG->alpha = 1;
    // The first balloon appears without a fade and takes a tap straight away, before its dots are
    // showing.
    funcOK = true;
    Tenten0FuncOKDelay(1.5f);
}

void BattleTutorialMana::tellOfAttack() {
    mode = Step::Attack;
    say(L::Main("タップで敵を攻撃しま"), sp2, {.offset = {350, -180}, .tailX = 30});
    fadeIn(1.2f);
}

void BattleTutorialMana::tellOfGrowth() {
    mode = Step::Last;
    say(withInvitation(L::Main("ゲームを進めると剣の大きさが"), 40), sp1,
        {.followsHero = true, .offset = {90, -240}, .tailX = -90});
    resize({400, isFrench() ? 240 : 220});
    fadeIn(1.5f, mode3GazouSetumeiCG);
}

void BattleTutorialMana::tellOfSkills() {
    mode = Step::Last;
    const std::string lines =
        L::Main("ゲームを進めるとスキルを1") + "\n" + L::Main("ゲームを進めるとスキルを2");
    say(withInvitation(lines, 50), sp1, {.followsHero = true, .offset = {60, -220}, .tailX = -60});
    resize(L::IsContryKanji2() ? Vec2{430, 250} : Vec2{460, 290});
    fadeIn(1.9f, mode4GazouSetumeiCG);
}

void BattleTutorialMana::finish() {
    // Stops taps and placing during the fade. The camera is already free by then, since both
    // closing balloons follow the hero and so pass no forced position.
    setEnabled(false);
    for (engine::Group* group : {hukidasiCG, mode3GazouSetumeiCG, mode4GazouSetumeiCG})
        tween::fade(*group, 0, kFade);
    // Waits 0.25 seconds and fades for 0.25, so it ends together with the 0.5 second fades above,
    // and the nodes can be switched off here.
    tween::fade(*tutorialZenmen, 0, kFade / 2).delay(kFade / 2).ease(engine::Ease::InQuad).onComplete([this] {
        mode3GazouSetumeiCG->node().setActive(false);
        mode4GazouSetumeiCG->node().setActive(false);
        node().setActive(false);
    });
}

void BattleTutorialMana::say(const std::string& text, const engine::Sprite* tail, const Place& place) {
    hukidasiText->setText(text);
    hukidasiImage->sprite = tail;
    place_ = place;
}

void BattleTutorialMana::resize(Vec2 size) const {
    rtf->setSizeDelta({std::min(size.x, usableWidth()), size.y});
}

void BattleTutorialMana::changeTo(void (BattleTutorialMana::*next)()) {
    // The first balloon can be tapped away before its dots have faded in. Left running, that fade
    // would set funcOK in the middle of the change, and a tap could skip a step.
    tween::kill(*hukidasiTentenText);
    hukidasiTentenText->color.a = 0;
    tween::fade(*hukidasiCG, 0, kFade).onComplete([this, next] { (this->*next)(); });
}

void BattleTutorialMana::fadeIn(float dotsDelay, engine::Group* picture) {
    hukidasiCG->alpha = 0;
    tween::fade(*hukidasiCG, 1, kFade).onComplete([this, dotsDelay] { Tenten0FuncOKDelay(dotsDelay); });
    if (!picture) return;
    picture->node().setActive(true);
    picture->alpha = 0;
    tween::fade(*picture, 1, kFade);
}

void BattleTutorialMana::Tenten0FuncOKDelay(float delay) {
    if (DataVI59W::GetABTest() == kSlowGroup) delay *= kSlowGroupDelay;
    tentenNum = 0;
    // A negative start holds back the first dots. With a delay of 1.5 the clock starts at -0.675
    // and the text is first set after 0.975 seconds; the label starts to fade in at 1.275, and
    // taps count from 1.525.
    time = -0.45f * delay;
    hukidasiTentenText->setText("");
    tween::fade(*hukidasiTentenText, 1, 0.25f).delay(0.85f * delay).onComplete([this] { funcOK = true; });
}

void BattleTutorialMana::onFrame() {
    time += engine::deltaTime();
    if (time >= kDotSeconds) {
        time = 0;
        hukidasiTentenText->setText(kDots[tentenNum]);
        tentenNum = (tentenNum + 1) % std::size(kDots);
    }
    if (funcOK && engine::input::pointerWentUp()) endfunc_();
}

void BattleTutorialMana::onAfterFrame() {
    GameBattleCamera& camera = *GameBattleCamera::inst;
    const float worldX = (place_.followsHero ? myTF : mapSordTF)->worldPosition().x + place_.offset.x;
    // A balloon at the sword pulls the camera to itself; one at the hero passes nullopt and forces
    // nothing.
    camera.ForcsdX(place_.followsHero ? std::nullopt : std::optional(worldX));

    // The balloon stays on the screen while the camera is on its way; its tail keeps to the target.
    const float wanted = worldX - camera.node().worldPosition().x;
    const float halfWidth = rtf->size().x / 2;
    // How far the centre of the balloon may move to either side. With 600 usable and a balloon of
    // 350 it is 300 - 175 = 125, so a wanted 200 becomes 125. The floor of 0 keeps the limits of
    // the clamp in order when the balloon fills the width, and it then stays centred.
    const float room = std::max(usableWidth() / 2 - halfWidth, 0.0f);
    const float x = std::clamp(wanted, -room, room);
    rtf->setPosition({x, place_.offset.y});

    engine::Node& tail = hukidasiImage->node();
    const float reach = halfWidth - tail.size().x;
    // Adds back what the clamp took from the balloon: wanted 200, x 125 and tailX 30 put the tail
    // at 105, unless `reach` stops it short of the balloon's edge.
    tail.setPosition({std::clamp(wanted + place_.tailX - x, -reach, reach), tail.position().y});
}
