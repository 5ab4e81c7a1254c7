/*
 * Compares the prover's verdicts with a brute-force count of solutions on small woven boards, and
 * checks its answer when the effort runs out. Both tests seed their generator with 1, so the
 * random sequence is the same in each run.
 */
#include "levels/prover.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "levels/weaver.h"

namespace levels {
namespace {

// Counts solutions the slow way, by drawing every path there is.
class Exhaustive {
public:
    explicit Exhaustive(const Puzzle& puzzle) : puzzle_(puzzle), used_(puzzle.grid.CellCount()) {
        for (const Path& path : puzzle.paths) {
            // Both ends are taken from the start, so that no other path can run through them.
            used_[path.cells.front()] = used_[path.cells.back()] = true;
        }
    }

    int CountFrom(std::size_t path) {
        // Once all paths are drawn, they count as one solution only if no cell is left over.
        return path == puzzle_.paths.size() ? std::ranges::count(used_, false) == 0
                                            : Extend(path, puzzle_.paths[path].cells.front());
    }

private:
    int Extend(std::size_t path, int cell) {
        int count = 0;
        for (const int next : puzzle_.grid.Neighbours(cell)) {
            // Tested before used_, because the path's own end is marked as used too.
            if (next == puzzle_.paths[path].cells.back()) {
                count += CountFrom(path + 1);
            } else if (!used_[next]) {
                used_[next] = true;
                count += Extend(path, next);
                // Freed again, so that the next neighbour is tried on the same board as this one.
                used_[next] = false;
            }
        }
        return count;
    }

    const Puzzle& puzzle_;
    std::vector<bool> used_;
};

TEST(Prover, AgreesWithExhaustiveSearch) {
    std::mt19937 random(1);
    int unique = 0;
    int ambiguous = 0;
    for (int board = 0; board < 400; ++board) {
        if (const auto puzzle = Weave({6, 5}, 3 + board % 3, random)) {
            const bool is_unique = Exhaustive(*puzzle).CountFrom(0) == 1;
            ++(is_unique ? unique : ambiguous);
            EXPECT_EQ(Prove(*puzzle, 100'000).verdict, is_unique ? Verdict::kUnique : Verdict::kAmbiguous)
                << testing::PrintToString(ToRows(*puzzle));
        }
    }
    // Without these two checks the test could pass after meeting only one kind of board, or none.
    EXPECT_GT(unique, 0);
    EXPECT_GT(ambiguous, 0);
}

TEST(Prover, RunningOutOfEffortIsNoProof) {
    std::mt19937 random(1);
    std::optional<Puzzle> puzzle;
    while (!puzzle) {
        puzzle = Weave({12, 12}, 12, random);
    }
    EXPECT_EQ(Prove(*puzzle, 1).verdict, Verdict::kUndecided);
}

}  // namespace
}  // namespace levels
