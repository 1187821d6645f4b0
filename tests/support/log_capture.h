// Collects the log for as long as it lives.
#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <vector>

class LogCapture : public engine::log::Sink {
public:
    LogCapture() : outer_(engine::log::setSink(this)) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() override { engine::log::setSink(outer_); }

    bool contains(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(text) != line.npos; });
    }

    // Says that the test provoked an exception from a callback on purpose.
    static void expectEscapedException() { ++exceptionsSeen; }

    static inline int exceptionsSeen = 0;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    void write(engine::log::Level level, std::string_view line) override {
        lines.emplace_back(line);
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    }

    engine::log::Sink* outer_;
};
