// The budgets.
#include <optional>

#include <fmt/core.h>

#include "bench/trials.h"
#include "framework/core/scene_names.h"

namespace bench {
namespace {

// Thirteen pauses between the boot's stages, the splash, the intro, and the main loop's pause between the
// batch that brings the device's ID and the one that brings its country.
constexpr double kBootWaits = 1000 * (13 * KCDefine::B_DELAY_BOOT_STAGE + 2 + 0.5 + 0.15);

// One round trip of a cloud that answers kLateCloud s late, and the store's answer and the game's own steps
// to the popup, 0.6 s where the cloud is not late at all. A second round trip, a read before the write, is
// kLateCloud more.
constexpr double kThanksBudget = kLateCloud + 1.5;

struct Row {
    const char* figure;
    const char* what;
    const char* unit;
    // A row without one is there for scale.
    std::optional<double> budget;
    // The budget comes on top of this figure.
    const char* above = nullptr;
};

constexpr Row kRows[] = {
    {"drag own", "dragging on 14 x 14: the game's own work, 99th percentile", "ms", 0.5},
    {"drag repaint", "  painting that frame whole, median", "ms"},
    {"drag share", "  own work as a share of that, 99th percentile", "%", 10},
    {"drag whole", "  the whole frame, 99th percentile", "ms", 8},
    {"late moves", "  moves that their own frame does not show", "", 0},
    {"swipe whole", "swiping the level pages: the whole frame, 99th percentile", "ms", 8},
    {"open level", "the longest frame when a 14 x 14 level opens", "ms", 50},
    {"open title", "  the title", "ms", 50},
    {"open store", "  the store", "ms", 50},
    {"purchase", "  a purchase, to the cloud copy that it saves", "ms", 50},
    {"thanks late cloud", "paying to the thanks, the cloud 3 s late: virtual time", "s", kThanksBudget},
    {"@empty window", "start to the first frame: an empty SDL window", "ms"},
    {"@first frame", "  the game", "ms", 200, "@empty window"},
    {"@title", "start to the title", "ms", kBootWaits + 300},
    {"rest title", "share of a core at rest: on the title", "%", 2},
    {"rest board", "  on an untimed 14 x 14 board", "%", 2},
    {"rest minimised", "  minimised", "%", 2},
    {"peak memory", "memory over 200 levels: the peak", "MB", 64},
    {"memory growth", "  growth from levels 51-100 to levels 151-200", "MB", 1},
    {"close title", "tearing the title down", "ms", 0.35},
    {"encode", "encoding the progress with every level cleared", "ms", 5},
    {"encode growth", "  time a level, against that with a quarter cleared", "x", 1.25},
};

void PrintRow(const Row& row, const Figures& figures) {
    const double value = figures.at(row.figure);
    fmt::print("{:<60}{:>9.2f} {:<2}", row.what, value, row.unit);
    if (row.budget && (!row.above || figures.contains(row.above))) {
        const double budget = *row.budget + (row.above ? figures.at(row.above) : 0);
        fmt::print("{:>9.2f}  {}", budget, value <= budget ? "ok" : "MISSED");
    }
    fmt::print("\n");
}

}  // namespace

void PrintTable(const Figures& figures) {
    fmt::print("{:>69}{:>12}\n", "measured", "budget");
    for (const Row& row : kRows) {
        if (figures.contains(row.figure)) {
            PrintRow(row, figures);
        }
    }
}

}  // namespace bench
