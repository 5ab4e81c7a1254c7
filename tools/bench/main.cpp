// pipeloom-bench [TRIAL...] launches those trials, or all, and prints the table. scripts/bench gives it a
// display. `pipeloom-bench --trial TRIAL [OPTION...]` is one launch, with the game's options, for a profiler.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/measure.h"
#include "bench/trials.h"
#include "platform/base/error.h"

namespace bench {
namespace {

// One row of the table of trials. Without names on the command line, they run in the order of that
// table.
struct Trial {
    std::string_view name;
    // Each figure is the median of that many launches.
    int launches;
    // Null for the one that is a program of its own.
    Figures (*run)(const app::Options&);
};

constexpr Trial kTrials[] = {{"drag", 3, Dragging},   {"screens", 3, Screens},   {"empty", 3, nullptr},
                             {"desktop", 3, Desktop}, {"memory", 1, ManyLevels}, {"teardown", 3, Teardown},
                             {"encode", 1, Encoding}};

// Returns a reference into kTrials, which lives as long as the program. An unknown name throws,
// and main turns that into a message and a failing exit.
const Trial& Find(std::string_view name) {
    const auto* trial = std::ranges::find(kTrials, name, &Trial::name);
    if (trial == std::end(kTrials)) {
        throw engine::Error(fmt::format("there is no trial \"{}\"; docs/testing.md lists them", name));
    }
    return *trial;
}

// The working folder is this program's.
std::string CommandOf(const Trial& trial, const std::string& data_dir) {
    // With exec the program takes the place of the shell that popen starts, so no shell waits
    // beside it.
    return trial.run ? fmt::format("exec ./pipeloom-bench --trial {} --data-dir {}", trial.name, data_dir)
                     : "exec ./pipeloom-empty-window";
}

Figures Launch(const Trial& trial) {
    const std::string data_dir = fmt::format("bench-saves/{}", trial.name);
    // Each launch starts without the saves of the one before, so repeated launches of a trial
    // measure the same work.
    std::filesystem::remove_all(data_dir);
    // Read before the child exists, so that the moments it reports include the start of its
    // process.
    const double start = WallTime();
    std::FILE* output = popen(CommandOf(trial, data_dir).c_str(), "r");
    // With false as its last argument, parse gives a discarded value on bad text and does not
    // throw. That value is no object, so the check below catches it.
    const auto answer = output ? nlohmann::json::parse(output, nullptr, false) : nlohmann::json();
    // pclose comes before the look at the answer, so a child that was started is waited for even
    // when its output is useless.
    if (!output || pclose(output) != 0 || !answer.is_object()) {
        throw engine::Error(fmt::format("the trial \"{}\" failed", trial.name));
    }
    auto figures = answer.get<Figures>();
    for (auto& [name, value] : figures) {
        // A child's "@" figure is a raw reading of WallTime. If the launch began at 5000 and the
        // figure is 5180, 180 ms remain. Other figures are durations or amounts already and lose
        // nothing.
        value -= name.starts_with('@') ? start : 0;
    }
    return figures;
}

Figures Medians(const Trial& trial) {
    std::map<std::string, std::vector<double>> samples;
    for (int i = 0; i < trial.launches; ++i) {
        for (const auto& [name, value] : Launch(trial)) {
            samples[name].push_back(value);
        }
    }
    Figures medians;
    for (const auto& [name, values] : samples) {
        // Of three launches this is the second smallest value, not an average; with one launch it
        // is that launch's value.
        medians[name] = Percentile(values, 50);
    }
    return medians;
}

void Report(std::span<char*> names) {
    // With names given, both ends of the range are the beginning, so the list starts empty and the
    // next line fills it.
    std::vector<Trial> trials(std::begin(kTrials), names.empty() ? std::end(kTrials) : std::begin(kTrials));
    // Looks up all names before the first launch, so a misspelt one ends the run before time is
    // spent on measuring.
    std::ranges::transform(names, std::back_inserter(trials), Find);
    // CommandOf's "./" paths and the bench-saves folder are relative, so this must come before any
    // launch.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    Figures figures;
    for (const Trial& trial : trials) {
        fmt::print(stderr, "measuring: {}\n", trial.name);
        // merge keeps what is already there: if two trials report the same name, the first one's
        // value stands.
        figures.merge(Medians(trial));
    }
    PrintTable(figures);
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("The machine's load was {:.1f}.\n", load);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        if (argc > 2 && std::string_view(argv[1]) == "--trial" && bench::Find(argv[2]).run) {
            // Skips two arguments, so that the trial's name stands where a program's name would
            // and the options follow it.
            const app::Options options = app::ParseOptions(argc - 2, argv + 2, "One trial of the benchmark.");
            // Launch parses this process's standard output as one JSON value, so nothing else may
            // be printed there.
            std::puts(nlohmann::json(bench::Find(argv[2]).run(options)).dump().c_str());
        } else {
            bench::Report({argv + 1, argv + argc});
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipeloom-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
