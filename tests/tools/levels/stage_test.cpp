/*
 * Writes stage files into temporary folders and runs them through ReadStages and Pack, to check
 * the messages for unsound text and the files left after packing twice.
 */
#include "levels/stage.h"

#include <gmock/gmock.h>

#include "levels/packer.h"
#include "support/paths.h"

namespace levels {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kHeading = "chapter Meadow\nstage Clover\nabout Small\n";
const std::string kLevel = "level\nA a a\nB B A\nC c C\n";

TEST(StageFile, UnsoundTextIsRefusedWithItsFileAndLine) {
    const struct {
        std::string text;
        const char* message;
    } kCases[] = {
        {"tints A\n", "s.txt:4: unknown setting 'tints'"},
        {"stars -1\n", "s.txt:4: '-1' is not a count"},
        {"recipe 5 of 3 x 3 with 4 to 4 colours\n", "s.txt:4: no board can be made"},
        {"", "s.txt:1: the stage has no levels"},
        {"stars 1\n" + kLevel, "s.txt:1: asks for 1 stars"},
        {"level\n", "s.txt:4: a board has 2 to 14 cells a side"},
        {kLevel + "level\nAaA\nBB\n", "s.txt:8: the rows differ in length"},
        {"level\nAaA\nPpP\n", "s.txt:4: 'P' is not one of the colours"},
        {"level\nAaa\nBbB\n", "s.txt:4: colour A needs exactly two ends"},
        {"level\nAaA\nCcC\n", "s.txt:4: the colours must run from A without a gap"},
        {"level\nABA\naBa\n", "s.txt:4: path A breaks off at column 1, row 2"},
        {"level\nAaa\nAaa\n", "s.txt:4: path A runs beside itself"},
        {"level\nAAB\nCCB\naDD\n", "s.txt:4: colour A has cells that are not on its path"},
        {"level\nAaaaaA\nBbbbbB\nCccCDD\n", "s.txt:4: path D is shorter than three cells"},
        {"level\nAaaa\nBbBA\nlevel\nBA\nba\nbA\nbB\n", "s.txt:7: repeats the level at"},
    };
    for (const auto& [text, message] : kCases) {
        const test::TempDir dir;
        dir.Write("s.txt", kHeading + text);
        // Reading and packing share one lambda, so the error may come from either step.
        EXPECT_THAT([&] { Pack(ReadStages(dir.Path()), dir.Path()); },
                    ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST(StageFile, PackingAgainLeavesNoFileOfARemovedLevel) {
    const test::TempDir dir;
    const auto second = dir.Path() / "Tables/Global/LevelInfo/G_LevelInfo_000000002.bytes";
    dir.Write("s.txt", kHeading + kLevel + "level\nAaA\nBbB\n");
    Pack(ReadStages(dir.Path()), dir.Path());
    // Shows that the path is right; with a wrong one the last expectation would hold for nothing.
    EXPECT_TRUE(exists(second));

    dir.Write("s.txt", kHeading + kLevel);
    Pack(ReadStages(dir.Path()), dir.Path());
    EXPECT_FALSE(exists(second));
}

}  // namespace
}  // namespace levels
