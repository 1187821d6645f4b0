// The log, and the record of everything that went wrong. Safe to call from any thread.
// Errors are counted even while the log is switched off, which is how tests and the driver notice them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

// Where lines go. Calls are serialised.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void write(Level level, std::string_view line) = 0;
};

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// The default sink, which nullptr brings back, writes warnings and errors to standard error.
// Returns the sink that it replaces.
Sink* setSink(Sink* sink);
// Has the default sink write ordinary lines too.
void setVerbose(bool verbose);
void setEnabled(bool enabled);
bool enabled();

// Error lines so far, escaped exceptions among them.
int errorCount();
int escapedExceptionCount();

// Records that a text, glyph or asset was asked for and not found. True the first time for each.
bool noteMissing(std::string_view kind, std::string_view name);
// As "kind:name", in the order noticed.
std::vector<std::string> missing();

// Starts the record afresh, with no errors and nothing missing, for what runs next in the same process.
// Escaped exceptions stay counted.
void resetRecord();

// Logs the exception being handled. Call it only inside a catch block.
void escapedException();

// Runs a callback of the game so that an exception from it is logged and the frame goes on.
template <class F>
void guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        escapedException();
    }
}

} // namespace engine::log
