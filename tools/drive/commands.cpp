/*
 * Plays a script of text commands against the game and answers each with a line of JSON.
 * runScript() cuts a line down to its command, Arguments hands out the parts in order, and
 * Interpreter answers from the game's state or passes the work to the session, monkey, bot or
 * trial. A Failure becomes the reply to its line, and the script goes on. One session serves the
 * whole script, so a command starts from whatever the earlier ones left behind.
 */
#include "drive/commands.h"

#include "drive/bot/bot.h"
#include "drive/bot/trial.h"
#include "drive/fighter.h"
#include "drive/game_state.h"
#include "drive/monkey.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/memory.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>

using Json = nlohmann::ordered_json;

namespace drive {
namespace {

std::string_view trimmed(std::string_view text) {
    // The result is a view into the caller's text, which must outlive it. Stripping the carriage
    // return lets scripts with Windows line ends work.
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? ""
                                           : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// What is left of a command's line.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(trimmed(line)) {}

    std::string_view word() {
        // Without a blank the search gives npos, so the whole rest is the word; when nothing is
        // left, the word is empty.
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = trimmed(rest_.substr(first.size()));
        return first;
    }
    double number() {
        const auto parsed = engine::parseNumber<double>(word());
        if (!parsed) throw Failure("expected a number");
        return *parsed;
    }
    engine::Vec2 place() {
        const double x = number();
        return {x, number()};
    }
    // All of it, spaces included.
    std::string_view text() const {
        if (rest_.empty()) throw Failure("expected a name or a text");
        return rest_;
    }
    // Takes a number off the end, if there is one after the name.
    double lastNumberOr(double fallback) {
        // From "town 5" it takes the 5 and leaves "town". A lone "5" has no blank before it, so it
        // stays as the name and the fallback is used, as it is for "main menu".
        const auto space = rest_.find_last_of(" \t");
        if (space == std::string_view::npos) return fallback;
        const auto parsed = engine::parseNumber<double>(rest_.substr(space + 1));
        if (parsed) rest_ = trimmed(rest_.substr(0, space));
        return parsed.value_or(fallback);
    }

private:
    std::string_view rest_;
};

// Left, top, width and height.
Json toJson(const engine::Rect& rect) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {rounded(rect.min.x), rounded(rect.min.y), rounded(rect.width()), rounded(rect.height())};
}

Json look() {
    const View view = View::take();
    // The arrays are put in at the start so that their keys are there even when nothing is seen.
    Json reply{{"screen", view.screenName()},
               {"windows", Json::array()},
               {"labels", Json::array()},
               {"buttons", Json::array()}};
    for (const engine::Node* window : view.windows)
        reply["windows"].push_back(window->name());
    for (const SeenLabel& label : view.labels)
        reply["labels"].push_back(
            {{"text", label.text}, {"rect", toJson(label.rect)}, {"overflows", label.overflows}});
    for (const SeenButton& button : view.buttons)
        reply["buttons"].push_back(
            {{"name", button.name}, {"text", button.text}, {"rect", toJson(button.rect)}});
    return reply;
}

Json state() {
    const GameState now = GameState::read();
    return {
        {"coins", now.coins},
        {"crystals", now.crystals},
        {"hp", now.hp},
        {"best_level", now.bestLevel},
        {"game_overs", now.gameOvers},
        {"battles_won", now.battlesWon},
        {"battles_lost", now.battlesLost},
        {"enemies", now.enemies},
        {"missing", engine::log::missing()},
    };
}

// The bytes that the program holds from the heap. Unlike the resident size, this does not move with the
// allocator's spare pages, so a small steady growth shows in it.
Json memory() {
    return {{"heap_bytes", engine::heapMemory().used}};
}

Json toJson(const BattleReport& battle) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {
        {"run", battle.run},
        {"level", battle.level},
        {"enemy_group", battle.enemyGroup},
        {"won", battle.won},
        {"seconds", rounded(battle.seconds)},
        {"hp_before", rounded(battle.hpBefore)},
        {"hp_after", rounded(battle.hpAfter)},
        {"sword_damage", std::round(battle.swordDamage)},
        {"skill_damage", std::round(battle.skillDamage)},
    };
}

