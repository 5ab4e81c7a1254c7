/*
 * Proves that each shipped level has exactly one solution, and checks that generated levels depend
 * on the seed but not on the number of threads.
 */
#include <gtest/gtest.h>

#include "levels/generator.h"
#include "levels/parallel.h"
#include "levels/prover.h"
#include "support/paths.h"

namespace levels {
namespace {

std::vector<Stage> ShippedStages() {
    return ReadStages(test::SourceDir() / "assets/Levels");
}

TEST(ShippedLevels, AreSoundAndHaveExactlyOneSolution) {
    const std::vector<Stage> stages = ShippedStages();
    CheckSet(stages);
    for (const Stage& stage : stages) {
        const int count = static_cast<int>(stage.levels.size());
        // Only the proofs run in parallel; the expectations follow in a plain loop. A proof that
        // runs out of its effort of 2'000'000 is undecided, which fails as well.
        const auto verdicts = MapInParallel(
            count, 4, [&](int level) { return Prove(stage.levels[level].puzzle, 2'000'000).verdict; });
        for (int level = 0; level < count; ++level) {
            EXPECT_EQ(verdicts[level], Verdict::kUnique) << stage.Where(stage.levels[level]);
        }
    }
}

TEST(Generator, MakesTheSameLevelsOnAnyNumberOfThreads) {
    const auto make = [](int seed, int threads) {
        std::vector<std::vector<std::string>> boards;
        for (const Level& level :
             Generate({.seed = seed, .recipes = {{30, {7, 6}, 5, 6}}}, {}, threads, [](int) {})) {
            boards.push_back(ToRows(level.puzzle));
        }
        return boards;
    };
    // Checked first, since two empty results would also compare equal below. The comparison covers
    // the order of the boards as well as their cells.
    EXPECT_EQ(make(1, 1).size(), 30U);
    EXPECT_EQ(make(1, 1), make(1, 3));
    EXPECT_NE(make(1, 1), make(2, 1));
}

}  // namespace
}  // namespace levels
