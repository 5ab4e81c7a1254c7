// Someone edits a copy of the assets and damages one file. The game never ends by a signal or hangs, always
// leaves the player a way out, names that file in every error it logs, and keeps the saves: as they were when
// the boot stops at its note, and readable when the game goes on. When the file's content is lost and the
// game looked for the file, an error names it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/start.h"
#include "foundation/serialization/packed_val.h"
#include "foundation/values/unique_ids.h"
#include "framework/data/tables/csv_parser.h"
#include "platform/assets/resources.h"
#include "platform/host/device.h"
#include "platform/host/error_notice.h"
#include "platform/storage/files.h"
#include "trust/asset_damage.h"
#include "trust/player.h"

namespace trust {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr auto kTimeLimit = std::chrono::seconds(300);
constexpr int kMoves = 40;

// What a launch tells its parent.
struct Outcome {
    int errors_named = 0;
    int levels_not_opened = 0;
    bool ended_at_note = false;
    bool looked_for_file = false;
};

std::string KindOf(const fs::path& resource) {
    const std::string path = resource.generic_string();
    const std::string extension = resource.extension().string();
    if (extension == ".json") {
        return path.starts_with("Scenes/")                    ? "scene"
               : path.starts_with("Prefabs/")                 ? "template"
               : path.starts_with("Tables/Global/LevelInfo/") ? "level index"
               : path.starts_with("Tables/")                  ? "JSON table"
                                                              : "configuration";
    }
    return extension == ".csv"     ? "CSV table"
           : extension == ".bytes" ? "level"
           : extension == ".svg"   ? "picture"
           : extension == ".wav"   ? "sound"
           : extension == ".txt"   ? "text"
                                   : "font";
}

// By its resource path, or a picture by its bare name, as the atlases hold it.
bool WasSought(const fs::path& file) {
    return engine::resources::WasSought((file.parent_path() / file.stem()).generic_string()) ||
           (file.extension() == ".svg" && engine::resources::WasSought(file.stem().string()));
}

struct LevelNumbers {
    int chapter, stage, level;
};

// Of a level's file, each counted from 0: the file's number is one more than the level's unique ID.
std::optional<LevelNumbers> LevelIn(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (file.extension() != ".bytes" || !stem.starts_with("G_LevelInfo_")) {
        return std::nullopt;
    }
    const std::int64_t id = std::stoll(stem.substr(stem.rfind('_') + 1)) - 1;
    return LevelNumbers{CExtension::ExUniqueLevelIDToChapterID(id), CExtension::ExUniqueLevelIDToStageID(id),
                        CExtension::ExUniqueLevelIDToID(id)};
}

// The levels that are played most: the first stage's first few, and each stage's first.
bool IsFuzzed(const fs::path& resource) {
    const std::string stem = resource.stem().string();
    return resource.extension() != ".bytes" || stem.ends_with("0001") ||
           stem.starts_with("G_LevelInfo_00000000");
}

// An error names the file; or says that another file looked in vain for the object by the name that it lost;
// or names what the damage put in, where it is looked for; or a text key that the damage took away or put in.
testing::Matcher<std::string> NamesTheDamage(const std::string& resource, const Damage& damage,
                                             std::set<std::string> text_keys) {
    std::vector<testing::Matcher<std::string>> names{HasSubstr(resource)};
    if (const std::string& name = damage.lost_name; !name.empty()) {
        names.push_back(testing::ContainsRegex("there is no object \"([^\"]*/)?" + name + '"'));
        names.push_back(HasSubstr('/' + name + ": there is no such object"));
        names.push_back(HasSubstr(": " + name + " is missing"));
    }
    if (!damage.new_name.empty()) {
        names.push_back(HasSubstr(damage.new_name));
    }
    if (!damage.new_text_key.empty()) {
        text_keys.insert(damage.new_text_key);
    }
    names.push_back(testing::Truly([text_keys](const std::string& error) {
        return text_keys.contains(error.substr(0, error.find(": no string table")));
    }));
    return testing::AnyOfArray(names);
}

// The keys of a string table whose text the damage took away.
std::set<std::string> LostTextKeys(const fs::path& file, const std::string& original, const Damage& damage) {
    std::set<std::string> keys;
    if (file.extension() != ".csv") {
        return keys;
    }
    const auto damaged = CSVParser::Parse(damage.content.value_or(""));
    for (const CSVParser::Row& row : CSVParser::Parse(original)) {
        const bool kept = std::ranges::any_of(damaged, [&](const CSVParser::Row& other) {
            return other.contains("Str") && other.contains("ID") && other.at("ID") == row.at("ID");
        });
        if (!kept) {
            keys.insert(row.at("ID"));
        }
    }
    return keys;
}

std::map<fs::path, std::string> ReadFiles(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder)] = *engine::ReadFile(entry.path());
        }
    }
    return files;
}

class DamagedAssets : public testing::Test {
protected:
    DamagedAssets() {
        setenv("LC_ALL", "en_US", true);
        fs::copy(test::BuildDir() / "assets", assets_, fs::copy_options::recursive);
        options_.device.asset_dirs = {assets_};
        for (const auto& entry : fs::recursive_directory_iterator(assets_)) {
            if (entry.is_regular_file() && IsFuzzed(entry.path())) {
                const fs::path file = entry.path().lexically_relative(assets_);
                files_[KindOf(file)].push_back(file);
            }
        }
        for (auto& [kind, files] : files_) {
            std::ranges::sort(files);
            kinds_.push_back(kind);
        }
        MakeProgress();
    }

