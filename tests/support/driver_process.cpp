/*
 * Starts the driver through a shell, feeds it commands and hands back its replies as text, from
 * which DriverReplies picks values. A plain run goes through files and lasts until the driver
 * ends; the run to be killed goes through pipes, so it can be stopped while it waits for input.
 * Replies are searched, not parsed, so the helpers rely on the exact spelling of the keys.
 */
#include "support/driver_process.h"

#include "engine/storage/files.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

std::string runDriver(std::string_view options, std::string_view commands, int& status) {
    const TempFolder folder;
    engine::storage::writeFile(folder / "commands", commands);
    // The options stay unquoted so that the shell splits them into separate arguments.
    const std::string line =
        fmt::format("'{}' {} < '{}' > '{}'", DRIVER, options, folder / "commands", folder / "replies");
    status = std::system(line.c_str());
    return engine::storage::readFile(folder / "replies").value();
}

} // namespace

std::string runDriver(std::string_view options, std::string_view commands) {
    int status = 0;
    std::string replies = runDriver(options, commands, status);
    EXPECT_EQ(status, 0) << replies;
    return replies;
}

std::string runDriverUnchecked(std::string_view options, std::string_view commands) {
    int status = 0;
    return runDriver(options, commands, status);
}

std::string runDriverAndKill(std::string_view options, std::string_view commands) {
    int toDriver[2];
    int fromDriver[2];
    if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // With exec the shell becomes the driver, so the pid from fork is the driver's own and the
    // kill reaches it.
    const std::string line = fmt::format("exec '{}' {}", DRIVER, options);
    const pid_t driver = fork();
    if (driver == 0) {
        dup2(toDriver[0], STDIN_FILENO);
        dup2(fromDriver[1], STDOUT_FILENO);
        for (const int end : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]})
            close(end);
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell can't be started; _exit keeps the child from running the test
        // process's exit handlers.
        _exit(127);
    }
    close(toDriver[0]);
    // While this copy of the write end was open, a driver that ended early would leave the read
    // below waiting forever.
    close(fromDriver[1]);
    // The input stays open, so the driver waits for more after the last command instead of quitting.
    // A driver that ends early must fail the test, not end it.
    signal(SIGPIPE, SIG_IGN);
    for (std::string_view left = commands; !left.empty();) {
        const ssize_t written = write(toDriver[1], left.data(), left.size());
        if (written <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(written));
    }

    // One reply line is awaited for each newline sent, so the last command needs its newline too,
    // as script() gives it.
    const auto expected = std::ranges::count(commands, '\n');
    std::string replies;
    char buffer[4096];
    while (std::ranges::count(replies, '\n') < expected) {
        const ssize_t got = read(fromDriver[0], buffer, sizeof buffer);
        if (got <= 0) break;
        replies.append(buffer, static_cast<std::size_t>(got));
    }
    // The kill comes before the input is closed; otherwise the driver could see the end of its
    // input and quit in order.
    kill(driver, SIGKILL);
    int status = 0;
    waitpid(driver, &status, 0);
    close(toDriver[1]);
    close(fromDriver[0]);

    EXPECT_EQ(std::ranges::count(replies, '\n'), expected) << "the driver ended early:\n" << replies;
    EXPECT_EQ(replies.find("\"ok\":false"), std::string::npos) << replies;
    EXPECT_NE(replies.rfind("\"errors\":0}"), std::string::npos) << replies;
    return replies;
}

std::string script(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines)
        text += fmt::format("{}\n", line);
    return text;
}

namespace {

double number(const std::string& reply, std::string_view key) {
    // The quotes and colon keep a longer key that ends the same from matching. A missing key gives
    // -1.
    const std::string tag = fmt::format("\"{}\":", key);
    const auto at = reply.find(tag);
    return at == std::string::npos ? -1 : std::stod(reply.substr(at + tag.size()));
}

} // namespace

DriverReplies::DriverReplies(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        replies.push_back(line);
}

DriverReplies::Wallet DriverReplies::wallet(int nth) const {
    std::vector<Wallet> wallets;
    for (const std::string& reply : replies)
        if (reply.find("\"coins\":") != std::string::npos)
            wallets.push_back({number(reply, "coins"), number(reply, "crystals")});
    // With three wallets, -1 becomes index 2, while -4 becomes -1 and fails the test, giving an
    // empty wallet.
    const auto at = nth < 0 ? std::ssize(wallets) + nth : nth;
    EXPECT_TRUE(at >= 0 && at < std::ssize(wallets)) << "no state " << nth;
    return at >= 0 && at < std::ssize(wallets) ? wallets[static_cast<std::size_t>(at)] : Wallet{};
}

DriverReplies::Wallet DriverReplies::paid() const {
    const Wallet before = wallet(0);
    const Wallet after = wallet(-1);
    // Positive for what was spent: 100 coins and then 70 give 30. A single state reply gives
    // zeros.
    return {before.coins - after.coins, before.crystals - after.crystals};
}

int DriverReplies::buttonsNamed(std::string_view prefix) const {
    const auto look = std::ranges::find_if(replies.rbegin(), replies.rend(), [](const std::string& reply) {
        return reply.find("\"buttons\":") != std::string::npos;
    });
    if (look == replies.rend()) return 0;
    // The name's closing quote is left out, so "Cell" counts both "Cell1" and "Cell20".
    const std::string key = fmt::format("\"name\":\"{}", prefix);
    int count = 0;
    for (auto at = look->find(key); at != std::string::npos; at = look->find(key, at + 1))
        ++count;
    return count;
}

std::vector<std::string> DriverReplies::headingsOf(std::string_view window) const {
    // The opening bracket ties the match to the first window in the list.
    const std::string front = fmt::format("\"windows\":[\"{}\"", window);
    constexpr std::string_view kLabel = "\"labels\":[{\"text\":\"";
    std::vector<std::string> headings;
    for (const std::string& reply : replies) {
        const auto label = reply.find(kLabel);
        if (reply.find(front) == std::string::npos || label == std::string::npos) continue;
        const auto from = label + kLabel.size();
        // A line break inside a JSON string starts with a backslash, so "Shop\nOpen" gives "Shop".
        // An escaped quote also ends the heading.
        headings.push_back(reply.substr(from, reply.find_first_of("\\\"", from) - from));
    }
    return headings;
}
