// The benchmarks; docs/performance.md explains them. One game runs per process, so each benchmark of the real
// game starts this program again as `swordward-bench --scenario NAME` and reports the figures that it prints.

#include "bench/game/scenarios.h"
#include "engine/core/log.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using bench::Figures;

// The name serves twice: as the benchmark's name and as the argument after `--scenario`. Lambdas
// that capture nothing convert to the plain function pointer in `run`.
struct Scenario {
    const char* name;
    Figures (*run)();
};

// `runInItsOwnProcess` puts these names unquoted into a shell command, so they must hold no spaces
// or characters special to the shell.
constexpr Scenario kScenarios[] = {
    {"worstBattle/25", [] { return bench::worstBattle(25); }},
    {"worstBattle/50", [] { return bench::worstBattle(50); }},
    {"worstBattle/100", [] { return bench::worstBattle(100); }},
    {"worstBattle/250", [] { return bench::worstBattle(250); }},
    {"worstBattle/magic", [] { return bench::worstBattle(250, "magic"); }},
    {"worstBattle/counts", [] { return bench::worstBattleCounts("blades"); }},
    // Kills that set off more shards.
    {"worstBattle/countsMagic", [] { return bench::worstBattleCounts("magic"); }},
    {"worstBattle/drawn", bench::worstBattleDrawn},
    {"usualBattle", bench::usualBattle},
    {"map", bench::map},
    {"startUp", bench::startUp},
    {"roundTrip", bench::roundTrip},
};

// Its result becomes the child's exit status, which is how the parent learns of a failure. The try
// block covers the whole function, so an exception from a scenario ends as status 1 too.
int runHere(std::string_view name) try {
    const auto* scenario = std::ranges::find(kScenarios, name, &Scenario::name);
    if (scenario == std::end(kScenarios)) throw std::runtime_error("there is no such scenario");
    // Each line is a name and a number, which the parent reads back with `fscanf`; a figure's name
    // therefore cannot contain a space.
    for (const auto& [figure, value] : scenario->run())
        fmt::print("{} {:.6g}\n", figure, value);
    // Logged errors fail the run even when every figure was printed.
    return engine::log::errorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    // Goes to stderr, because the parent parses stdout.
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
}

void runInItsOwnProcess(benchmark::State& state, const char* name) {
    for ([[maybe_unused]] const auto once : state) {
        // The path carries this process's own id. `/proc/self/exe` would be resolved inside the
        // shell that `popen` starts, and name the shell.
        FILE* output = popen(fmt::format("/proc/{}/exe --scenario {}", getpid(), name).c_str(), "r");
        if (!output) return state.SkipWithError("it cannot be started");
        // 63 characters and the terminating null, to match the `%63s` below.
        std::array<char, 64> figure{};
        for (double value = 0; std::fscanf(output, "%63s %lf", figure.data(), &value) == 2;)
            state.counters[figure.data()] = value;
        // Waits for the child to end and gives its status, so a scenario that fails after printing
        // some figures is still an error.
        if (pclose(output) != 0) return state.SkipWithError("it failed");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Comes before any benchmark is registered, so a child runs its one scenario and never starts
    // children of its own.
    if (argc == 3 && std::string_view(argv[1]) == "--scenario") return runHere(argv[2]);

    for (const Scenario& scenario : kScenarios)
        benchmark::RegisterBenchmark(scenario.name, runInItsOwnProcess, scenario.name)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    // Takes the flags it knows out of `argv`; whatever remains is reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
