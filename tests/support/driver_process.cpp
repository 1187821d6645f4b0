#include "support/driver_process.h"

#include "engine/storage/files.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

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
