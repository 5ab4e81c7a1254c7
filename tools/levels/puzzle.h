// A puzzle is kept as its solution: the ends of the paths are all that the player is shown.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace levels {

inline constexpr int kMinSide = 2;
inline constexpr int kMaxSide = 14;
inline constexpr int kMaxColours = 15;

// Bad input. Where a file is at fault, the message starts with "file:line: ".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cells are numbered row by row from the top left.
struct Grid {
    int columns = 0;
    int rows = 0;

    int CellCount() const { return columns * rows; }
    bool IsForTeaching() const { return CellCount() <= 16; }
    int Column(int cell) const { return cell % columns; }
    int Row(int cell) const { return cell / columns; }
    std::vector<int> Neighbours(int cell) const;
};

// The sides that two cells share, numbered.
struct Edges {
    struct Edge {
        int from;
        int to;

        int Other(int cell) const { return cell == from ? to : from; }
    };

    explicit Edges(const Grid& grid);

    int Between(int cell, int neighbour) const;

    std::vector<Edge> all;
    std::vector<std::vector<int>> of_cell;
};

struct Path {
    int colour = 0;  // 0 is the board's colour A
    std::vector<int> cells;
};

struct Puzzle {
    Grid grid;
    std::vector<Path> paths;
};

// A letter a cell names its colour, in capitals at the two ends of the path.
std::vector<std::string> ToRows(const Puzzle& puzzle);

// The letters can only tell the way of a path that never runs beside itself; any other is an Error.
Puzzle FromRows(const std::vector<std::string>& rows);

// The same for two puzzles that differ only by turning, mirroring or renaming colours.
std::string Fingerprint(const Puzzle& puzzle);

}  // namespace levels
