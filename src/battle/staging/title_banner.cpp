/*
 * Builds the rich text of the banner and plays it as one timeline: the ornaments fade in one after
 * another, then the title, and at last the whole group fades out and the node is switched off. The
 * public methods differ only in the text and the Look they hand to play, which resets everything a
 * previous run may have left. Starting a banner while another is showing replaces it.
 */
#include "battle/staging/title_banner.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/widgets/text_label.h"

using engine::toText;
using L::E;
namespace tween = engine::tween;

// The pace and size of one kind of banner. leaveAt has to lie after kTitleTime + titleFade, or the
// title would leave before it is fully there: 0.7 + 1 = 1.7 against 2 for a stage, 0.7 + 0.25 =
// 0.95 against 1.8 for a wave.
struct MapStartTitleAnime::Look {
    float scale;
    float ornamentScale;
    // Seconds.
    float ornamentFade;
    float titleFade;
    float leaveAt;
    float leaveFade;
};

namespace {

// Seconds, one for each entry of `ornaments` and in the same order; play indexes both with one
// counter.
constexpr std::array kOrnamentTimes{0.0f, 0.2f, 0.3f, 0.5f};
constexpr float kTitleTime = 0.7f;

bool isKoreanOrChinese() {
    return L::EqualContry(E::KO, E::ZHCN, E::ZHTW);
}

// "12 left" with the letter spacing that suits the language; `english` is English's.
std::string enemiesLeft(int count, const std::string& numberSize, const char* english) {
    // Stays empty for languages not named here, which then keep the spacing already in force.
    std::string spacing;
    if (L::EqualContry(E::EN)) spacing = english;
    if (L::EqualContry(E::ID) || isKoreanOrChinese()) spacing = "<cspace=0.05em>";
    // The number goes in as an argument, so the translation decides where it stands. It sets its
    // own spacing to zero, and `spacing` is repeated after it so that the words behind it match
    // those in front.
    return spacing + L::Main("残り", numberSize + "<cspace=0em>" + toText(count) + "</size>" + spacing);
}

std::string stageText(int lv, int enemies) {
    const std::string level = "<cspace=0.1em><size=80%>" + L::Main("LV") + "</size>" + toText(lv) + "\n";
    if (L::EqualContry(E::JA))
        return level + "<size=46%>" + L::Main("残り") + "</size><size=60%>" + toText(enemies);
    return level + "<cspace=0em><size=56%>" + enemiesLeft(enemies, "<size=60%>", "<cspace=-0.02em>");
}

std::string waveText(int enemies) {
    if (L::EqualContry(E::JA))
        return "<cspace=0.04em><size=70%>" + L::Main("残り") + "</size><size=104%>" + toText(enemies);
    const bool large = isKoreanOrChinese();
    return (large ? "<size=78%>" : "<size=70%>") +
           enemiesLeft(enemies, large ? "<size=90%>" : "<size=80%>", "<cspace=-0.04em>");
}

} // namespace

void MapStartTitleAnime::StartTitle(int lv, int eneMax) {
    StartTitle(stageText(lv, eneMax));
}

void MapStartTitleAnime::StartTitle(std::string_view str) {
    play(
        str,
        {.scale = 1, .ornamentScale = 1, .ornamentFade = 0.7f, .titleFade = 1, .leaveAt = 2, .leaveFade = 1});
}

void MapStartTitleAnime::StartAnimeLeftEnemyTimes(int times) {
    play(waveText(times), {.scale = 0.8f,
                           .ornamentScale = 1.3f,
                           .ornamentFade = 0.25f,
                           .titleFade = 0.25f,
                           .leaveAt = 1.8f,
                           .leaveFade = 0.8f});
}

void MapStartTitleAnime::hide() {
    tween::kill(*this);
    node().setActive(false);
}

void MapStartTitleAnime::play(std::string_view text, const Look& look) {
    // Without this, the end of the earlier banner would hide the new one.
    tween::kill(*this);
    node().setActive(true);
    node().setScale(look.scale);
    // The last banner faded the group to 0 when it left.
    canvasGroup->alpha = 1;
    title->setText(text);
    title->color.a = 0;

    const engine::Sequence sequence = tween::sequence(*this);
    for (std::size_t i = 0; i < ornaments.size(); ++i) {
        ornaments[i]->color.a = 0;
        ornaments[i]->node().setScale(look.ornamentScale);
        sequence.insert(kOrnamentTimes[i], tween::fade(*ornaments[i], 1, look.ornamentFade));
    }
    sequence.insert(kTitleTime, tween::fade(*title, 1, look.titleFade))
        .insert(look.leaveAt, tween::fade(*canvasGroup, 0, look.leaveFade))
        .onComplete([this] { node().setActive(false); });
}
