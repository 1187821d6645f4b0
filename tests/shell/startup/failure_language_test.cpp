// The line of a start that stops is in the language that the game would have started in.
#include "drive/session.h"
#include "drive/view.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The failure screen's line: the label that begins with its heading.
std::string lineHeaded(std::string_view heading) {
    for (const drive::SeenLabel& label : drive::View::take().labels)
        if (label.text.starts_with(heading)) return label.text;
    return "";
}

TEST(FailureLanguage, IsTheSystemsUnlessOneIsChosen) {
    const TempFolder folder;
    std::optional<drive::Session>(std::in_place, app::Options{.dataFolder = folder.path()})->until("title");
    engine::storage::removeFile(folder / "save-password");

    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "ゲームを開始できません"}, // the system's
        {"de", "Das Spiel kann nicht starten"},
    };
    engine::device::setLocale("ja_JP.UTF-8");
    for (const auto& [chosen, heading] : cases) {
        SCOPED_TRACE(chosen);
        drive::Session stopped({.dataFolder = folder.path(), .language = std::string(chosen)});
        stopped.wait(3);
        const std::string line = lineHeaded(heading);
        EXPECT_NE(line.find(folder / "save-password"), std::string::npos) << line;
    }
    engine::device::setLocale("");
    EXPECT_EQ(engine::log::errorCount(), 2);
}

} // namespace
