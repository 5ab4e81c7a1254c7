/*
 * Turns a checked list of stages into one binary file per level and two JSON tables. Pack walks
 * the stages in the order given and keeps a running LevelId, from which come the file names, the
 * index and the ID columns of the rows. The helpers above it build single rows and hold no state.
 * The order of the stages therefore decides every number that is written.
 */
#include "levels/packer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "levels/level_file.h"

namespace levels {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kTimeLimitKinds = 0;             // ELevelKinds::NORM_TIME_LIMIT
constexpr int kClearRewardKinds = 30'000'000;  // ERewardKinds::CLEAR_NORM_REWARD
constexpr int kFirstStageKinds = 1;            // EStageKinds::NORM_A
constexpr int kChapterKinds = 0;               // EChapterKinds::NORM_SAMPLE
constexpr int kColoursTargetKinds = 0;         // ETargetKinds::NORM_TARGET
constexpr int kStarsTargetKinds = 10'000'000;  // ETargetKinds::SCORE_STARS
constexpr int kModeCount = 3;                  // ELevelMode

// The third level of a stage is rewarded, and every fifth from there.
constexpr int kFirstRewarded = 2;
constexpr int kRewardStride = 5;

// The closing underscore matters: RemoveLevelFiles deletes by this prefix, and
// G_LevelInfoTable.json in the same folder must not match it.
constexpr const char* kLevelFilePrefix = "G_LevelInfo_";

// Integer division splits a stage into three nearly equal runs of modes: of 10 levels, 0 to 3 get
// mode 0, 4 to 6 get mode 1 and 7 to 9 get mode 2. The stage must have levels, or this divides by
// zero.
LevelSettings SettingsOf(const Stage& stage, int level) {
    return {.mode = level * kModeCount / static_cast<int>(stage.levels.size()),
            .kinds = stage.seconds > 0 ? kTimeLimitKinds : kNone,
            .reward_kinds = level % kRewardStride == kFirstRewarded ? kClearRewardKinds : kNone,
            .seconds = stage.seconds};
}

// An absent kind would read as 0, which is a kind: every row says -1 for "none".
Json LevelRow(const Puzzle& puzzle, const LevelId& id, const LevelSettings& settings) {
    return {{"ID", id.level},
            {"StageID", id.stage},
            {"ChapterID", id.chapter},
            {"LevelMode", settings.mode},
            {"LevelKinds", settings.kinds},
            {"RewardKinds", settings.reward_kinds},
            {"TutorialKinds", kNone},
            {"TargetKinds_01", kColoursTargetKinds},
            {"NumTargets_01", puzzle.paths.size()}};
}

// ParseTint yields 0 to 3 for A to D, so StageKinds runs from 1 to 4.
Json StageRow(const Stage& stage, const LevelId& id) {
    return {{"Name", stage.name},
            {"Desc", stage.about},
            {"ID", id.stage},
            {"ChapterID", id.chapter},
            {"StageKinds", kFirstStageKinds + stage.tint},
            {"RewardKinds", kNone},
            {"TutorialKinds", kNone},
            {"UnlockTargetKinds_01", kStarsTargetKinds},
            {"UnlockNumTargets_01", stage.stars}};
}

Json ChapterRow(const Stage& stage, const LevelId& id) {
    return {{"Name", stage.chapter},
            {"ID", id.chapter},
            {"ChapterKinds", kChapterKinds},
            {"RewardKinds", kNone},
            {"TutorialKinds", kNone}};
}

void RemoveLevelFiles(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(kLevelFilePrefix)) {
            std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace

void Pack(const std::vector<Stage>& stages, const std::filesystem::path& asset_dir) {
    // Comes first, so that a set which breaks a rule throws before any old file is deleted.
    CheckSet(stages);
    const auto level_dir = asset_dir / "Tables/Global/LevelInfo";
    std::filesystem::create_directories(level_dir);
    // A stage may have shrunk since the last run, and its surplus files would otherwise stay
    // behind.
    RemoveLevelFiles(level_dir);

    Json index, level_rows, stage_rows, chapter_rows;
    // Starts at -1 so that the first chapter becomes 0. ReadStage refuses an empty chapter name,
    // so the first stage differs from the empty string below and opens that chapter.
    LevelId id{.chapter = -1};
    std::string chapter;
    for (const Stage& stage : stages) {
        if (stage.chapter != chapter) {
            chapter = stage.chapter;
            // The members left out fall back to 0, so stages count afresh in each chapter.
            id = {.chapter = id.chapter + 1};
            chapter_rows.push_back(ChapterRow(stage, id));
        }
        stage_rows.push_back(StageRow(stage, id));
        for (id.level = 0; id.level < std::ssize(stage.levels); ++id.level) {
            const Puzzle& puzzle = stage.levels[id.level].puzzle;
            const LevelSettings settings = SettingsOf(stage, id.level);
            // File names are one ahead of the index: chapter 1, stage 2, level 3 is 10020003 in
            // the index and G_LevelInfo_010020004.bytes on disk.
            WriteFile(level_dir / fmt::format("{}{:09}.bytes", kLevelFilePrefix, id.Unique() + 1),
                      EncodeLevel(puzzle, id, settings));
            level_rows.push_back(LevelRow(puzzle, id, settings));
            index.push_back(id.Unique());
        }
        ++id.stage;
    }
    const Json episodes{{"Level", level_rows}, {"Stage", stage_rows}, {"Chapter", chapter_rows}};
    WriteFile(asset_dir / "Tables/Global/G_EpisodeInfoTable.json", episodes.dump());
    WriteFile(level_dir / "G_LevelInfoTable.json", index.dump());
}

}  // namespace levels
