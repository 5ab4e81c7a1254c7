/*
 * Decides whether a puzzle has a solution other than the one it is stored with, by asking a SAT
 * solver for one. The constructor of Prover writes the rules as clauses and bans the stored
 * solution; Run then solves again and again. An answer that contains closed loops is no real
 * solution, so its loops are banned and the search goes on with all clauses kept. It ends with a
 * true second solution, with a proof that none is left, or when the effort is used up.
 */
#include "levels/prover.h"

#include <algorithm>
#include <bit>

#include <cadical.hpp>

namespace levels {
namespace {

constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

// One variable an edge (a path crosses it), one a cell and path (the cell has that path's colour).
class Prover : private CaDiCaL::Learner {
public:
    explicit Prover(const Puzzle& puzzle) : puzzle_(puzzle), edges_(puzzle.grid) {
        solver_.set("quiet", 1);
        solver_.connect_learner(this);
        RequireDegrees();
        RequireColours();
        BanSquares();
        std::vector<int> known;
        for (const Path& path : puzzle.paths) {
            AppendEdges(path.cells, known);
        }
        // Bans the stored edges only as a complete set. Since the degrees are fixed, no other
        // solution can contain all of them, so this takes away exactly one.
        Ban(known);
    }

    Proof Run(int max_effort) {
        while (effort_ < max_effort) {
            // The limit holds for the next solve() only, so it is set anew each time to what is
            // left. The loop condition keeps it above 0.
            solver_.limit("conflicts", max_effort - effort_);
            const int answer = solver_.solve();
            if (answer == kUnsatisfiable) {
                return {Verdict::kUnique, effort_};
            }
            // Neither code means that the solver stopped at its limit.
            if (answer != kSatisfiable) {
                break;
            }
            if (auto second = TakeSolutionOrBanLoops()) {
                return {Verdict::kAmbiguous, effort_, std::move(second)};
            }
        }
        return {Verdict::kUndecided, effort_};
    }

private:
    // Called for each clause the solver learns, which makes it the counter behind effort_.
    // Returning false declines the clause itself, so learn() has nothing to do.
    bool learning(int) override {
        ++effort_;
        return false;
    }
    void learn(int) override {}

    int PathCount() const { return static_cast<int>(puzzle_.paths.size()); }
    static int Crossed(int edge) { return 1 + edge; }
    // Variables start at 1 because 0 ends a clause. Edges come first, then a block of paths for
    // each cell: on a 2 x 2 board with 2 paths, edges are 1 to 4, cell 0 has 5 and 6, and cell 3
    // has 11 and 12.
    int Coloured(int cell, int path) const {
        return 1 + static_cast<int>(edges_.all.size()) + cell * PathCount() + path;
    }

    void Require(const std::vector<int>& any_of) {
        for (const int literal : any_of) {
            solver_.add(literal);
        }
        solver_.add(0);
    }

    // Takes a copy, since it overwrites the edges with literals; RequireExactly still needs its
    // own list afterwards.
    void Ban(std::vector<int> edges) {
        std::ranges::transform(edges, edges.begin(), [](int edge) { return -Crossed(edge); });
        Require(edges);
    }

    void AppendEdges(const std::vector<int>& cells, std::vector<int>& edges) const {
        for (std::size_t i = 1; i < cells.size(); ++i) {
            edges.push_back(edges_.Between(cells[i - 1], cells[i]));
        }
    }

    // An end has one crossed edge and any other cell two, which also forces the paths to cover the
    // whole board.
    void RequireDegrees() {
        std::vector<int> degrees(puzzle_.grid.CellCount(), 2);
        for (const Path& path : puzzle_.paths) {
            degrees[path.cells.front()] = degrees[path.cells.back()] = 1;
        }
        for (int cell = 0; cell < puzzle_.grid.CellCount(); ++cell) {
            RequireExactly(degrees[cell], edges_.of_cell[cell]);
        }
    }

