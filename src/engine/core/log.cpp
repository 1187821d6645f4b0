/*
 * Hands each line to the current sink or, without one, to standard error. A mutex guards the sink
 * pointer and the list of missing things, while the switches and counters are atomics read without
 * it. escapedException() reports through error(), so what it logs enters both counters.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

std::mutex guard;
Sink* currentSink = nullptr;
std::vector<std::string> missingThings;
std::atomic<bool> isEnabled = true;
std::atomic<bool> isVerbose = false;
std::atomic<int> errors = 0;
std::atomic<int> escapedExceptions = 0;

void write(Level level, std::string_view line) {
    if (!isEnabled) return;
    // Held while the sink runs, which keeps calls to it one at a time. The mutex is not recursive,
    // so a sink must not log or call setSink() from its write().
    const std::scoped_lock lock(guard);
    if (currentSink) {
        currentSink->write(level, line);
    } else if (level != Level::Info) {
        fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
    } else if (isVerbose) {
        fmt::print(stderr, "{}\n", line);
    }
}

} // namespace

void info(std::string_view line) {
    write(Level::Info, line);
}

void warning(std::string_view line) {
    write(Level::Warning, line);
}

void error(std::string_view line) {
    // Counted here because write() returns early when the log is off.
    ++errors;
    write(Level::Error, line);
}

// The lock waits out any write in progress, so the replaced sink gets no further lines once this
// returns.
Sink* setSink(Sink* sink) {
    const std::scoped_lock lock(guard);
    return std::exchange(currentSink, sink);
}

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void setEnabled(bool enabled) {
    isEnabled = enabled;
}

bool enabled() {
    return isEnabled;
}

int errorCount() {
    return errors;
}

int escapedExceptionCount() {
    return escapedExceptions;
}

bool noteMissing(std::string_view kind, std::string_view name) {
    std::string entry = fmt::format("{}:{}", kind, name);
    const std::scoped_lock lock(guard);
    // Search and append share one lock, so two threads that note the same thing cannot both get
    // true.
    if (std::ranges::find(missingThings, entry) != missingThings.end()) return false;
    missingThings.push_back(std::move(entry));
    return true;
}

std::vector<std::string> missing() {
    const std::scoped_lock lock(guard);
    return missingThings;
}

void resetRecord() {
    const std::scoped_lock lock(guard);
    missingThings.clear();
    errors = 0;
}

void escapedException() {
    ++escapedExceptions;
    try {
        // Rethrows the current exception to learn its type. With none being handled, this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        error(fmt::format("Unhandled exception: {}", exception.what()));
    } catch (...) {
        error("Unhandled exception");
    }
}

} // namespace engine::log
