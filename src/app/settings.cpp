#include "app/settings.h"

#include "debug/switches.h"
#include "engine/core/settings.h"
#include "online/addresses.h"
#include "service/wire.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

constexpr std::string_view kTextSettings[]{
    wire::kServerSetting,       QVRURL::kReportServerSetting, wire::kTitleIdSetting,
    wire::kNumericIdKeySetting, wire::kReportKeySetting,      "save.password",
    QVRURL::kPrivacySetting,    QVRURL::kStoreSetting,        QVRURL::kOtherStoreSetting,
    QVRURL::kPackageIdSetting,
};

bool isFlag(std::string_view key) {
    return key == "debug.skipTitle" || std::ranges::count(DebugInspector::settingKeys(), key) > 0;
}

// No value is ever quoted back: it may be a secret.
void apply(std::string_view key, std::string_view value, std::string_view source) {
    if (isFlag(key)) {
        if (value != "true" && value != "false")
            throw std::runtime_error(fmt::format("{}: {} must be true or false", source, key));
    } else if (std::ranges::count(kTextSettings, key) == 0) {
        throw std::runtime_error(fmt::format("{}: there is no setting called {}", source, key));
    }
    engine::settings::set(key, value);
}

void applyTable(const toml::table& table, const std::string& prefix, const std::string& file) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        const std::string source = fmt::format("{}:{}", file, node.source().begin.line);
        if (const auto* section = node.as_table()) {
            applyTable(*section, key + ".", file);
        } else if (const auto* flag = node.as_boolean()) {
            apply(key, flag->get() ? "true" : "false", source);
        } else if (const auto* text = node.as_string()) {
            apply(key, text->get(), source);
        } else {
            throw std::runtime_error(
                fmt::format("{}: {} must be a text in quotes, true or false", source, key));
        }
    }
}

void applyFile(const std::string& file) {
    try {
        applyTable(toml::parse_file(file), "", file);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file, error.source().begin.line, error.description()));
    }
}

} // namespace

void loadSettings(const std::string& file, const std::vector<std::string>& overrides) {
    engine::settings::clear();
    engine::settings::set(engine::settings::kSourceFile, file);
    if (!file.empty()) applyFile(file);
    for (const std::string_view entry : overrides) {
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos) throw std::runtime_error("--set takes KEY=VALUE");
        apply(entry.substr(0, equals), entry.substr(equals + 1), "--set");
    }
}

} // namespace app
