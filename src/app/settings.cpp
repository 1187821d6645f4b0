#include "app/settings.h"

#include "debug/switches.h"
#include "engine/core/settings.h"
#include "online/addresses.h"
#include "service/wire.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace app {
namespace {

constexpr std::string_view kTextSettings[]{
    wire::kServerSetting,       QVRURL::kReportServerSetting, wire::kTitleIdSetting,
    wire::kNumericIdKeySetting, wire::kReportKeySetting,      "save.password",
    QVRURL::kPrivacySetting,    QVRURL::kStoreSetting,        QVRURL::kOtherStoreSetting,
    QVRURL::kPackageIdSetting,
};

// A switch is true or false; every other setting is a text.
enum class Kind { Switch, Text };

std::optional<Kind> kindOf(std::string_view key) {
    if (key == "debug.skipTitle" || std::ranges::count(DebugInspector::settingKeys(), key) > 0)
        return Kind::Switch;
    if (std::ranges::count(kTextSettings, key) > 0) return Kind::Text;
    return std::nullopt;
}

Kind settingKind(std::string_view key, std::string_view source) {
    const auto kind = kindOf(key);
    if (!kind) throw std::runtime_error(fmt::format("{}: there is no setting called {}", source, key));
    return *kind;
}

// Names the kind wanted, and never quotes the value back: it may be a secret.
[[noreturn]] void refuseKind(std::string_view key, Kind kind, std::string_view source) {
    throw std::runtime_error(fmt::format("{}: {} must be {}", source, key,
                                         kind == Kind::Switch ? "true or false" : "a text in quotes"));
}

// On the command line every value is a text, so only a switch's can be of the wrong kind.
void applyOverride(std::string_view key, std::string_view value) {
    constexpr std::string_view kSource = "--set";
    if (settingKind(key, kSource) == Kind::Switch && value != "true" && value != "false")
        refuseKind(key, Kind::Switch, kSource);
    engine::settings::set(key, value);
}

// In the file a switch is written bare and a text in quotes: `"true"` is no switch, and `true` no password.
void applyTable(const toml::table& table, const std::string& prefix, const std::string& file) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        const std::string source = fmt::format("{}:{}", file, node.source().begin.line);
        const auto* section = node.as_table();
        if (section && !kindOf(key)) {
            applyTable(*section, key + ".", file);
            continue;
        }
        const Kind kind = settingKind(key, source);
        if (const auto* flag = node.as_boolean(); flag && kind == Kind::Switch) {
            engine::settings::set(key, flag->get() ? "true" : "false");
        } else if (const auto* text = node.as_string(); text && kind == Kind::Text) {
            engine::settings::set(key, text->get());
        } else {
            refuseKind(key, kind, source);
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
        applyOverride(entry.substr(0, equals), entry.substr(equals + 1));
    }
}

} // namespace app
