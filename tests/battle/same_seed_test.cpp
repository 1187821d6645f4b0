// A seed gives one battle, whatever the player has chosen to see and hear: effects draw from a generator of
// their own, so that the graphics quality, the sound and the language leave the game's draws alone.
#include "support/driver_process.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <span>

namespace {

std::string repeated(std::string_view command, int times) {
    std::string commands;
    for (int i = 0; i < times; ++i)
        commands += command;
    return commands;
}

// The skills fight alone, with no tap, since a tap is aimed at a screen that shakes at some qualities. A
// report every two seconds shows how many enemies are left on the field, and the last one what the battle
// paid. Both settings start at level 0, so a level is as many taps on its button.
std::string fightWithoutATap(int quality, int sound, std::string_view language) {
    std::string commands = "until map\nclick Options\nuntil OptionsMenu\n" +
                           repeated("click Quality\n", quality) + repeated("click Sound\n", sound) +
                           "back\nuntil map\n"
                           // The stage after the preset's best.
                           "click Node55\nuntil StagePreview\nclick Start\nuntil battle\nwait 2\nshelter\n" +
                           repeated("wait 2\nstate\n", 10) + "watch end\nstate\n";
    return runDriver(fmt::format("--set debug.skipTitle=true --preset blades --lang {}", language), commands);
}

TEST(SameSeed, GivesTheSameBattleAtEveryQualitySoundLevelAndLanguage) {
    // Each row takes as many taps as the others, so that all of them reach the battle on the same frame.
    // Sound level 3 is silence, and quality 2 the lightest, with no shake.
    const struct {
        int quality;
        int sound;
        const char* language;
    } rows[] = {{0, 3, "ja"}, {1, 2, "de"}, {2, 1, "en"}};

    const std::string first = fightWithoutATap(rows[0].quality, rows[0].sound, rows[0].language);
    ASSERT_NE(first.find("\"battles_won\":1"), std::string::npos) << first;
    for (const auto& row : std::span(rows).subspan(1)) {
        EXPECT_EQ(fightWithoutATap(row.quality, row.sound, row.language), first)
            << "quality " << row.quality << ", sound " << row.sound << ", " << row.language;
    }
}

} // namespace
