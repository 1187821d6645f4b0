/*
 * Binds a pooled icon to a route node, draws that node's state and turns a press into a tap. Init
 * attaches the node and sets texts, picture and scale, SetXY places the icon, and drawLines then
 * joins it to its successors, so both ends need their SetXY first. State travels in two steps:
 * checkUPD compares the node with tempIcoMode and leaves the result in isRequiredChangeIcoColor,
 * and darwUPD or darwUPDAnime takes it from there and resets it. Pointer events share isPressed_,
 * which a long enough move clears before the click is read.
 */
#include "map/icons/node_icon.h"

#include "data/localize.h"
#include "data/rules/stage_rules.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "map/icons/clearing.h"
#include "map/icons/icon_trim.h"
#include "map/icons/node_taps.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/math.h"
#include "shell/widgets/text_label.h"

#include <fmt/core.h>

#include <algorithm>

using engine::Ease;
using engine::Vec2;
using TENum::ChangeColorType;
namespace tween = engine::tween;

namespace {

constexpr float kRowHeight = 220;
constexpr float kFrameSeconds = 1.2f;
constexpr float kLineSeconds = 1.5f;
constexpr float kPressedScale = 1.1f;
// A press that has moved this many world units is a drag.
constexpr float kTapSlack = 30;
// The option text's room on the left, and its letters' spacing, in the languages that want them.
constexpr float kOptionMargin = 15;
constexpr float kOptionSpacing = 3;

struct Scales {
    float icon;
    float name;
    float option;
};

// The order of the tests matters: a town that is also last in its group gets the town scales. An
// icoScale of 2 on an ordinary node gives an icon scale of 2 * 0.5 = 1.
Scales scalesOf(const MapInfoOne_OPD& info) {
    if (info.isTown) return {0.5f, 1.02f, 1.6f};
    if (info.MapInfoUID() == 0 || info.IsLastInGroup()) return {0.55f, 1, 1.03f};
    return {0.5f, 1.04f, 1.12f};
}

bool isWarp(const MapInfoOne_OPD& info) {
    return info.groupOPD->mapBonusType == TENum::MapBonusType::BonusWarp;
}

// The Japanese text sizes its letters one by one, so it is a literal here and bypasses the L::Main
// lookup that the other languages use. Chinese text also gets wider spacing and centring through
// tags, which override the label's own alignment.
std::string clearCountText(int clears) {
    if (L::EqualContry(L::E::JA))
        return fmt::format("ク<size=89%>リア<size=83%>ー<size=94%>回<size=89%>数 <size=100%>{}", clears);
    const bool isChinese = L::EqualContry(L::E::ZHCN, L::E::ZHTW);
    return fmt::format("{}{} {}", isChinese ? "<cspace=0.1em><align=\"center\">" : "",
                       L::Main("クリアー回数"), clears);
}

// Starts each mark with a newline so that it falls below the clear count. A stage with both kinds
// of bonus gets two further lines, and a warp gets none whatever its data says.
std::string bonusMarks(const MapInfoOne_OPD& info) {
    std::string marks;
    if (isWarp(info)) return marks;
    if (info.mapDO->Coin_s > 0 || info.mapDO->Item_s > 0)
        marks += "\n" + QVRColor::BaseMapBonus(L::Main("ボーナス"));
    if (!info.GetMapEachBunus().empty()) marks += "\n" + QVRColor::KakurituMapBonus(L::Main("ボーナス"));
    return marks;
}

// Uses the camera that shows the icon's own layer, so the distance that onFrame measures is in
// world units and not in pixels.
Vec2 pointerInWorld(const engine::Node& node) {
    return engine::Camera::showing(node.layer())->screenToWorld(engine::input::pointerPosition());
}

} // namespace

// Everything below reads info, directly or through the methods called, so it is set first. The
// node must outlive the binding, since the icon keeps a pointer to it.
void MapSelectIcoButtonOne::Init(MapInfoOne_OPD& shown) {
    info = &shown;
    node().setName(isWarp(shown) ? "Warp" : fmt::format("Node{}", shown.MapInfoUID()));
    drawAboveParent();

    const Scales scales = scalesOf(shown);
    const float scale = shown.mapDO->icoScale * scales.icon;
    node().setScale(scale);
    mapNameText->node().setScale(scales.name);
    mapOptionText->node().setScale(scales.option);
    // Runs while isFirstInit still holds its earlier value. On an icon's first binding the margin
    // and spacing for the listed languages are therefore set here, and on later bindings from the
    // pool they are already in place and are skipped.
    MapOptionTextUpdate();

    icoImage->sprite = icoBackImage->sprite = shown.mapDO->icoSp();
    icoImage->color = shown.mapDO->icoColor;
    shadowImage->setEnabled(!isWarp(shown));
    mapMask->ReInit(scale);
    setVisible(false);
    isFirstInit = true;

    // Starting from the unreached state means that an unforced checkUPD finds nothing to draw on a
    // node that is still unreached. Lines left from an earlier binding are put back to the same
    // look.
    tempIcoMode = ChangeColorType::NoPlayNotNext;
    isRequiredChangeIcoColor = ChangeColorType::Default;
    mapWaku3->SetColor(tempIcoMode, shown.isTown);
    for (MapSelectIcoButtonOne_Line* line : nextLineList)
        line->SetColor(tempIcoMode, 0);
}

