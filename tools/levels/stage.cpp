/*
 * Reads, checks and writes the text files that hold stages. A file is a heading of settings
 * followed by boards, each opened by a line that says level. ReadStage keeps the heading word for
 * word beside the parsed settings, so that WriteStage can put it back with its remarks and replace
 * only the boards. Parsers throw an Error without a place, and AtLine adds file and line on the
 * way out. CheckSet holds the rules that span several stages.
 */
#include "levels/stage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>

#include <fmt/core.h>

namespace levels {
namespace {

std::string Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int ParseCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be used up, so 12x fails, as do an empty value and a number too large
    // for int. from_chars accepts a minus sign, hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || count < 0) {
        throw Error(fmt::format("'{}' is not a count", text));
    }
    return count;
}

int ParseTint(const std::string& text) {
    if (text.size() != 1 || text[0] < 'A' || text[0] > 'D') {
        throw Error("the tint is A, B, C or D");
    }
    return text[0] - 'A';
}

Recipe ParseRecipe(const std::string& text) {
    Recipe recipe;
    Grid& grid = recipe.grid;
    // The width of 4 keeps each number from overflowing. A longer one fails to match: 12345 is
    // read as 1234, and the 5 is not the expected word.
    if (std::sscanf(text.c_str(), "%4d of %4d x %4d with %4d to %4d colours", &recipe.count, &grid.columns,
                    &grid.rows, &recipe.min_colours, &recipe.max_colours) != 5) {
        throw Error("a recipe reads like '35 of 7 x 7 with 6 to 8 colours'");
    }
    // A path takes at least three cells, which bounds the colours: a 4 x 4 board allows 16 / 3 =
    // 5, and a 7 x 7 board would allow 16 but stops at kMaxColours.
    if (recipe.count < 1 || std::min(grid.columns, grid.rows) < kMinSide ||
        std::max(grid.columns, grid.rows) > kMaxSide || recipe.min_colours < 1 ||
        recipe.min_colours > recipe.max_colours ||
        recipe.max_colours > std::min(kMaxColours, grid.CellCount() / 3)) {
        throw Error("no board can be made to this recipe");
    }
    return recipe;
}

// Expects a trimmed line without its remark. A key alone has an empty value, which the number
// parsers refuse. A repeated recipe adds to the list, while other repeated settings replace the
// earlier value.
void ReadSetting(Stage& stage, const std::string& line) {
    const std::string key = line.substr(0, line.find(' '));
    const std::string value = Trim(line.substr(key.size()));
    if (key == "chapter") {
        stage.chapter = value;
    } else if (key == "stage") {
        stage.name = value;
    } else if (key == "about") {
        stage.about = value;
    } else if (key == "tint") {
        stage.tint = ParseTint(value);
    } else if (key == "stars") {
        stage.stars = ParseCount(value);
    } else if (key == "seconds") {
        stage.seconds = ParseCount(value);
    } else if (key == "seed") {
        stage.seed = ParseCount(value);
    } else if (key == "recipe") {
        stage.recipes.push_back(ParseRecipe(value));
    } else {
        throw Error(fmt::format("unknown setting '{}'", key));
    }
}

Puzzle ReadPuzzle(const std::vector<std::string>& rows) {
    Puzzle puzzle = FromRows(rows);
    for (const Path& path : puzzle.paths) {
        // Two ends side by side leave nothing to draw between them, which only the small teaching
        // boards may have.
        if (path.cells.size() < 3 && !puzzle.grid.IsForTeaching()) {
            throw Error(fmt::format("path {:c} is shorter than three cells", 'A' + path.colour));
        }
    }
    return puzzle;
}

template <typename Step>
void AtLine(const std::filesystem::path& file, int line, Step step) {
    try {
        step();
    } catch (const Error& error) {
        throw Error(fmt::format("{}:{}: {}", file.string(), line, error.what()));
    }
}

}  // namespace

std::string Stage::Where(const Level& level) const {
    return fmt::format("{}:{}", file.string(), level.line);
}

Stage ReadStage(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw Error(fmt::format("{}: cannot be read", file.string()));
    }
    Stage stage{.file = file};
    // Keyed by the line of each level, so the boards stay in file order and the last entry is the
    // one being filled.
    std::map<int, std::vector<std::string>> rows_by_line;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const std::string line = Trim(text.substr(0, text.find('#')));
        if (line == "level") {
            // From here on settings are no longer recognised: each line that is not blank counts
            // as a row of the board.
            rows_by_line.try_emplace(number);
        } else if (rows_by_line.empty()) {
            // Takes the untrimmed text, with remarks and blank lines, for WriteStage.
            stage.heading += text + '\n';
            if (!line.empty()) {
                AtLine(file, number, [&] { ReadSetting(stage, line); });
            }
        } else if (!line.empty()) {
            std::erase(rows_by_line.rbegin()->second.emplace_back(line), ' ');
        }
    }
    if (stage.chapter.empty() || stage.name.empty() || stage.about.empty()) {
        throw Error(fmt::format("{}:1: a stage needs 'chapter', 'stage' and 'about'", file.string()));
    }
    for (const auto& entry : rows_by_line) {
        // Faults in a board are reported at its level line, not at the row concerned.
        AtLine(file, entry.first, [&] { stage.levels.push_back({ReadPuzzle(entry.second), entry.first}); });
    }
    return stage;
}

std::vector<Stage> ReadStages(const std::filesystem::path& folder) {
    std::vector<Stage> stages;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") {
            stages.push_back(ReadStage(entry.path()));
        }
    }
    if (stages.empty()) {
        throw Error(fmt::format("{}: holds no stage files", folder.string()));
    }
    // A directory is listed in no particular order. Sorting by path fixes the order that Pack
    // numbers by and that CheckSet counts stars in.
    std::ranges::sort(stages, {}, &Stage::file);
    return stages;
}

void WriteStage(const Stage& stage) {
    // Cuts the newlines at the end of the heading down to one. Otherwise the blank line before the
    // first level would be read into the heading and grow with each rewrite.
    std::string text = stage.heading.substr(0, stage.heading.find_last_not_of('\n') + 1) + '\n';
    int number = 0;
    for (const Level& level : stage.levels) {
        text += fmt::format("\nlevel  # {}\n", ++number);
        for (const std::string& row : ToRows(level.puzzle)) {
            for (const char letter : row) {
                text += {letter, ' '};
            }
            // Replaces the space after the last letter of the row.
            text.back() = '\n';
        }
    }
    WriteFile(stage.file, text);
}

void CheckSet(const std::vector<Stage>& stages) {
    std::map<std::string, std::string> seen;
    for (const Stage& stage : stages) {
        if (stage.levels.empty()) {
            throw Error(fmt::format("{}:1: the stage has no levels", stage.file.string()));
        }
        // Every level offers one star.
        if (const auto within_reach = std::ssize(seen) / 2; stage.stars > within_reach) {
            throw Error(fmt::format("{}:1: asks for {} stars, but half of those on offer before it are {}",
                                    stage.file.string(), stage.stars, within_reach));
        }
        for (const Level& level : stage.levels) {
            const auto [first, is_new] = seen.emplace(Fingerprint(level.puzzle), stage.Where(level));
            if (!is_new) {
                throw Error(fmt::format("{}: repeats the level at {}", stage.Where(level), first->second));
            }
        }
    }
}

// Replaces an existing file, but its folder must exist. Binary mode keeps the bytes of encoded
// levels unchanged, and the flush brings out write errors while they can still be thrown.
void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << content).flush()) {
        throw Error(fmt::format("{}: cannot be written", file.string()));
    }
}

}  // namespace levels
