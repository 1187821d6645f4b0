/*
 * Tests three battle overlays: the boss warning, the text of a bonus quest and the lines at the
 * field's limits. The fixture loads the localized texts in English before each test, as the
 * banners take their wording from them. The timed banners are sampled at chosen moments rather
 * than on every frame.
 */
#include "combat/effects/banners/bonus_quest_intro.h"
#include "combat/effects/banners/boss_warning.h"
#include "data/localize_data.h"
#include "data/rules/reward_slot.h"
#include "engine/ui/group.h"
#include "shell/widgets/text_label.h"
#include "support/field_test.h"
#include "theme/canvas.h"

#include <regex>

namespace {

class Banners : public FieldTest {
protected:
    Banners() { speak(L::E::EN); }
    static void speak(L::E language) { L::start(LocalizeDataMana::load(), language, language); }
};

TEST_F(Banners, TheBossWarningPulsesTwiceRestartsAndLeavesNothingBehind) {
    WarningTextAnime& warning = buildBossWarning(field, theme::canvas(root, "Hud", 0));
    warning.Init();
    EXPECT_EQ(warning.title->text(), "WARNING");
    speak(L::E::KO);
    warning.Init();
    EXPECT_EQ(warning.title->text(), "<cspace=0.5em>경고");

    warning.WarningStart();
    // The restart comes in mid-run, so the sequence below must count from zero again.
    runSeconds(3.2);
    warning.WarningStart();
    EXPECT_EQ(warning.title->color.a, 0);
    // The waits add up to 1.2, 2.05 and 2.9 seconds: lit, dark, lit. The filter has to stay up
    // through the dark gap as well.
    for (const auto& [seconds, alpha] : {std::pair{1.2, 1}, {0.85, 0}, {0.85, 1}}) {
        runSeconds(seconds);
        EXPECT_TRUE(warning.node().activeSelf());
        EXPECT_EQ(warning.canvasGroup->alpha * warning.title->color.a, alpha);
        EXPECT_GT(warning.zenmenFilter->color.a, 0.49f);
    }
    runSeconds(1.5);
    EXPECT_FALSE(warning.node().activeSelf());
    EXPECT_TRUE(shownUnder(warning.zenmenFilter->node()).empty());
}

TEST_F(Banners, ABonusQuestListsEachRewardAndItsCondition) {
    const GetBattleOtherBonus rewards[] = {{.coin = 120}, {.Skill_LV = 4}};
    const std::string text =
        std::regex_replace(BattleStartBonusEffect::describe(rewards, 30), std::regex("<[^>]*>"), "");
    EXPECT_TRUE(text.ends_with("・120\n・Skill Rarity4\n\nRequires\n・Lose no more than 30% of max HP\n"))
        << text;
}

TEST_F(Banners, ABoundaryLineShowsWhileTheHeroStandsAtThatLimit) {
    auto& lines = *BattleKyoukaiLineMana::inst;
    const auto standAt = [&](float x, int frames) {
        hero.setPosition({x, 0});
        drive(frames, [&lines] { lines.UPD(); });
        return std::pair{lines.myLineLSp->color.a, lines.myLineRSp->color.a};
    };
    // A tenth of a unit short of the limit shows nothing.
    EXPECT_EQ(standAt(-639.9f, 30), std::pair(0.0f, 0.0f));
    EXPECT_EQ(standAt(640, 30), std::pair(0.0f, 0.7f));
    // Thirty frames after he steps back the line is still fading, while 200 are enough to clear
    // it.
    EXPECT_GT(standAt(500, 30).second, 0.1f);
    EXPECT_EQ(standAt(640, 200), std::pair(0.0f, 0.7f));
    EXPECT_EQ(standAt(-640, 200), std::pair(0.7f, 0.0f));
}

} // namespace