Json stateAfter(const Bot& bot) {
    Json reply = state();
    reply["battles"] = Json::array();
    for (const BattleReport& battle : bot.battles)
        reply["battles"].push_back(toJson(battle));
    reply["surprises"] = bot.surprises;
    return reply;
}

class Interpreter {
public:
    explicit Interpreter(const app::Options& options)
        : session_(options), monkey_(session_, options.seed), bot_(session_, options.seed) {}

    // Gives what the reply adds.
    Json run(Arguments arguments) {
        const std::string_view command = arguments.word();
        if (command == "look") return look();
        if (command == "state") return state();
        if (command == "memory") return memory();
        // The three queries above are answered even after the game has quit; all other commands
        // are refused from here on.
        if (session_.hasQuit()) throw Failure("the game has quit");
        if (command == "monkey") {
            monkey_.act(engine::toInt(arguments.number()));
            return state();
        }
        if (command == "play") {
            bot_.play(engine::toInt(arguments.number()));
            return stateAfter(bot_);
        }
        if (command == "trial") {
            // Read in a statement of its own, because C++ does not fix the order in which a call's
            // arguments are evaluated, and the two numbers could change places.
            const int item = engine::toInt(arguments.number());
            const TrialResult result = trial(session_, item, arguments.number());
            return {{"sword_damage", result.swordDamage}, {"skill_damage", result.skillDamage}};
        }
        // These commands have nothing to tell, so the empty object leaves the reply with just its
        // ok and its error count.
        act(command, arguments);
        return Json::object();
    }

private:
    void act(std::string_view command, Arguments& arguments) {
        if (command == "wait") return session_.wait(arguments.number());
        if (command == "tap") return session_.tap(arguments.place());
        if (command == "blind") return session_.skipCaptures();
        if (command == "back") return session_.back();
        if (command == "type") return session_.type(arguments.text());
        if (command == "click") return session_.click(arguments.text());
        if (command == "fight") return fightUntil(session_, arguments.word());
        if (command == "watch") return watchUntil(session_, arguments.word());
        if (command == "shelter") return shelterSword();
        if (command == "stutter") return session_.stutter(arguments.number());
        if (command == "shot") return session_.shot(std::string(arguments.text()));
        if (command == "until") {
            // The number must come off first, since text() gives everything that is left.
            const double seconds = arguments.lastNumberOr(Session::kUsualPatience);
            return session_.until(arguments.text(), seconds);
        }
        if (command == "drag") {
            // Both places and then the seconds are taken from the same line, so these statements
            // must keep the order in which the script writes them.
            const engine::Vec2 from = arguments.place();
            const engine::Vec2 to = arguments.place();
            return session_.drag(from, to, arguments.number());
        }
        throw Failure("there is no command called " + std::string(command));
    }

    // Must stay above the monkey and the bot. Members are built in the order of declaration and
    // destroyed in reverse, so the session is there before they receive it and goes after them.
    Session session_;
    Monkey monkey_;
    Bot bot_;
};

} // namespace

bool runScript(const app::Options& options, std::istream& script, std::ostream& replies) {
    bool allOk = true;
    {
        // The block ends the interpreter's life, and the session's with it, before the log is read
        // for the result.
        Interpreter interpreter(options);
        for (std::string line; std::getline(script, line);) {
            // A hash starts a comment anywhere in a line, so "wait 2 # rest" becomes "wait 2", and
            // a text to type cannot contain one. Lines left empty get no reply.
            const std::string_view command = trimmed(std::string_view(line).substr(0, line.find('#')));
            if (command.empty()) continue;
            Json reply{{"ok", true}};
            try {
                reply.update(interpreter.run(Arguments(command)));
            } catch (const Failure& failure) {
                // The reply is replaced as a whole, so ok is false and nothing of a success
                // remains. The assignment inside it also marks the entire script as failed, which
                // later successes do not undo.
                reply = {{"ok", allOk = false}, {"error", std::string(command) + ": " + failure.what()}};
            }
            reply["errors"] = engine::log::errorCount();
            // Text that is not valid UTF-8 gets replacement characters, where the default handler
            // would throw. The flush lets a reader that waits for each answer have it before the
            // next command is read.
            replies << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        }
    }
    // The game has ended by now, so an error in its last save counts too.
    return allOk && engine::log::errorCount() == 0;
}

} // namespace drive
