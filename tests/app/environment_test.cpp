/*
 * Checks what the game accepts at its start: the command line, the settings and the data folder.
 * Apart from the command line, which reports through its return value, mistakes arrive as
 * exceptions, and refusalOf turns them into texts to compare. The settings are shared by the whole
 * process, so tests that load them clear them at the end.
 */
#include "app/game.h"
#include "app/settings.h"
#include "engine/core/settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Gives the exception's message, or "accepted" when the attempt returns normally. An exception not
// derived from std::runtime_error passes through and fails the test.
template <class Attempt>
std::string refusalOf(Attempt attempt) {
    try {
        attempt();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

TEST(CommandLine, WhatMakesNoSenseIsRefused) {
    for (const std::vector<const char*>& line :
         {std::vector{"swordward", "--seed", "3"},
          {"swordward", "--screen", "1920x1080"},
          {"swordward", "--screen", "big"},
          {"swordward", "--offline", "--server", "https://example.org"}}) {
        const auto parsed =
            app::parseCommandLine(app::Program::Game, static_cast<int>(line.size()), line.data());
        // The parser returns either a result or an exit code. This must hold before std::get reads
        // the code, which would throw on the other alternative.
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << line[1];
        EXPECT_NE(std::get<int>(parsed), 0);
    }
}

TEST(Settings, TheCommandLineOverridesTheFileAndMistakesAreNamedWithoutTheirValue) {
    const TempFolder folder;
    const std::string file = folder.path() + "/settings.toml";
    std::ofstream(file) << "[debug]\nisFastAnime = true\n[save]\npassword = 'from file'\n";
    // The override is split at its first equals sign, so the password is "a=b" and replaces the
    // one in the file.
    app::loadSettings(file, {"save.password=a=b"});
    // The override names another setting, so this one keeps the file's value.
    EXPECT_TRUE(engine::settings::flag("debug.isFastAnime"));
    EXPECT_EQ(engine::settings::text("save.password"), "a=b");

    std::ofstream(file) << "[save]\npasword = 'secret'\n";
    EXPECT_EQ(refusalOf([&] { app::loadSettings(file, {}); }),
              file + ":2: there is no setting called save.pasword");
    std::ofstream(file) << "\n[save\n";
    // Only the beginning is compared, which holds the file and the line of the broken header.
    EXPECT_TRUE(refusalOf([&] { app::loadSettings(file, {}); }).starts_with(file + ":2: "));
    // With an empty path the mistake can come only from the override, and the message starts with
    // the switch instead of a file and line.
    EXPECT_EQ(refusalOf([] { app::loadSettings("", {"debug.isFastAnime=yes"}); }),
              "--set: debug.isFastAnime must be true or false");
}

// A switch is written bare and a text in quotes; any other kind stops the game and says which was wanted.
TEST(Settings, AValueOfTheWrongKindIsRefusedWithTheKindWanted) {
    const TempFolder folder;
    const std::string file = folder.path() + "/settings.toml";
    const struct {
        std::string line;
        std::string refusal;
    } cases[]{
        {"debug.isFastAnime = \"true\"", "debug.isFastAnime must be true or false"},
        {"debug.isFastAnime = 1", "debug.isFastAnime must be true or false"},
        {"debug.skipTitle = [true]", "debug.skipTitle must be true or false"},
        {"debug.skipTitle = {}", "debug.skipTitle must be true or false"},
        {"save.password = true", "save.password must be a text in quotes"},
        {"online.server = 8080", "online.server must be a text in quotes"},
        {"online.titleId = 1.5", "online.titleId must be a text in quotes"},
        {"links.store = 2026-01-01", "links.store must be a text in quotes"},
        {"save.password = { text = 'x' }", "save.password must be a text in quotes"},
        {"save.pasword = 7", "there is no setting called save.pasword"},
        {"debug.isFastAnime = false", "accepted"},
        {"save.password = 'true'", "accepted"},
    };
    for (const auto& each : cases) {
        std::ofstream(file) << "\n" << each.line << "\n";
        const std::string expected = each.refusal == "accepted" ? each.refusal : file + ":2: " + each.refusal;
        EXPECT_EQ(refusalOf([&] { app::loadSettings(file, {}); }), expected) << each.line;
    }
    // On the command line every value is a text.
    EXPECT_EQ(refusalOf([] { app::loadSettings("", {"save.password=true"}); }), "accepted");
    engine::settings::clear();
}

TEST(Settings, AnAddressOffThisMachineMustBeSecure) {
    const TempFolder folder;
    const struct {
        std::string setting;
        std::string refusal;
    } cases[]{{"online.server=http://example.org", "the server's address must begin with https://"},
              {"online.reportServer=http://example.org",
               "the address for problem reports must begin with https://"},
              {"online.reportServer=https://reports.example.org", "accepted"}};
    for (const auto& each : cases) {
        // The environment is built offline, so the addresses are checked even when they are not
        // going to be used.
        const auto start = [&] {
            const app::Environment environment(
                {.dataFolder = folder.path(), .overrides = {each.setting}, .offline = true});
        };
        // For the last case this compares with refusalOf's own "accepted", which means that the
        // environment was built.
        EXPECT_TRUE(refusalOf(start).starts_with(each.refusal)) << each.setting;
    }
    engine::settings::clear();
}

TEST(DataFolder, OnlyOneGameMayHoldItAndItMustBeWritable) {
    const TempFolder folder;
    // The second holder is destroyed when the attempt returns, so a successful one does not keep
    // the folder.
    const auto take = [&] { const app::DataFolder second(folder.path()); };
    {
        // Held until the end of this block. The attempt inside it is refused even though it comes
        // from the same process, and the one after it succeeds.
        const app::DataFolder first(folder.path());
        EXPECT_TRUE(refusalOf(take).starts_with("another game"));
    }
    EXPECT_EQ(refusalOf(take), "accepted");
    // /dev/null is not a directory, so no folder can be made beneath it, whatever rights the test
    // runs with.
    EXPECT_TRUE(refusalOf([] { const app::DataFolder bad("/dev/null/saves"); }).starts_with("cannot write"));
}

} // namespace