// Over its predecessor, whose line ends under it. A pooled icon may come before it.
void MapSelectIcoButtonOne::drawAboveParent() {
    const MapSelectIcoButtonOne* parentIcon = info->parentMap ? info->parentMap->mapIco : nullptr;
    if (!parentIcon || parentIcon->node().parent() != node().parent()) return;
    const std::vector<engine::Node*>& siblings = node().parent()->children();
    const auto parentIndex = std::ranges::find(siblings, &parentIcon->node()) - siblings.begin();
    if (std::ranges::find(siblings, &node()) - siblings.begin() < parentIndex)
        node().setSiblingIndex(static_cast<int>(parentIndex) + 1);
}

// Hides the icon before the pool gets it back. The null info is what onPointerClick tests, so a
// click that arrives after the return opens nothing.
void MapSelectIcoButtonOne::Delete() {
    OffVisible();
    info = nullptr;
    ReturnPool();
}

void MapSelectIcoButtonOne::MapOptionTextUpdate() {
    if (!isFirstInit && L::EqualContry(L::E::TR, L::E::EN, L::E::RU, L::E::FR)) {
        mapOptionText->style.margins = {.left = kOptionMargin};
        mapOptionText->style.characterSpacing = kOptionSpacing;
        mapOptionText->setText("");
    }
    // Towns come first, then the warp that leads back out of a bonus world. A warp in an ordinary
    // world matches neither and shows its level and clear count like a battle node.
    if (info->isTown) {
        mapOptionText->style.align = engine::Align::Center;
        mapNameText->setText(L::Main("マップアイコンショップ"));
        mapOptionText->setText(L::EqualContry(L::E::JA) ? "SHOP" : " ");
    } else if (isWarp(*info) && MapSelectMediator::IsBonusWorld(info->groupOPD->worldType)) {
        mapNameText->setText(L::Main("帰還"));
        mapOptionText->setText(" ");
    } else {
        mapOptionText->style.align = engine::Align::Left;
        // The leading underscore is fully transparent and half size, so it takes up room without
        // being seen. The level follows, then the LV label at three quarters of the size.
        mapNameText->setText(fmt::format("<alpha=#00><size=50%>_</size></color>{}<size=15%> </size>"
                                         "<size=75%>{}</size>",
                                         info->GetMapBaseLV(true), L::Main("LV")));
        mapOptionText->setText(clearCountText(info->clearTimes()) + bonusMarks(*info));
    }
}

// A node with cny 3 lands at height 3 * 220 = 660 in the leaning parent. The rotated copy is the
// same spot in the upright map layer, which drawLines and the tours read, so it must be renewed
// whenever the position changes.
void MapSelectIcoButtonOne::SetXY() {
    const MapInfoOne_MapIcoButton& place = info->mapIcoInfoData;
    // Its parent leans, and the map layer above that does not.
    node().setPosition({place.cnx, place.cny * kRowHeight});
    rotaAssistLocalPos_ = engine::rotated(node().position(), kRouteTilt);
    mapMask->node().setPosition(node().position());
}

void MapSelectIcoButtonOne::drawLines() {
    // Lines are added but never removed, so an icon reused for a node with fewer successors has
    // some to spare, which the loop below switches off. Line i belongs to nextMap[i], hidden or
    // not, and the colouring methods rely on that match.
    while (nextLineList.size() < info->nextMap.size())
        nextLineList.emplace_back(&lineTemplate.make())->SetColor(ChangeColorType::NoPlayNotNext, 0);

    for (std::size_t i = 0; i < nextLineList.size(); ++i) {
        const MapInfoOne_OPD* next = i < info->nextMap.size() ? info->nextMap[i] : nullptr;
        engine::Node& line = nextLineList[i]->node();
        const bool shown = next && next->mapIco && next->groupOPD->worldType == info->groupOPD->worldType;
        line.setActive(shown);
        if (!shown) continue;
        const Vec2 from = rotaAssistLocalPos();
        const Vec2 to = next->mapIco->rotaAssistLocalPos();
        // The angle is measured in the upright layer but applied under the leaning one, so the
        // lean is taken off: an aim of 90 degrees becomes 82.
        line.setRotation(QVRMath::getAim(from, to) * engine::kRadiansToDegrees - kRouteTilt);
        // Cancels the icon's own scale, so that the length below counts in map units. At an icon
        // scale of 0.5 the line is scaled by 2.
        line.setScale(1 / node().scale().x);
        line.setSizeDelta({QVRMath::GetLen(from, to), line.sizeDelta().y});
    }
}

