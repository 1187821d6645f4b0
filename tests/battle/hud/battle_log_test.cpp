/*
 * Runs the battle log in a test world and reads back the marked-up text of its label. Hits go in
 * through one helper, runSeconds moves time on, and the text then shows which lines have slid in,
 * faded or been dropped. A second suite rebuilds the log in each language from JA to DE, to check
 * where its lines start and that long ones fit.
 */
#include "battle/hud/battle_log.h"
#include "battle/hud/hud_layout.h"
#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "data/localize_data.h"
#include "engine/core/strings.h"
#include "shell/widgets/text_label.h"
#include "support/skill_test.h"
#include "support/world_test.h"

namespace {

class BattleLog : public WorldTest {
protected:
    BattleLog() {
        // The log member is built before this body runs, so it exists by now. English is set
        // before any line is added, since the tests expect English words.
        L::start(LocalizeDataMana::load(), L::E::EN, L::E::EN);
        log.BattleInit();
    }

    void hit(int damage, std::string_view color = {}) {
        log.AddOtherLog(BattlePlayerLogMana::Other::Damage, " " + engine::toText(damage), color);
    }
    const std::string& text() const { return log.skillLogText->text(); }

    BattlePlayerLogMana& log = buildBattleLog(root);
};

TEST_F(BattleLog, ALineShowsWhenItsSlideEndsAndThenFadesAway) {
    const engine::Vec2 rest = log.skillLogText->node().position();
    hit(1, "E36");
    // Too short for the slide to end, so nothing shows yet. The next hit then brings the first
    // line in at once, while its own line stays hidden.
    runSeconds(0.05);
    EXPECT_EQ(text(), "");
    hit(2);
    EXPECT_EQ(text(), "<color=#E36>Damage 1</color>");

    runSeconds(1.4);
    EXPECT_EQ(text(), "<color=#E36>Damage 1</color>\nDamage 2");
    EXPECT_EQ(log.skillLogText->node().position(), rest);
    runSeconds(5);
    // A faded line stays in the text at alpha 00, and the closing tag restores full alpha for
    // whatever follows.
    EXPECT_TRUE(text().ends_with("\n<alpha=#00>Damage 2<alpha=#FF>")) << text();
}

TEST_F(BattleLog, AFullLogDropsItsOldestLineAndThinsOutTowardIt) {
    for (int damage = 1; damage <= 11; ++damage)
        hit(damage);
    runSeconds(0.12);

    const auto lines = engine::split(text(), '\n');
    // Ten lines are kept, so of eleven hits Damage 1 is gone: index 0 holds Damage 2, and index 9
    // holds Damage 11.
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_EQ(lines[2], "<alpha=#90>Damage 4<alpha=#FF>");
    EXPECT_EQ(lines[3], "Damage 5");
    EXPECT_EQ(lines[9], "Damage 11");

    log.BattleInit();
    EXPECT_EQ(text(), "");
}

// Japanese, Korean and Chinese start their lines further right. Each language's longest line still fits.
class BattleLogLines : public SkillTest {};

TEST_F(BattleLogLines, StartWhereTheirScriptDoesAndFitInEveryLanguage) {
    engine::Node& hud = *BattlePlayerLogMana::inst->node().parent();
    for (int language = static_cast<int>(L::E::JA); language <= static_cast<int>(L::E::DE); ++language) {
        L::ChangeLocalize(static_cast<L::E>(language));
        BattlePlayerLogMana& log = buildBattleLog(hud);
        log.BattleInit();
        GlyphTextCvsW& label = *log.skillLogText;
        // Comparing two truths catches both errors: a compact script at the usual place, and
        // another script at the compact one.
        EXPECT_EQ(label.node().position().x == BattlePlayerLogMana::kCompactScriptX, L::IsContryKanji2())
            << L::GetContryStr();

        std::vector<std::string> lines{L::Main("ダメージ") + " 99999", L::Main("クリティカル!"),
                                       L::Main("スキル時間短縮発動!")};
        for (const ItemOne* skill : ItemDataMana::inst->GetAllSkillList())
            lines.push_back(skill->GetDisplayName());
        for (const std::string& line : lines) {
            label.setText(line);
            EXPECT_FALSE(label.overflows()) << line;
        }
    }
}

} // namespace
