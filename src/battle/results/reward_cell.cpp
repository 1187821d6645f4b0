/*
 * Shows one reward of the list and plays its opening. Init ends an earlier reveal, stores the
 * reward, writes its face and hides it; Anime then starts reveal as a task, which waits its turn,
 * pops up the box, opens it through burstOpen and reports to the summary. The face, the click and
 * the report all read reward_, so Init has to come before Anime. Box, icon and star are hidden by
 * scale, the number by its alpha.
 */
#include "battle/results/reward_cell.h"

#include "battle/results/clear_summary.h"
#include "data/items/item.h"
#include "data/localize.h"
#include "debug/switches.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hero/items/item_window.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

using engine::Ease;
using engine::Image;
using ItemGraphicData::Other;
using ItemGraphicData::SlotRingType;

namespace {

namespace tween = engine::tween;
namespace wait = engine::wait;

// Until the box opens. The developers' fast animations shorten these.
constexpr float kFirstBoxDelay = 0.3f;
constexpr float kBoxInterval = 0.39f;
constexpr float kBoxPopSeconds = 0.5f;
constexpr float kBoxCoolSeconds = 0.6f;
constexpr float kBoxRestSeconds = 0.3f;
constexpr float kFastSpeed = 0.25f;

// From then on.
constexpr float kWipeSeconds = 0.5f;
constexpr float kContentDelay = 0.38f;
constexpr float kContentPopSeconds = 0.25f;
constexpr float kContentCoolSeconds = 0.5f;
constexpr float kNumberDelay = 0.5f;
constexpr float kNumberFadeSeconds = 0.3f;
// Counted from the opening, like the delays above. By then the icon has reached its full size, at
// 0.38 + 0.25 = 0.63 s, while the number still fades in until 0.8 s and the cooling lasts until
// 0.88 s.
constexpr float kReportDelay = 0.65f;

constexpr float kDetailOpenSpeed = 0.75f;

// Things appear white-hot and cool to their own colours.
void hideHot(Image& image) {
    // The flash is animated on the image and the scale on its node, so both are cleared; a tween
    // left over would undo the reset below.
    tween::kill(image);
    tween::kill(image.node());
    image.material.flash = engine::kWhite.withAlpha(0.75f);
    image.node().setScale(0);
    image.node().setRotation(0);
}

engine::Tween cool(Image& image, float seconds) {
    return tween::field(image, image.material.flash.a, 0, seconds).ease(Ease::OutBack);
}

} // namespace

void GetItemSlotOne::Init(const GetKakuteiReward& reward, engine::Vec2 place) {
    // A cell filled again may still be waiting in reveal, and its old turn would then open the new
    // reward.
    engine::stopTasks(*this);
    reward_ = reward;
    node().setPosition(place);
    showContent();

    // The cell itself puts this face back after a press.
    node().get<UIScrollButton>()->normalSprite = buttonImage->sprite =
        isAmount() ? ButtonFuncCommonMana::Button1s2Disabled() : ButtonFuncCommonMana::Button1s2Regular();
    // An amount has no details to open, so its button is set apart from that of an item or a ring.
    if (isAmount()) {
        ButtonFuncCommonMana::NoTuchButton(*buttonImage);
    } else {
        ButtonFuncCommonMana::OnTuchButton(*buttonImage);
    }

    firstBonusBoxIco->sprite = ItemGraphicData::GetBoxSprite(reward.boxType);
    for (Image* image : {firstBonusBoxIco, ico, starIcoImage})
        hideHot(*image);
    // An earlier wipe left the mask at height 0, where it would cut away the next box entirely.
    TransformExtension::SetH(*maskRect, node().size().y);
    numText->color.a = 0;
}

void GetItemSlotOne::showContent() {
    const auto showAmount = [this](Other kind, const std::string& number) {
        ico->sprite = ItemGraphicData::otherSprite(kind);
        numText->setText(number);
    };
    // Only amounts write a number, so without this an item shown after coins would keep their
    // figure.
    numText->setText("");
    starIcoImage->sprite = reward_.item ? ItemGraphicData::GetStar(reward_.item->BLV) : nullptr;
    starIcoImage->setEnabled(starIcoImage->sprite != nullptr);
    if (reward_.item) {
        ico->sprite = reward_.item->sp();
    } else if (reward_.slot != SlotRingType::None) {
        ico->sprite = ItemGraphicData::slotRingSprite(reward_.slot);
    } else if (reward_.coin > 0) {
        showAmount(Other::Coin, engine::toText(reward_.coin));
    } else if (reward_.hp > 0) {
        showAmount(Other::HP, "<size=110%>" + engine::toText(reward_.hp));
    } else {
        // The last case also takes a reward without any content, which shows the figure 0.
        showAmount(Other::Crystal, engine::toText(reward_.crystal));
    }
}

void GetItemSlotOne::Anime(int index, int count, StageClearUI_InfoMatme& summary) {
    // The task belongs to this component, which is what lets stopTasks in Init end it.
    engine::spawn(*this, reveal(index, index == count - 1, summary));
}

engine::Task<> GetItemSlotOne::reveal(int index, bool last, StageClearUI_InfoMatme& summary) {
    // A factor on durations and not a rate: 0.25 makes them four times shorter.
    const float speed = DebugCheckBox::inst->isFastAnime ? kFastSpeed : 1;
    Image& box = *firstBonusBoxIco;

    co_await wait::seconds(speed * (kFirstBoxDelay + kBoxInterval * static_cast<float>(index)));
    tween::scale(box.node(), 1, speed * kBoxPopSeconds).ease(Ease::OutBack);
    // Cooling begins when the pop ends, so the wait below spans both, 0.5 + 0.6 = 1.1 s at normal
    // speed.
    cool(box, speed * kBoxCoolSeconds).delay(speed * kBoxPopSeconds);
    co_await wait::seconds(speed * (kBoxPopSeconds + kBoxCoolSeconds));
    co_await wait::realSeconds(speed * kBoxRestSeconds);

    burstOpen();
    co_await wait::realSeconds(kReportDelay);
    // Each cell takes equally long from its own start, and the starts are staggered by index, so
    // the reports follow the order of the list and the last cell reports last.
    summary.AnimeSlotOpen(reward_, last);
}

void GetItemSlotOne::burstOpen() {
    tween::resize(*maskRect, {maskRect->sizeDelta().x, 0}, kWipeSeconds).ease(Ease::InQuart);
    for (Image* image : {ico, starIcoImage}) {
        tween::scale(image->node(), 1, kContentPopSeconds).ease(Ease::OutBack).delay(kContentDelay);
        cool(*image, kContentCoolSeconds).delay(kContentDelay);
    }
    tween::fade(*numText, 1, kNumberFadeSeconds).delay(kNumberDelay);
}

void GetItemSlotOne::click() {
    ItemPopWindow& details = PopWindowMediator::GetItemWindowClass();
    // Tests the item before the ring, as showContent does, so the window matches the face.
    if (reward_.item) {
        details.Open(reward_.item, L::Main("タイトル獲得アイテム"), kDetailOpenSpeed);
    } else if (reward_.slot != SlotRingType::None) {
        details.Open_SkillSlotItem(nullptr, reward_.slot, kDetailOpenSpeed);
    }
    AudioMana_Sound::Sound_System_Click();
}
