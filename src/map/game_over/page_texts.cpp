/*
 * Composes the texts of the game over pages and sets their pace. lesson picks one of the
 * explaining pages by number, while summary joins the level reached with the next bonus. The
 * helpers above them put localized strings together and wrap parts of them in rich-text size tags,
 * in places adjusted for one language.
 */
#include "map/game_over/page_texts.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "hero/bonuses/level_bonus_texts.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/options.h"
#include "shell/util/rich_text.h"

using engine::replaceAll;
using StrC::RT_Size;

namespace gameOverPages {
namespace {

constexpr int kCloakIcon = 0;
constexpr int kSwordIcon = 1;
// The players of this A/B group are made to read for longer.
constexpr int kSlowGroup = 2;
constexpr float kSlowGroupWait = 1.5f;

bool isFrench() {
    return L::EqualContry(L::E::FR);
}

// Wraps each occurrence of `word`. A text without it comes back unchanged, as with a translation
// that does not contain the Japanese word.
std::string enlarged(std::string_view text, std::string_view word, int percent) {
    return replaceAll(text, word, RT_Size(word, percent));
}

std::string whatIsLost() {
    return enlarged(enlarged(L::Main("死ぬとコインとスキルを失いま"), "コイン", 111), "スキル", 111) + "...";
}

std::string gift() {
    return RT_Size(L::Main("チュートリアルが終了しました"), 91) + "\n" +
           enlarged(L::Main("ボーナスアイテムを獲得しました"), "ボーナスアイテム", 108) + "\n\n・" +
           L::Item("冒険者の剣") + L::IcoItem(kSwordIcon) + "\n・" + L::Item("見習い勇者のマント") +
           L::IcoItem(kCloakIcon) + "\n\n" +
           RT_Size(L::Main("装備すると剣がものすごく大きくな"), isFrench() ? 87 : 90);
}

std::string whatIsKept() {
    return L::Main("以下はゲームオーバになっても失いません") + "\n" + RT_Size("\n", 20) + "・" +
           L::Main("アイテム") + "\n・" + L::Main("LV突破ボーナス") + "\n・" + L::Main("クリスタル") +
           "\n・" + L::Main("特殊なアイテムの効果など") + "...";
}

std::string invitation() {
    return std::string(isFrench() ? "<size=91%>" : "") + "<nobr>" +
           L::Main("タップで次のゲームを開始します") + "...\n";
}

std::string nextBonusLines() {
    std::string description;
    int level = 0;
    MaxLVBunusMana::GetGameOverNextMaxLVBunusSetumei(description, level, -1);
    // A negative level means there is no further bonus to announce, and the summary then ends with
    // the level reached.
    if (level < 0) return "";

    std::string line = L::Main("[0]LVに到達すると以下のボーナスを獲得", level);
    if (L::EqualContry(L::E::JA)) line = enlarged(line, "ボーナス", 111);
    // Braces in the localized line mark what is to stand out: "{" opens 120%, and "}" closes it
    // and goes on at the line's own 90%.
    line = replaceAll(replaceAll(line, "{", "<size=120%>"), "}", "</size><size=90%>");
    return "\n\n<size=90%>" + line + "<color=#FD7>\n" + RT_Size("\n", 35) + RT_Size(description, 107);
}

} // namespace

GameOverPage lesson(int number) {
    // Stretches the waits of lessons 0 to 3: the first one's 2.2 seconds become 3.3 for the slow
    // group. The invitation's wait stays at 1.
    const float patience = DataVI59W::GetABTest() == kSlowGroup ? kSlowGroupWait : 1;
    switch (number) {
    case 0: return {whatIsLost(), 2.2f * patience};
    case kGiftLesson: return {gift(), 3.45f * patience, 10};
    case 2: return {whatIsKept(), 3.575f * patience, 50, 0.95f};
    case 3:
        return {L::Main("スキルは「[0]」でLVを満たせば引", L::Main("LV突破ボーナス")), 2.25f * patience, 50,
                0.775f};
    // Takes number 4, the last lesson, and any number outside the range.
    default: return {invitation(), 1, 50, 0.65f};
    }
}

GameOverPage summary(bool isFirstSummary) {
    const MapInfoOne_OPD* best = MapSelectMediator::GetMaxLVClearMap();
    // Without a cleared map there is no best one, and the level counts as 0.
    const std::string reached = MaxLVBunusMana::levelReachedText(best ? best->GetMapBaseLV(true) : 0, 140);
    return {"<align=\"center\">" + reached + nextBonusLines(), isFirstSummary ? 4.25f : 3};
}

} // namespace gameOverPages
