/*
 * Fills a grid with paths by random search: the grid is first cut into pieces along a snake, the
 * pieces are scrambled, and annealing then moves cells between them until no fault is left or the
 * cooling ends. Paths only trade tails or turn back on themselves, so every cell stays covered
 * throughout. The cell lists, the owner of each cell and a running energy must change together. A
 * finished cover gets its colours last.
 */
#include "levels/weaver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>

namespace levels {
namespace {

constexpr int kScrambleMovesPerCell = 50;
constexpr int kAnnealMoves = 200'000;
constexpr double kFirstTemperature = 0.6;
constexpr double kLastTemperature = 0.15;

// Steps between the nearest ends of two paths.
int EndDistance(const Grid& grid, const Path& one, const Path& other) {
    int least = std::numeric_limits<int>::max();
    for (const int from : {one.cells.front(), one.cells.back()}) {
        for (const int to : {other.cells.front(), other.cells.back()}) {
            least = std::min(least, std::abs(grid.Column(from) - grid.Column(to)) +
                                        std::abs(grid.Row(from) - grid.Row(to)));
        }
    }
    return least;
}

// B, navy, and C, a bright blue, are alike, so they go to the two paths whose dots lie farthest apart.
void AssignColours(Puzzle& puzzle) {
    std::vector<Path>& paths = puzzle.paths;
    // Tuples compare by distance first, then by indices, so ties go to the later pair.
    std::tuple<int, std::size_t, std::size_t> farthest;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (std::size_t j = i + 1; j < paths.size(); ++j) {
            farthest = std::max(farthest, {EndDistance(puzzle.grid, paths[i], paths[j]), i, j});
        }
    }
    // Since i < j, the first swap never moves path j. The pair ends at indices 2 and 1, which
    // become colours C and B; with fewer than three paths there is no C to keep apart.
    if (paths.size() >= 3) {
        const auto [distance, i, j] = farthest;
        std::swap(paths[0], paths[i]);
        std::swap(paths[1], paths[j]);
        std::swap(paths[0], paths[2]);
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i].colour = static_cast<int>(i);
    }
}

// Simulated annealing. The energy counts the places where a path runs beside itself, and two-cell paths.
class Weaver {
public:
    Weaver(const Grid& grid, int path_count, std::mt19937& random)
        : grid_(grid), random_(random), paths_(path_count), owners_(grid.CellCount()) {
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            neighbours_.push_back(grid.Neighbours(cell));
        }
        CutSnake();
    }

    std::optional<Puzzle> Run() {
        // At infinite temperature exp(-change / temperature) is 1, so practically every move
        // passes, however bad, and the snake's regular shape is lost.
        for (int move = 0; move < kScrambleMovesPerCell * grid_.CellCount(); ++move) {
            Move(std::numeric_limits<double>::infinity());
        }
        // The factor that takes the first temperature to the last in kAnnealMoves steps. A change
        // of +1 passes about 19 times in 100 at 0.6, but about once in 800 at 0.15.
        const double cooling = std::pow(kLastTemperature / kFirstTemperature, 1.0 / kAnnealMoves);
        for (double heat = kFirstTemperature; heat > kLastTemperature && energy_ > 0; heat *= cooling) {
            Move(heat);
        }
        if (energy_ > 0) {
            return std::nullopt;
        }
        Puzzle puzzle{grid_, {}};
        for (const auto& cells : paths_) {
            puzzle.paths.push_back({.cells = cells});
        }
        AssignColours(puzzle);
        return puzzle;
    }

private:
    // The standard distributions differ from library to library; the engine does not.
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool Chance(double probability) {
        return static_cast<double>(random_()) < probability * std::mt19937::max();
    }

    static int Shortness(std::size_t length) { return length < 3 ? 1 : 0; }

    void CutSnake() {
        const int count = grid_.CellCount();
        for (int step = 0; step < count; ++step) {
            const int row = grid_.Row(step);
            // Odd rows run backwards, so that consecutive steps are always neighbours, also where
            // the row changes.
            const int column = row % 2 == 0 ? grid_.Column(step) : grid_.columns - 1 - grid_.Column(step);
            const int cell = row * grid_.columns + column;
            // Lengths differ by at most one: 25 cells and 3 paths give 9, 8 and 8. TakeOver relies
            // on at least two cells per path.
            owners_[cell] = step * static_cast<int>(paths_.size()) / count;
            paths_[owners_[cell]].push_back(cell);
        }
        for (const auto [from, to] : Edges(grid_).all) {
            energy_ += owners_[from] == owners_[to];
        }
        for (const auto& path : paths_) {
            // A path's own links are like neighbours too, so they are taken off. One path filling
            // a 2x2 square has 4 like pairs and 3 links, which leaves 1.
            energy_ += Shortness(path.size()) - static_cast<int>(path.size() - 1);
        }
    }

    // Hands the cells to a path, and returns by how much that changes the number of like neighbours.
    int Give(std::span<const int> cells, int owner) {
        int change = 0;
        for (const int cell : cells) {
            for (const int neighbour : neighbours_[cell]) {
                // Owners change one cell at a time, so a pair inside the moved piece is lost with
                // its first cell and regained with its second, for a net of 0.
                change += (owners_[neighbour] == owner) - (owners_[neighbour] == owners_[cell]);
            }
            owners_[cell] = owner;
        }
        return change;
    }

    std::vector<int>& PathEitherWay(int index) {
        if (Below(2) == 0) {
            std::ranges::reverse(paths_[index]);
        }
        return paths_[index];
    }

    // One end of a path links to a cell next to it.
    void Move(double temperature) {
        const int mover = Below(paths_.size());
        std::vector<int>& path = PathEitherWay(mover);
        const auto& neighbours = neighbours_[path.back()];
        const int cell = neighbours[Below(neighbours.size())];
        if (owners_[cell] == mover) {
            // The end now links to cell, and the cell that used to follow it becomes the new end:
            // 1 2 3 4 with 4 beside 1 turns into 1 4 3 2. Owners and lengths stay, and so does the
            // energy.
            std::reverse(std::ranges::find(path, cell) + 1, path.end());
        } else {
            TakeOver(mover, cell, temperature);
        }
    }

    // Expects the taker's last cell to lie beside cell, as Move arranges.
    void TakeOver(int taker, int cell, double temperature) {
        const int loser = owners_[cell];
        std::vector<int>& gaining = paths_[taker];
        std::vector<int>& losing = PathEitherWay(loser);
        const std::span<const int> taken(std::ranges::find(losing, cell), losing.end());
        const std::size_t left = losing.size() - taken.size();
        if (left < 2) {
            return;
        }
        // Links need no term, as their total is cells minus paths. The taker ends with three cells
        // or more, so only its old shortness counts.
        const int change =
            Give(taken, taker) + Shortness(left) - Shortness(losing.size()) - Shortness(gaining.size());
        if (change > 0 && !Chance(std::exp(-change / temperature))) {
            // Only owners_ has changed so far, so handing the cells back undoes the move.
            Give(taken, loser);
            return;
        }
        energy_ += change;
        // Must come before the resize, because taken is a view into losing.
        gaining.insert(gaining.end(), taken.begin(), taken.end());
        losing.resize(left);
    }

    Grid grid_;
    std::mt19937& random_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<std::vector<int>> paths_;
    std::vector<int> owners_;
    int energy_ = 0;
};

}  // namespace

// The engine advances with each call, so trying again after a failure takes another course.
std::optional<Puzzle> Weave(const Grid& grid, int path_count, std::mt19937& random) {
    return Weaver(grid, path_count, random).Run();
}

}  // namespace levels
