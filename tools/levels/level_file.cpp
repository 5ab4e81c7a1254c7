/*
 * Writes a puzzle as one MessagePack record: settings, identifier, cells and solutions. The stream
 * is written strictly forwards and each array or map announces its size first. So the order of the
 * calls is the layout, and each announced size must match what is put after it.
 */
#include "levels/level_file.h"

#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>

namespace levels {
namespace {

constexpr int kFirstFlowKinds = 20'001;        // EBlockKinds::BG_FLOW_A
constexpr int kFirstTargetKinds = 10'010'001;  // EBlockKinds::NORM_TARGET_A

// Records are arrays: three dictionaries, an identifier, and after a gap of nils the fields below.
constexpr int kFirstGapSlot = 4;
constexpr int kCellKindsSlot = 61;
constexpr int kLevelCellsSlot = 161;
constexpr int kLevelSolutionsSlot = 162;

class Encoder {
public:
    explicit Encoder(const Puzzle& puzzle) : puzzle_(puzzle), grid_(puzzle.grid) {}

    std::string Run(const LevelId& id, const LevelSettings& settings) {
        // Slots count from 0, so the last one, 162, makes 163 entries: four at the front, 157
        // nils, the cells and the solutions.
        out_.pack_array(kLevelSolutionsSlot + 1);
        PutSettings(settings);
        out_.pack_map(0).pack_map(0);
        PutTriple(id.level, id.stage, id.chapter);
        PutGapUpTo(kLevelCellsSlot);
        PutCells();
        PutSolutions();
        // The length is passed on because the bytes may include zeros.
        return {buffer_.data(), buffer_.size()};
    }

private:
    void PutTriple(int a, int b, int c) { out_.pack_array(3).pack_int(a).pack_int(b).pack_int(c); }
    void PutIndex(int cell) { PutTriple(grid_.Column(cell), grid_.Row(cell), 0); }

    void PutGapUpTo(int slot) {
        // Assumes that exactly slots 0 to 3 have been written. For a cell, whose kinds are in slot
        // 61, it puts 57 nils.
        for (int gap = kFirstGapSlot; gap < slot; ++gap) {
            out_.pack_nil();
        }
    }

    void PutSettings(const LevelSettings& settings) {
        const std::pair<std::string_view, int> entries[] = {{"LevelMode", settings.mode},
                                                            {"LevelKinds", settings.kinds},
                                                            {"RewardKinds", settings.reward_kinds},
                                                            {"TutorialKinds", kNone},
                                                            {"LimitTime", settings.seconds}};
        out_.pack_map(std::size(entries));
        for (const auto& [key, value] : entries) {
            out_.pack_str(key.size()).pack_str_body(key.data(), key.size()).pack_int(value);
        }
    }

    void PutCells() {
        std::vector<const Path*> owners(grid_.CellCount());
        for (const Path& path : puzzle_.paths) {
            for (const int cell : path.cells) {
                // The paths must cover the whole board, since each cell's owner is dereferenced
                // below.
                owners[cell] = &path;
            }
        }
        out_.pack_map(grid_.rows);
        for (int cell = 0; cell < grid_.CellCount(); ++cell) {
            // Cells are numbered row by row, so column 0 is where a new row's key and map begin.
            if (grid_.Column(cell) == 0) {
                out_.pack_int(grid_.Row(cell)).pack_map(grid_.columns);
            }
            out_.pack_int(grid_.Column(cell));
            PutCell(cell, *owners[cell]);
        }
    }

    void PutCell(int cell, const Path& path) {
        out_.pack_array(kCellKindsSlot + 1).pack_map(0).pack_map(0).pack_map(0);
        PutIndex(cell);
        PutGapUpTo(kCellKindsSlot);
        const bool is_end = cell == path.cells.front() || cell == path.cells.back();
        // A cell in the middle of a path has only its flow kind; an end has the target kind too.
        // For colour 2 these are 20003 and 10010003.
        out_.pack_array(is_end ? 2 : 1).pack_int(kFirstFlowKinds + path.colour);
        if (is_end) {
            out_.pack_int(kFirstTargetKinds + path.colour);
        }
    }

    void PutSolutions() {
        out_.pack_map(puzzle_.paths.size());
        for (const Path& path : puzzle_.paths) {
            // Keyed by the same target kind as the path's ends, with the cells in order from one
            // end to the other.
            out_.pack_int(kFirstTargetKinds + path.colour).pack_array(path.cells.size());
            for (const int cell : path.cells) {
                PutIndex(cell);
            }
        }
    }

    const Puzzle& puzzle_;
    const Grid& grid_;
    // Never cleared, so an Encoder is good for one Run; a second would return both records
    // together.
    msgpack::sbuffer buffer_;
    msgpack::packer<msgpack::sbuffer> out_{buffer_};
};

}  // namespace

std::string EncodeLevel(const Puzzle& puzzle, const LevelId& id, const LevelSettings& settings) {
    // The encoder only refers to the puzzle, which outlives this temporary.
    return Encoder(puzzle).Run(id, settings);
}

}  // namespace levels
