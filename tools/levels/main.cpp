/*
 * Command line for three jobs on stage files, one per run: packing them for the game, proving
 * their levels and generating new ones. Run parses the arguments and hands them to the helper for
 * the chosen job. Proving only reads the files and answers through the exit code, while generating
 * writes a stage back to the file it came from. Errors travel as exceptions up to main, which
 * prints them and returns a failing exit code.
 */
#include <algorithm>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "levels/generator.h"
#include "levels/packer.h"
#include "levels/parallel.h"
#include "levels/prover.h"

namespace levels {
namespace {

// Far more than the generator allows itself, for the sake of levels made by hand.
constexpr int kMaxProofEffort = 2'000'000;

// Expects a proof whose verdict is not kUnique. Without a second solution it can then only be
// kUndecided: the effort ran out before an answer.
void ReportFault(const std::string& where, const Proof& proof) {
    if (!proof.second) {
        fmt::print(stderr, "{}: too open to be proven; give it more colours\n", where);
        return;
    }
    fmt::print(stderr, "{}: has a second solution\n", where);
    for (const std::string& row : ToRows(*proof.second)) {
        fmt::print(stderr, "    {}\n", row);
    }
}

bool ProveStages(const std::vector<std::string>& files, int threads) {
    bool all_unique = true;
    for (const std::string& file : files) {
        const Stage stage = ReadStage(file);
        const int count = static_cast<int>(stage.levels.size());
        const auto proofs = MapInParallel(
            count, threads, [&](int level) { return Prove(stage.levels[level].puzzle, kMaxProofEffort); });
        int unique = 0;
        for (int level = 0; level < count; ++level) {
            if (proofs[level].verdict == Verdict::kUnique) {
                ++unique;
            } else {
                ReportFault(stage.Where(stage.levels[level]), proofs[level]);
            }
        }
        fmt::print("{}: {} of {} levels have one solution\n", file, unique, count);
        // A failure does not end the loop, so one run reports on every file.
        all_unique = all_unique && unique == count;
    }
    return all_unique;
}

std::set<std::string> FingerprintsBeside(const std::filesystem::path& file) {
    std::set<std::string> fingerprints;
    // absolute() is for a bare name such as 07.txt, whose parent path would be empty. Every .txt
    // file of the folder gets read, so an error in a neighbour stops the generation too.
    for (const Stage& other : ReadStages(std::filesystem::absolute(file).parent_path())) {
        // The old levels of the stage itself are about to be replaced, so they do not count as
        // taken.
        if (other.file.filename() != file.filename()) {
            for (const Level& level : other.levels) {
                fingerprints.insert(Fingerprint(level.puzzle));
            }
        }
    }
    return fingerprints;
}

void GenerateStage(const std::string& file, int threads) {
    Stage stage = ReadStage(file);
    int wanted = 0;
    for (const Recipe& recipe : stage.recipes) {
        wanted += recipe.count;
    }
    if (wanted == 0) {
        fmt::print("{}: has no recipe, and is left as it is\n", file);
        return;
    }
    stage.levels = Generate(stage, FingerprintsBeside(file), threads, [&](int made) {
        fmt::print("\r{}: {} of {}", file, made, wanted);
        // The progress line ends without a newline, so it could linger in the buffer.
        std::fflush(stdout);
    });
    fmt::print("\n");
    // Reached only once Generate has returned: if it throws, the file keeps its old levels.
    WriteStage(stage);
}

int Run(int argc, char** argv) {
    std::string folder;
    std::string asset_dir;
    std::vector<std::string> files;
    int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));

    CLI::App app("Makes, proves and packs Pipeloom's levels.");
    app.require_subcommand(1);
    auto* pack = app.add_subcommand("pack", "Turn a folder of stage files into what the game reads");
    pack->add_option("folder", folder, "The stage files")->required()->check(CLI::ExistingDirectory);
    pack->add_option("assets", asset_dir, "The built assets")->required();
    auto* prove = app.add_subcommand("prove", "Show that every level has exactly one solution");
    auto* generate =
        app.add_subcommand("generate", "Replace the levels of stages by following their recipes");
    for (auto* command : {prove, generate}) {
        command->add_option("files", files, "Stage files")->required()->check(CLI::ExistingFile);
        command->add_option("-j,--threads", threads, "Default: one for each core")
            ->check(CLI::Range(1, 1024));
    }
    // The macro itself returns from Run on bad arguments and after --help.
    CLI11_PARSE(app, argc, argv);

    if (*prove) {
        return ProveStages(files, threads) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (*pack) {
        Pack(ReadStages(folder), asset_dir);
    }
    // Only prove and generate fill the list, so after pack this loop has nothing to do.
    for (const std::string& file : files) {
        GenerateStage(file, threads);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace levels

int main(int argc, char** argv) {
    try {
        return levels::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
