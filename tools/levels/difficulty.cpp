/*
 * Rates a puzzle by its size, the guesswork it needs and the bends in its solution. For the
 * guesswork on small boards, a solver that never guesses starts from the path ends alone. It
 * closes edges that cannot be used and draws those that must be, in turn, until nothing more
 * follows. Whatever is still open is what a player would have to work out by trying.
 */
#include "levels/difficulty.h"

#include <algorithm>

namespace levels {
namespace {

constexpr int kMaxCellsForForcedMoves = 81;

// A player who draws only what cannot be otherwise.
class ForcedMoves {
public:
    explicit ForcedMoves(const Puzzle& puzzle)
        : edges_(puzzle.grid), is_open_(edges_.all.size(), true), cells_(puzzle.grid.CellCount()) {
        for (int cell = 0; cell < std::ssize(cells_); ++cell) {
            cells_[cell].piece = cell;
        }
        for (const Path& path : puzzle.paths) {
            for (const int end : {path.cells.front(), path.cells.back()}) {
                // An end has one neighbour on its path, any other cell two. Only the ends give
                // away their colour.
                cells_[end] = {.missing = 1, .piece = end, .colour = path.colour};
            }
        }
    }

    int CountUndecided() {
        // Edges are drawn one at a time, because each may rule out others. A drawn edge joins its
        // cells into one piece, so the next pass closes it and it is not counted as undecided.
        do {
            CloseImpossibleEdges();
        } while (DrawForcedEdge());
        return static_cast<int>(std::ranges::count(is_open_, true));
    }

private:
    static constexpr int kUnknown = -1;

    struct Cell {
        int missing = 2;  // edges that it still needs
        int piece = 0;    // the same for cells already joined
        int colour = kUnknown;
    };

    void CloseImpossibleEdges() {
        for (std::size_t edge = 0; edge < is_open_.size(); ++edge) {
            const Cell& from = cells_[edges_.all[edge].from];
            const Cell& to = cells_[edges_.all[edge].to];
            const bool clash = from.colour != kUnknown && to.colour != kUnknown && from.colour != to.colour;
            // An edge within one piece would close a loop.
            if (from.missing == 0 || to.missing == 0 || from.piece == to.piece || clash) {
                is_open_[edge] = false;
            }
        }
    }

    bool DrawForcedEdge() {
        const auto is_open = [&](int edge) -> bool { return is_open_[edge]; };
        for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
            const auto& edges = edges_.of_cell[cell];
            // As many open edges as missing ones means that all of them are needed.
            if (cells_[cell].missing > 0 && std::ranges::count_if(edges, is_open) == cells_[cell].missing) {
                Draw(*std::ranges::find_if(edges, is_open));
                return true;
            }
        }
        return false;
    }

    void Draw(int edge) {
        // Copies, because the loop overwrites the cells it compares with.
        const Cell from = cells_[edges_.all[edge].from];
        const Cell to = cells_[edges_.all[edge].to];
        --cells_[edges_.all[edge].from].missing;
        --cells_[edges_.all[edge].to].missing;
        for (Cell& cell : cells_) {
            if (cell.piece == from.piece || cell.piece == to.piece) {
                cell.piece = from.piece;
                // Clashing edges are closed by now, so the colours are equal or one is kUnknown,
                // which is below any colour from 0 up.
                cell.colour = std::max(from.colour, to.colour);
            }
        }
    }

    Edges edges_;
    std::vector<bool> is_open_;
    std::vector<Cell> cells_;
};

int CountBends(const Puzzle& puzzle) {
    int bends = 0;
    for (const Path& path : puzzle.paths) {
        for (std::size_t i = 2; i < path.cells.size(); ++i) {
            // Steps are differences of cell numbers: on a board 5 wide, 0, 1, 6 has steps 1 and 5,
            // a bend.
            bends += path.cells[i] - path.cells[i - 1] != path.cells[i - 1] - path.cells[i - 2];
        }
    }
    return bends;
}

}  // namespace

Difficulty Measure(const Puzzle& puzzle, int proof_effort) {
    const int cells = puzzle.grid.CellCount();
    // Difficulty compares cells first, so the two kinds of guesswork are never weighed against
    // each other.
    const int guesswork =
        cells <= kMaxCellsForForcedMoves ? ForcedMoves(puzzle).CountUndecided() : proof_effort;
    return {cells, guesswork, CountBends(puzzle)};
}

}  // namespace levels