    // Of any count + 1 edges one is not crossed, and of any size - count + 1 edges one is.
    void RequireExactly(int count, const std::vector<int>& edges) {
        const int size = static_cast<int>(edges.size());
        // Each bit of subset picks one edge. An inner cell with 4 edges and count 2 gets both
        // clauses for each of its 4 triples. In a corner with 2 edges and count 2, each edge is
        // required by itself and nothing is banned.
        for (unsigned subset = 1; subset < 1U << size; ++subset) {
            std::vector<int> chosen;
            for (int i = 0; i < size; ++i) {
                if (subset >> i & 1) {
                    chosen.push_back(edges[i]);
                }
            }
            if (std::popcount(subset) == count + 1) {
                Ban(chosen);
            }
            if (std::popcount(subset) == size - count + 1) {
                std::ranges::transform(chosen, chosen.begin(), Crossed);
                Require(chosen);
            }
        }
    }

    // Each cell has exactly one colour, and a crossed edge carries it to the neighbour. A path
    // that leaves one end can therefore only finish at the other end of the same colour.
    void RequireColours() {
        for (int cell = 0; cell < puzzle_.grid.CellCount(); ++cell) {
            std::vector<int> colours;
            for (int path = 0; path < PathCount(); ++path) {
                for (const int other : colours) {
                    Require({-Coloured(cell, path), -other});
                }
                colours.push_back(Coloured(cell, path));
            }
            Require(colours);
        }
        for (int path = 0; path < PathCount(); ++path) {
            Require({Coloured(puzzle_.paths[path].cells.front(), path)});
            Require({Coloured(puzzle_.paths[path].cells.back(), path)});
            for (int edge = 0; edge < std::ssize(edges_.all); ++edge) {
                const auto [from, to] = edges_.all[edge];
                Require({-Crossed(edge), -Coloured(from, path), Coloured(to, path)});
                Require({-Crossed(edge), Coloured(from, path), -Coloured(to, path)});
            }
        }
    }

    // The commonest loops are banned before they turn up.
    void BanSquares() {
        const Grid& grid = puzzle_.grid;
        for (int cell = 0; cell < grid.CellCount() - grid.columns; ++cell) {
            if (grid.Column(cell) < grid.columns - 1) {
                std::vector<int> square;
                AppendEdges({cell, cell + 1, cell + 1 + grid.columns, cell + grid.columns, cell}, square);
                Ban(square);
            }
        }
    }

    // Follows the solver's answer from a cell through cells not yet visited.
    std::vector<int> Walk(int start, std::vector<bool>& visited) {
        std::vector<int> cells{start};
        // The list grows while it is walked, hence the index. The walk stops at a cell with no
        // crossed edge to an unvisited one: the far end of a path, or the last cell of a loop.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            visited[cells[i]] = true;
            for (const int edge : edges_.of_cell[cells[i]]) {
                const int next = edges_.all[edge].Other(cells[i]);
                if (!visited[next] && solver_.val(Crossed(edge)) > 0) {
                    cells.push_back(next);
                    break;
                }
            }
        }
        return cells;
    }

    // The clauses allow closed loops that belong to no colour, which a player cannot draw.
    std::optional<Puzzle> TakeSolutionOrBanLoops() {
        std::vector<bool> visited(puzzle_.grid.CellCount());
        Puzzle solution = puzzle_;
        for (Path& path : solution.paths) {
            path.cells = Walk(path.cells.front(), visited);
        }
        std::vector<std::vector<int>> loops;
        // The paths have been walked by now, so a cell still unvisited has two crossed edges and
        // lies on a loop. Repeating the first cell adds the edge that closes it.
        for (int cell = 0; cell < puzzle_.grid.CellCount(); ++cell) {
            if (!visited[cell]) {
                std::vector<int> cells = Walk(cell, visited);
                cells.push_back(cell);
                AppendEdges(cells, loops.emplace_back());
            }
        }
        // Only after all walks: once a clause is added, the solver's answer can no longer be read
        // through val().
        for (const auto& loop : loops) {
            Ban(loop);
        }
        return loops.empty() ? std::optional(solution) : std::nullopt;
    }

    const Puzzle& puzzle_;
    Edges edges_;
    CaDiCaL::Solver solver_;
    int effort_ = 0;
};

}  // namespace

Proof Prove(const Puzzle& puzzle, int max_effort) {
    return Prover(puzzle).Run(max_effort);
}

}  // namespace levels
