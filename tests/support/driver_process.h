// Runs the game in a process of its own: another device, or the run before a restart.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Gives the driver's replies. The test fails unless every command was ok.
std::string runDriver(std::string_view options, std::string_view commands);
// The same for a run that may fail, such as one whose start-up stops.
std::string runDriverUnchecked(std::string_view options, std::string_view commands);

// The same, but the process is killed as soon as the last command has replied, as when the power fails: no
// orderly quit writes what the game had left for later. One command a line, with no comments.
std::string runDriverAndKill(std::string_view options, std::string_view commands);

// Commands, one a line.
std::string script(std::initializer_list<std::string_view> lines);

// What a driver process replied, one line a command, and what its `state` and `look` replies said.
struct DriverReplies {
    struct Wallet {
        double coins = 0;
        double crystals = 0;
    };

    explicit DriverReplies(const std::string& text);

    // The wallet at the `nth` state reply, counting from the last when negative.
    Wallet wallet(int nth) const;
    // The first state reply's wallet less the last one's.
    Wallet paid() const;
    // How many buttons of a name that begins so the last look found.
    int buttonsNamed(std::string_view prefix) const;
    // The first line of the first label of every look whose front window is that one, in order.
    std::vector<std::string> headingsOf(std::string_view window) const;

    std::vector<std::string> replies;
};
