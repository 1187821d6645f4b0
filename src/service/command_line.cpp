#include "service/command_line.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "service/records.h"
#include "service/server.h"
#include "service/wire.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>
#include <type_traits>

namespace service {
namespace {

constexpr std::size_t kServerThreads = 32;
constexpr std::int64_t kReportsAPage = 200;

struct Arguments {
    std::string database = "swordward.db";
    std::string listen = "127.0.0.1:8420";
    std::string settings;

    std::string key;
    std::string value;
    std::string player;
    std::int64_t report = 0;
    std::string archive;
};

AccessValues readAccessValues(const std::string& file) {
    if (file.empty())
        throw std::runtime_error("serving needs --settings; `new-settings` prints a file for it");
    const toml::table table = toml::parse_file(file);
    const auto read = [&](std::string_view key) {
        std::string value = table.at_path(key).value_or(std::string());
        if (value.empty()) throw std::runtime_error(fmt::format("{} does not set {}", file, key));
        return value;
    };
    return {read(wire::kTitleIdSetting), read(wire::kNumericIdKeySetting), read(wire::kReportKeySetting)};
}

void printNewSettings() {
    const AccessValues access = AccessValues::generate();
    fmt::print("{} = \"{}\"\n{} = \"{}\"\n{} = \"{}\"\n", wire::kTitleIdSetting, access.titleId,
               wire::kNumericIdKeySetting, access.numericIdKey, wire::kReportKeySetting, access.reportKey);
}

// HOST:PORT, [HOST]:PORT, or a bare port on loopback.
void parseAddress(const std::string& text, Server::Options& options) {
    const auto colon = text.rfind(':');
    const auto port = engine::parseNumber<int>(text.substr(colon + 1));
    if (!port || *port < 0 || *port > UINT16_MAX)
        throw std::runtime_error("--listen takes HOST:PORT or PORT");
    options.port = *port;
    if (colon == std::string::npos || colon == 0) return;
    options.host = text.substr(0, colon);
    std::erase_if(options.host, [](char letter) { return letter == '[' || letter == ']'; });
}

void serveUntilSignalled(const Arguments& arguments) {
    Server::Options options{arguments.database, readAccessValues(arguments.settings)};
    options.threads = kServerThreads;
    parseAddress(arguments.listen, options);

    // Blocked before the server's threads exist, so that they are delivered here.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Its log is its standard error, which tells also when a failure has passed.
    engine::log::setVerbose(true);
    const Server server(options);
    std::cout << "Listening on " << server.address() << '\n' << std::flush;
    int received = 0;
    sigwait(&endings, &received);
}

// Anyone can send a report, so nothing in one may steer the operator's terminal.
std::string printable(std::string_view text) {
    std::string shown;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t letter = engine::nextCodePoint(text, offset);
        const bool isControl = (letter < U' ' && letter != U'\n') || (letter >= 0x7F && letter < 0xA0);
        engine::appendCodePoint(shown, isControl ? U' ' : letter);
    }
    return shown;
}

void printHeading(const records::Report& report) {
    const std::string line = fmt::format("{}  {:%F %T}  {}  {}", report.number, fmt::gmtime(report.time),
                                         report.player, report.subject);
    fmt::print("{}\n", engine::replaceAll(printable(line), "\n", " "));
}

// Private, as the database is: the saves in it hold the player's custom id. Written beside the file and then
// renamed over it, so that a link there is replaced rather than followed to overwrite what it points at, and
// a failure leaves whatever was there.
void saveArchive(const std::string& archive, const std::string& file) {
    std::string temporary = file + ".XXXXXX";
    const int written = ::mkostemp(temporary.data(), O_CLOEXEC);
    bool isWritten = written >= 0 && ::fchmod(written, S_IRUSR | S_IWUSR) == 0;
    for (std::size_t offset = 0; isWritten && offset < archive.size();) {
        const ssize_t count = ::write(written, archive.data() + offset, archive.size() - offset);
        isWritten = count > 0 || (count < 0 && errno == EINTR);
        offset += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    isWritten = isWritten && ::fsync(written) == 0;
    if (written >= 0 && ::close(written) != 0) isWritten = false;
    isWritten = isWritten && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (isWritten) return;
    const std::string reason = std::generic_category().message(errno);
    if (written >= 0) ::unlink(temporary.c_str());
    throw std::runtime_error(fmt::format("cannot write {}: {}", file, reason));
}

// The archive first: a reader of the output that stops early, such as `head`, ends this when it prints.
void showReport(const records::Report& report, const Arguments& arguments) {
    if (!arguments.archive.empty()) saveArchive(report.archive, arguments.archive);
    printHeading(report);
    fmt::print("{}\nArchive: {} bytes\n", printable(report.message), report.archive.size());
}

void requireDatabase(const std::string& file) {
    if (!std::ifstream(file)) throw std::runtime_error("cannot open " + file);
}

// Gathers in one transaction, and shows what it gathered once that has ended: a slow reader of the output, a
// pager or a full pipe, then holds up none of the players' calls.
template <class Gather, class Show>
CLI::App& addCommand(CLI::App& parser, const Arguments& arguments, const char* name, const char* help,
                     Database::Access access, Gather gather, Show show) {
    return *parser.add_subcommand(name, help)->fallthrough()->callback([&arguments, access, gather, show] {
        requireDatabase(arguments.database);
        Database db(arguments.database);
        std::invoke_result_t<Gather, Database&> gathered;
        db.transaction(access, [&] { gathered = gather(db); });
        show(gathered);
    });
}

void addOperatorCommands(CLI::App& parser, Arguments& arguments) {
    const auto change = [&](const char* name, const char* help, auto work) -> CLI::App& {
        const auto changed = [work](Database& db) {
            work(db);
            return true;
        };
        return addCommand(parser, arguments, name, help, Database::Access::Write, changed, [](bool) {});
    };
    const auto show = [&](const char* name, const char* help, auto gather, auto shown) -> CLI::App& {
        return addCommand(parser, arguments, name, help, Database::Access::Read, gather, shown);
    };
    const auto takesPlayer = [&](CLI::App& command) -> CLI::App& {
        command.add_option("PLAYER", arguments.player, "The player id")->required();
        return command;
    };

    CLI::App& titleData =
        change("title-data", "Sets one key; with no value it goes back to its default",
               [&](Database& db) { records::setTitleData(db, arguments.key, arguments.value); });
    titleData.add_option("KEY", arguments.key)->required();
    titleData.add_option("JSON", arguments.value);

    takesPlayer(change("ban", "Sets \"Kinsi\"",
                       [&](Database& db) { records::setBanned(db, arguments.player, true); }));
    takesPlayer(
        change("unban", "Clears it", [&](Database& db) { records::setBanned(db, arguments.player, false); }));
    // A custom id is a password, and a command line can be read by everyone on the machine.
    takesPlayer(change("change-id", "Sets \"ChangeID\" to the custom id on standard input",
                       [&](Database& db) { records::orderSwitch(db, arguments.player, arguments.value); }))
        .parse_complete_callback([&] { std::cin >> arguments.value; });

    // There may be any number, so they are read a page at a time, each page being printed between reads.
    parser.add_subcommand("reports", "Lists the problem reports")->fallthrough()->callback([&arguments] {
        requireDatabase(arguments.database);
        Database db(arguments.database);
        std::vector<records::Report> page;
        do {
            const std::int64_t after = page.empty() ? 0 : page.back().number;
            db.transaction(Database::Access::Read,
                           [&] { page = records::listReports(db, after, kReportsAPage); });
            std::ranges::for_each(page, printHeading);
        } while (std::ssize(page) == kReportsAPage);
    });
    CLI::App& report = show(
        "report", "Shows one of them", [&](Database& db) { return records::report(db, arguments.report); },
        [&](const records::Report& gathered) { showReport(gathered, arguments); });
    report.add_option("NUMBER", arguments.report)->required();
    report.add_option("--archive", arguments.archive, "Where to save its archive")->type_name("FILE");
}

} // namespace

int runCommandLine(int argc, const char* const* argv) {
    Arguments arguments;
    CLI::App parser("Swordward's backup and ranking service. With no command it serves.", "swordward-server");
    parser.add_option("--db", arguments.database, "The database")->type_name("FILE")->capture_default_str();
    parser.add_option("--listen", arguments.listen, "Where to serve")
        ->type_name("ADDRESS")
        ->capture_default_str();
    parser.add_option("--settings", arguments.settings, "The title id and the access values")
        ->type_name("FILE");
    parser.add_subcommand("new-settings", "Prints a new settings file")->callback(printNewSettings);
    addOperatorCommands(parser, arguments);
    parser.require_subcommand(0, 1);

    try {
        parser.parse(argc, argv);
        if (parser.get_subcommands().empty()) serveUntilSignalled(arguments);
        return 0;
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const std::exception& error) {
        fmt::print(stderr, "swordward-server: {}\n", error.what());
        return 1;
    }
}

} // namespace service
