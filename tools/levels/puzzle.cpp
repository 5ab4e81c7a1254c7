/*
 * Converts puzzles between rows of letters and paths of cell numbers, and supplies the grid
 * arithmetic and edge numbering used for them. FromRows measures the board, joins the rows into
 * one string indexed by cell, and traces each colour in it from end to end; ToRows goes the other
 * way. Fingerprint looks only at the ends, so two puzzles with equal ends match even if their
 * stored solutions differ.
 */
#include "levels/puzzle.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

namespace levels {
namespace {

char EndLetter(int colour) {
    return static_cast<char>('A' + colour);
}

char PathLetter(int colour) {
    return static_cast<char>('a' + colour);
}

bool IsOfColour(char letter, int colour) {
    return letter == EndLetter(colour) || letter == PathLetter(colour);
}

Grid MeasureRows(const std::vector<std::string>& rows) {
    // No rows at all give a 0 x 0 grid, which the check of the sides below refuses.
    const Grid grid{rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    if (std::ranges::any_of(rows, [&](const auto& row) { return std::ssize(row) != grid.columns; })) {
        throw Error("the rows differ in length");
    }
    if (std::min(grid.columns, grid.rows) < kMinSide || std::max(grid.columns, grid.rows) > kMaxSide) {
        throw Error(fmt::format("a board has {} to {} cells a side", kMinSide, kMaxSide));
    }
    return grid;
}

Path TracePath(const Grid& grid, const std::string& letters, int colour) {
    const char name = EndLetter(colour);
    if (std::ranges::count(letters, name) != 2) {
        throw Error(fmt::format("colour {} needs exactly two ends", name));
    }
    const int last = static_cast<int>(letters.rfind(name));
    Path path{colour, {static_cast<int>(letters.find(name))}};
    // Each step needs exactly one way on, apart from the cell it came from. This also guarantees
    // an end to the loop: a cell that could be entered again later would have shown a second way
    // when it was left.
    for (int previous = -1; path.cells.back() != last;) {
        const int cell = path.cells.back();
        std::vector<int> ways = grid.Neighbours(cell);
        std::erase_if(ways, [&](int next) { return next == previous || !IsOfColour(letters[next], colour); });
        if (ways.size() != 1) {
            throw Error(fmt::format("path {} {} at column {}, row {}", name,
                                    ways.empty() ? "breaks off" : "runs beside itself", grid.Column(cell) + 1,
                                    grid.Row(cell) + 1));
        }
        previous = cell;
        path.cells.push_back(ways.front());
    }
    // The trace sees only connected cells. Small letters elsewhere on the board make the count
    // larger than the path, whose two ends account for the 2.
    if (std::ssize(path.cells) != std::ranges::count(letters, PathLetter(colour)) + 2) {
        throw Error(fmt::format("colour {} has cells that are not on its path", name));
    }
    return path;
}

// The ends as seen in one of the eight views of the board, with colours named in order of appearance.
std::string View(const Puzzle& puzzle, bool flip_columns, bool flip_rows, bool transpose) {
    const Grid& grid = puzzle.grid;
    std::map<int, int> colour_at;
    for (const Path& path : puzzle.paths) {
        for (const int cell : {path.cells.front(), path.cells.back()}) {
            const int x = flip_columns ? grid.columns - 1 - grid.Column(cell) : grid.Column(cell);
            const int y = flip_rows ? grid.rows - 1 - grid.Row(cell) : grid.Row(cell);
            // Transposed, the board is grid.rows wide. With 3 columns and 2 rows, cell 1 at x = 1,
            // y = 0 goes to 1 * 2 + 0 = 2, the start of the second row.
            colour_at[transpose ? x * grid.rows + y : y * grid.columns + x] = path.colour;
        }
    }
    std::string view(grid.CellCount(), '.');
    std::map<int, char> names;
    for (const auto& [cell, colour] : colour_at) {
        // The map runs in cell order, so the first end met becomes A. emplace leaves a known
        // colour alone, and its second end gets the same letter.
        view[cell] = names.emplace(colour, EndLetter(static_cast<int>(names.size()))).first->second;
    }
    // The width tells apart boards with the same number of cells, such as 2 x 8 and 4 x 4.
    return view + std::to_string(transpose ? grid.rows : grid.columns);
}

}  // namespace

std::vector<int> Grid::Neighbours(int cell) const {
    std::vector<int> neighbours;
    if (Row(cell) > 0) {
        neighbours.push_back(cell - columns);
    }
    if (Column(cell) > 0) {
        neighbours.push_back(cell - 1);
    }
    if (Column(cell) < columns - 1) {
        neighbours.push_back(cell + 1);
    }
    if (Row(cell) < rows - 1) {
        neighbours.push_back(cell + columns);
    }
    return neighbours;
}

Edges::Edges(const Grid& grid) : of_cell(grid.CellCount()) {
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        for (const int neighbour : grid.Neighbours(cell)) {
            // Each side is met from both of its cells but numbered only from the lower one, so
            // from is always less than to. A board of 3 columns and 2 rows gets 7 edges, with 0
            // and 1 leading right and down from cell 0.
            if (neighbour > cell) {
                of_cell[cell].push_back(static_cast<int>(all.size()));
                of_cell[neighbour].push_back(static_cast<int>(all.size()));
                all.push_back({cell, neighbour});
            }
        }
    }
}

// The two cells must share a side; for others the search finds nothing to return.
int Edges::Between(int cell, int neighbour) const {
    return *std::ranges::find_if(of_cell[cell], [&](int edge) { return all[edge].Other(cell) == neighbour; });
}

std::vector<std::string> ToRows(const Puzzle& puzzle) {
    const Grid& grid = puzzle.grid;
    std::vector<std::string> rows(grid.rows, std::string(grid.columns, '.'));
    for (const Path& path : puzzle.paths) {
        for (const int cell : path.cells) {
            const bool is_end = cell == path.cells.front() || cell == path.cells.back();
            rows[grid.Row(cell)][grid.Column(cell)] =
                is_end ? EndLetter(path.colour) : PathLetter(path.colour);
        }
    }
    return rows;
}

Puzzle FromRows(const std::vector<std::string>& rows) {
    Puzzle puzzle{MeasureRows(rows), {}};
    std::string letters;
    for (const std::string& row : rows) {
        letters += row;
    }
    // Every colour found is struck out here, so what remains at the end is a letter that belongs
    // to none.
    std::string unexplained = letters;
    for (int colour = 0; colour < kMaxColours; ++colour) {
        if (std::erase_if(unexplained, [&](char letter) { return IsOfColour(letter, colour); }) > 0) {
            puzzle.paths.push_back(TracePath(puzzle.grid, letters, colour));
        }
    }
    if (!unexplained.empty()) {
        throw Error(fmt::format("'{}' is not one of the colours A to O", unexplained.front()));
    }
    // There is at least one path here, as a board without colours has already failed above. Paths
    // are added in rising order of colour, so the last has the highest: A, B and D make 3 paths,
    // and colour 3 betrays the gap.
    if (puzzle.paths.back().colour >= std::ssize(puzzle.paths)) {
        throw Error("the colours must run from A without a gap");
    }
    return puzzle;
}

std::string Fingerprint(const Puzzle& puzzle) {
    std::string least = View(puzzle, false, false, false);
    // The three bits of view choose the flips and the transposition, so 5 is a quarter turn.
    // Taking the least string makes the result independent of the view the puzzle was stored in.
    for (int view = 1; view < 8; ++view) {
        least = std::min(least, View(puzzle, view & 1, view & 2, view & 4));
    }
    return least;
}

}  // namespace levels