    // Some stars and coins, kept aside to be put back before each launch.
    void MakeProgress() {
        EXPECT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(options_);
            driver.Do("until 02.TitleScene");
            driver.Do("set cleared 1 1 3");
            driver.Do("set coins 75");
            driver.Do("expect clean");
        })));
        fs::rename(options_.device.data_dir, progress_);
        saves_ = ReadFiles(progress_);
    }

    void PutBackProgress() {
        fs::remove_all(options_.device.data_dir);
        fs::remove_all(options_.device.services_dir);
        fs::copy(progress_, options_.device.data_dir, fs::copy_options::recursive);
    }

    // Plays a little, and looks for the way out; a damaged level is opened first. A note at boot is closed at
    // once, and quits.
    void Launch(const fs::path& file, const testing::Matcher<std::string>& names_it, Outcome& outcome) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failures = result.total_part_count();
        engine::ErrorNotice notice(app::IsPlayable);
        drive::Driver driver(options_);
        Player player(driver, dice_, script_);
        try {
            const bool at_title = driver.Execute("until 02.TitleScene")["ok"].get<bool>();
            if (!notice.Message().empty()) {
                notice.Dismiss();
            }
            outcome.ended_at_note = engine::device::QuitRequested();
            if (!at_title && !outcome.ended_at_note) {
                throw engine::Error("the boot has stopped without a note");
            }
            if (const auto level = LevelIn(file); level && !outcome.ended_at_note) {
                player.Open(level->chapter, level->stage, level->level);
            }
            for (int move = 0; move < kMoves && !engine::device::QuitRequested(); ++move) {
                player.Act();
            }
            player.FindWayOut();
        } catch (const engine::Error& stuck) {
            ADD_FAILURE() << "the player is stuck: " << stuck.what();
        }
        // The driver opens a level as a tap would, and answers with the error that the tap would log.
        for (const std::string& reason : player.LevelsNotOpened()) {
            EXPECT_THAT(reason, names_it);
            outcome.errors_named += names_it.Matches(reason);
        }
        outcome.levels_not_opened = static_cast<int>(player.LevelsNotOpened().size());
        outcome.looked_for_file = WasSought(file);
        for (const std::string& error : driver.Errors()) {
            EXPECT_THAT(error, names_it);
            outcome.errors_named += names_it.Matches(error);
        }
        if (result.total_part_count() != failures) {
            std::printf("what the player did:\n%s", script_.str().c_str());
        }
    }

    void CheckSaves(const Outcome& outcome) {
        const std::map<fs::path, std::string> saves = ReadFiles(options_.device.data_dir);
        for (const auto& [name, content] : saves) {
            if (name.extension() == ".bytes") {
                EXPECT_NO_THROW(Packing::FromMsgPack(Packing::FromBase64(content))) << name;
            }
        }
        if (!outcome.ended_at_note) {
            return;
        }
        // The start of the boot has counted the launch by then.
        for (const auto& [name, content] : saves_) {
            if (name.filename() != "CommonAppInfo.bytes") {
                EXPECT_TRUE(saves.contains(name) && saves.at(name) == content)
                    << "the boot stopped, and " << name << " changed";
            }
        }
    }

    test::TempDir folder_;
    const fs::path assets_ = folder_.Path() / "assets";
    const fs::path progress_ = folder_.Path() / "progress";
    app::Options options_ = PhoneIn(folder_);
    // By kind, so that each kind is tried as often, however few files it has.
    std::map<std::string, std::vector<fs::path>> files_;
    std::vector<std::string> kinds_;
    std::map<fs::path, std::string> saves_;
    Dice dice_{Seed()};
    std::ostringstream script_;
};

TEST_F(DamagedAssets, AreNamedAndNeverCrashTheGameOrTouchTheSaves) {
    std::map<std::string, long> figures;
    int round = 0;
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (const int rounds = Rounds(6, 600); round < rounds; ++round) {
        const int failures = result.total_part_count();
        const fs::path& file = dice_.Pick(files_[dice_.Pick(kinds_)]);
        const fs::path path = assets_ / file;
        const std::string original = *engine::ReadFile(path);
        const Damage damage = DamageFile(original, file.extension() == ".json", dice_);
        if (damage.content) {
            engine::WriteFile(path, *damage.content);
        } else {
            fs::remove(path);
        }
        PutBackProgress();

        const auto names_it = NamesTheDamage((file.parent_path() / file.stem()).generic_string(), damage,
                                             LostTextKeys(file, original, damage));
        const auto outcome = MakeShared<Outcome>();
        const std::string ending =
            EndingOf(StartChild([&] { Launch(file, names_it, *outcome); }), kTimeLimit);
        EXPECT_EQ(ending, "");
        if (damage.is_loss && outcome->looked_for_file) {
            EXPECT_GT(outcome->errors_named, 0) << "the game looked for the file and never named its loss";
            ++figures["lost files that the game looked for, and named: " + KindOf(file)];
        }
        CheckSaves(*outcome);
        EXPECT_EQ(result.total_part_count(), failures)
            << "seed " << Seed() << ", round " << round << ": " << file.generic_string() << ", "
            << damage.kind << (damage.detail.empty() ? "" : ": ") << damage.detail;
        engine::WriteFile(path, original);

        ++figures["damages: " + damage.kind];
        ++figures["damaged files: " + KindOf(file)];
        figures["errors named"] += outcome->errors_named;
        figures["levels that did not open, and left the title usable"] += outcome->levels_not_opened;
        figures["launches ended at the boot's note"] += outcome->ended_at_note;
    }
    Figure("damaged assets", round);
    for (const auto& [name, count] : figures) {
        Figure(name, count);
    }
}

}  // namespace
}  // namespace trust
