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

std::string runDriver(std::string_view options, std::string_view commands) {
    const TempFolder folder;
    engine::storage::writeFile(folder / "commands", commands);
    const std::string line =
        fmt::format("'{}' {} < '{}' > '{}'", DRIVER, options, folder / "commands", folder / "replies");
    const int status = std::system(line.c_str());
    std::string replies = engine::storage::readFile(folder / "replies").value();
    EXPECT_EQ(status, 0) << replies;
    return replies;
}

std::string runDriverAndKill(std::string_view options, std::string_view commands) {
    int toDriver[2];
    int fromDriver[2];
    if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const std::string line = fmt::format("exec '{}' {}", DRIVER, options);
    const pid_t driver = fork();
    if (driver == 0) {
        dup2(toDriver[0], STDIN_FILENO);
        dup2(fromDriver[1], STDOUT_FILENO);
        for (const int end : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]})
            close(end);
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toDriver[0]);
    close(fromDriver[1]);
    // The input stays open, so the driver waits for more after the last command instead of quitting.
    // A driver that ends early must fail the test, not end it.
    signal(SIGPIPE, SIG_IGN);
    for (std::string_view left = commands; !left.empty();) {
        const ssize_t written = write(toDriver[1], left.data(), left.size());
        if (written <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(written));
    }

    const auto expected = std::ranges::count(commands, '\n');
    std::string replies;
    char buffer[4096];
    while (std::ranges::count(replies, '\n') < expected) {
        const ssize_t got = read(fromDriver[0], buffer, sizeof buffer);
        if (got <= 0) break;
        replies.append(buffer, static_cast<std::size_t>(got));
    }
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
