/*
 * Makes a stage's levels by trial: weave a random board, drop it if it is dull or not proven to
 * have a single solution, and rate the rest. Attempts run in parallel batches, but each draws its
 * random numbers from its own index and is accepted in a single loop. That keeps the result
 * independent of the threads, as long as MapInParallel returns results by index.
 */
#include "levels/generator.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "levels/difficulty.h"
#include "levels/parallel.h"
#include "levels/prover.h"
#include "levels/weaver.h"

namespace levels {
namespace {

// A board that takes more is dropped, which also keeps the proof of the whole set short.
constexpr int kMaxEffort = 20'000;
constexpr int kAttemptsPerThread = 8;
// Checked before each batch: a recipe for 10 levels gives up once 5000 attempts have been made.
constexpr int kMaxAttemptsPerLevel = 500;

struct Candidate {
    Puzzle puzzle;
    Difficulty difficulty;
};

// Three-cell paths solve themselves: past the teaching boards, many of them are dull.
bool IsDull(const Puzzle& puzzle) {
    const auto tiny =
        std::ranges::count_if(puzzle.paths, [](const Path& path) { return path.cells.size() == 3; });
    // With 10 paths two tiny ones are allowed; with 3 paths, one.
    return !puzzle.grid.IsForTeaching() && tiny > std::max<std::ptrdiff_t>(1, std::ssize(puzzle.paths) / 4);
}

std::optional<Candidate> Attempt(const Recipe& recipe, int seed, int attempt) {
    std::seed_seq seeds{seed, recipe.grid.columns, recipe.grid.rows, attempt};
    std::mt19937 random(seeds);
    // Cycles through the range: from 5 to 7 colours, attempts 0 to 3 use 5, 6, 7 and 5.
    const int colours = recipe.min_colours + attempt % (recipe.max_colours - recipe.min_colours + 1);
    const std::optional<Puzzle> woven = Weave(recipe.grid, colours, random);
    if (!woven || IsDull(*woven)) {
        return std::nullopt;
    }
    // The effort depends on the order of the paths, so the board is proven as it will be read back.
    Puzzle puzzle = FromRows(ToRows(*woven));
    const Proof proof = Prove(puzzle, kMaxEffort);
    if (proof.verdict != Verdict::kUnique) {
        return std::nullopt;
    }
    return Candidate{puzzle, Measure(puzzle, proof.effort)};
}

}  // namespace

std::vector<Level> Generate(const Stage& stage, std::set<std::string> taken, int threads,
                            const std::function<void(int made)>& report) {
    // Kept sorted by difficulty across all recipes; equally hard boards may stand side by side.
    std::multimap<Difficulty, Puzzle> made;
    const int batch = threads * kAttemptsPerThread;
    for (const Recipe& recipe : stage.recipes) {
        const auto wanted = std::ssize(made) + recipe.count;
        for (int first = 0; std::ssize(made) < wanted; first += batch) {
            if (first >= recipe.count * kMaxAttemptsPerLevel) {
                throw Error(fmt::format("{}: found too few boards of {} x {}; try other numbers of colours",
                                        stage.file.string(), recipe.grid.columns, recipe.grid.rows));
            }
            const auto attempt = [&](int index) { return Attempt(recipe, stage.seed, first + index); };
            for (const auto& found : MapInParallel(batch, threads, attempt)) {
                // The count is tested before the insertion, so surplus boards of a batch are not
                // marked as taken. Otherwise the batch size, and with it the number of threads,
                // could change what later recipes may use.
                if (found && std::ssize(made) < wanted && taken.insert(Fingerprint(found->puzzle)).second) {
                    made.emplace(found->difficulty, found->puzzle);
                }
            }
            report(static_cast<int>(made.size()));
        }
    }
    std::vector<Level> levels;
    for (const auto& [difficulty, puzzle] : made) {
        levels.push_back({puzzle});
    }
    return levels;
}

}  // namespace levels