void MapSelectIcoButtonOne::setVisible(bool visible) {
    // A long run has hundreds of icons, and those out of sight hold no laid-out text.
    if (!visible && node().activeSelf()) {
        mapNameText->releaseLayout();
        mapOptionText->releaseLayout();
    }
    node().setActive(visible);
    mapMask->node().setActive(visible);
}

void MapSelectIcoButtonOne::OffVisible() {
    mapMask->KyouseiMaskOFF();
    setVisible(false);
}

// A town counts as cleared once its predecessor is, and other nodes need a clear of their own.
// With no clears here and two on the predecessor, a battle node is NotClearNotNext, while a town
// gets one of the two cleared states.
ChangeColorType MapSelectIcoButtonOne::stateOfNode() const {
    const bool isReached = info->parentClearTimes > 0;
    if (info->isTown ? isReached : info->clearTimes() > 0)
        return info->IsNextClear() ? ChangeColorType::ClearNextC : ChangeColorType::ClearNotNext;
    return isReached ? ChangeColorType::NotClearNotNext : ChangeColorType::NoPlayNotNext;
}

// A game over overrides the counts and sends the icon back to unreached. Draw a pending state
// before checking again: a second unforced call finds the same state in tempIcoMode and resets the
// pending one to Default.
void MapSelectIcoButtonOne::checkUPD(bool kyousei, bool isGameOverAnime) {
    const ChangeColorType state = isGameOverAnime ? ChangeColorType::NoPlayNotNext : stateOfNode();
    const bool isNew = std::exchange(tempIcoMode, state) != state;
    isRequiredChangeIcoColor = isNew || kyousei ? state : ChangeColorType::Default;
}

// A town is never cleared itself; it is open as soon as the node before it is.
int MapSelectIcoButtonOne::clearsBehindLine(std::size_t index) const {
    const MapInfoOne_OPD* next = info->nextMap[index];
    return (next->isTown ? info : next)->clearTimes();
}

void MapSelectIcoButtonOne::darwUPD(bool maskAnime) {
    if (!isPending()) return;
    const ChangeColorType state = std::exchange(isRequiredChangeIcoColor, ChangeColorType::Default);
    // The smaller size is the bound because lines exist only once drawLines has run, and a reused
    // icon may own more lines than the node has successors.
    for (std::size_t i = 0; i < std::min(info->nextMap.size(), nextLineList.size()); ++i)
        nextLineList[i]->SetColor(state, clearsBehindLine(i));
    mapWaku3->SetColor(state, info->isTown);
    if (state == ChangeColorType::NoPlayNotNext) return mapMask->MaskOFF(maskAnime);
    mapMask->MaskON(maskAnime);
}

void MapSelectIcoButtonOne::darwUPDAnime() {
    if (!isPending()) return;
    const ChangeColorType state = std::exchange(isRequiredChangeIcoColor, ChangeColorType::Default);
    for (std::size_t i = 0; i < std::min(info->nextMap.size(), nextLineList.size()); ++i)
        nextLineList[i]->SetAnimeColor(state, clearsBehindLine(i), kLineSeconds);
    mapWaku3->SetAnimeColor(state, info->isTown, kFrameSeconds);
    if (state == ChangeColorType::NoPlayNotNext) return mapMask->MaskOFF(true);
    mapMask->MaskON(true);
    // Sounds for a town or for a node that has just opened. A battle node that turns cleared stays
    // silent.
    if (info->isTown || !isCleared(state)) AudioMana_Sound::Sound_System_NewMapIco();
}

void MapSelectIcoButtonOne::UPD_intar(float sumtime) {
    mapWaku3->breathe(sumtime, info->isTown);
    mapMask->UPD(sumtime);
}

// A node whose predecessor has no clears ignores the press, and so does a locked map. isPressed_
// then stays false, which makes the later click do nothing.
void MapSelectIcoButtonOne::onPointerDown() {
    if (info->parentClearTimes == 0 || !MapSelectMediator::IsMSMC_OK()) return;
    isPressed_ = true;
    pressPoint_ = pointerInWorld(node());
    tween::kill(*mapWaku1RTF);
    tween::scale(*mapWaku1RTF, kPressedScale, 0.5f).ease(Ease::OutElastic);
}

void MapSelectIcoButtonOne::onFrame() {
    if (isPressed_ && QVRMath::GetLen(pressPoint_, pointerInWorld(node())) >= kTapSlack) off();
}

void MapSelectIcoButtonOne::onPointerClick() {
    // The lock is asked again because it may have been taken between press and release. A drag has
    // already cleared isPressed_ through off.
    if (isPressed_ && info && MapSelectMediator::IsMSMC_OK()) MapSelectButtonON(*info);
}

void MapSelectIcoButtonOne::off() {
    // Pointer exits arrive without a press too, and the exchange keeps those from restarting the
    // shrink.
    if (!std::exchange(isPressed_, false)) return;
    tween::kill(*mapWaku1RTF);
    tween::scale(*mapWaku1RTF, 1.0f, 0.1f).ease(Ease::InOutBack);
}
