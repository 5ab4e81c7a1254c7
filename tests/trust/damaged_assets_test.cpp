// Someone edits a copy of the assets and damages one file, and launches in English, Korean or Thai. The game
// never ends by a signal or hangs, always leaves the player a way out, names that file in every error it
// logs, writes nothing that is not UTF-8, and keeps the saves: as they were when the boot stops at its note,
// and readable when the game goes on. When the file's content is lost and the game looked for the file, an
// error names it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/start.h"
#include "drive/screen_objects.h"
#include "foundation/serialization/packed_val.h"
#include "foundation/values/unique_ids.h"
#include "framework/core/scene_names.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/tables/csv_parser.h"
#include "platform/assets/resources.h"
#include "platform/host/device.h"
#include "platform/host/error_notice.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "trust/asset_damage.h"
#include "trust/drawing.h"
#include "trust/player.h"
#include "trust/utf8_check.h"

namespace trust {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr auto kTimeLimit = std::chrono::seconds(300);
constexpr int kMoves = 40;

struct Locale {
    std::string_view name;
    // As the files for it end: "G_StrTable_Common_Korean.csv".
    std::string_view language;
};

// Korea asks for consent to its terms and privacy notice before the title; the others ask for none.
constexpr Locale kLocales[] = {{"en_US", "English"}, {"ko_KR", "Korean"}, {"th_TH", "Thai"}};

// What a launch tells its parent.
struct Outcome {
    int errors_named = 0;
    int levels_not_opened = 0;
    bool ended_at_note = false;
    bool looked_for_file = false;
};

// Empty for a file that the game never opens, such as a font's licence.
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
    return extension == ".csv"                          ? "CSV table"
           : extension == ".bytes"                      ? "level"
           : extension == ".svg"                        ? "picture"
           : extension == ".wav"                        ? "sound"
           : extension == ".txt"                        ? "text"
           : extension == ".ttf" || extension == ".otf" ? "font"
                                                        : "";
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

// A file of one language, such as "AS_Privacy_Korean.txt", is damaged only where that language is used.
bool IsUsedIn(const fs::path& file, const Locale& locale) {
    const std::string stem = file.stem().string();
    return std::ranges::none_of(kLocales, [&](const Locale& other) {
        return other.language != locale.language && stem.ends_with("_" + std::string(other.language));
    });
}

// A file for one language beside one for all, as "G_StrTable_Common_Korean.csv" beside
// "G_StrTable_Common.csv": the game does without it in silence, as it is meant to, and takes the other.
bool IsVariant(const fs::path& file, const fs::path& assets) {
    const std::string stem = file.stem().string();
    return std::ranges::any_of(kLocales, [&](const Locale& locale) {
        const std::string suffix = "_" + std::string(locale.language);
        return stem.ends_with(suffix) &&
               fs::exists(assets / file.parent_path() /
                          (stem.substr(0, stem.size() - suffix.size()) + file.extension().string()));
    });
}

// Whether the game can tell that the file lost what it held. A language's variant that is missing falls back,
// and a text cut between two characters cannot be told from a shorter text.
bool IsTellable(const fs::path& file, const Damage& damage, const fs::path& assets) {
    const bool falls_back = damage.kind == "missing" && IsVariant(file, assets);
    const bool looks_whole = KindOf(file) == "text" && damage.kind == "cut in half" &&
                             FindNonUtf8(*damage.content) == std::string::npos;
    return damage.is_loss && !falls_back && !looks_whole;
}

// The launch's standard output and error go to `file`, for its parent to read.
void WriteOutputTo(const fs::path& file) {
    std::fflush(nullptr);
    const int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
}

void ExpectUtf8(const std::string& text, const std::string& what) {
    if (const std::size_t at = FindNonUtf8(text); at != std::string::npos) {
        ADD_FAILURE() << what << " is not UTF-8 at byte " << at << ": " << AroundByte(text, at);
    }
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

// The extensions that an error gives the resource, as in "Fonts/Faces/Loma.ttf".
std::set<std::string> ExtensionsIn(const std::string& error, const std::string& resource) {
    std::set<std::string> extensions;
    for (std::size_t at = error.find(resource + '.'); at != error.npos;
         at = error.find(resource + '.', at + 1)) {
        const std::size_t start = at + resource.size();
        const std::size_t end = error.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1);
        if (end != start + 1) {
            extensions.insert(error.substr(start, end - start));
        }
    }
    return extensions;
}

// What an error says of the damaged file is true: it gives the file its own extension, and does not call cut
// short a file that noise replaced, which is no file of its kind at all.
MATCHER_P2(IsTrueOf, file, damage, "is true of " + file.generic_string()) {
    const std::set<std::string> extensions =
        ExtensionsIn(arg, (file.parent_path() / file.stem()).generic_string());
    if (!extensions.empty() && !extensions.contains(file.extension().string())) {
        *result_listener << "gives the file another extension";
        return false;
    }
    if (damage.kind == "noise" && arg.find(file.generic_string() + ": cut short") != arg.npos) {
        *result_listener << "calls noise cut short";
        return false;
    }
    return true;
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
        fs::copy(test::BuildDir() / "assets", assets_, fs::copy_options::recursive);
        options_.device.asset_dirs = {assets_};
        for (const Locale& locale : kLocales) {
            FilesByKind& files = files_[locale.name];
            for (const auto& entry : fs::recursive_directory_iterator(assets_)) {
                const fs::path file = entry.path().lexically_relative(assets_);
                if (entry.is_regular_file() && IsFuzzed(file) && !KindOf(file).empty() &&
                    IsUsedIn(file, locale)) {
                    files[KindOf(file)].push_back(file);
                }
            }
            for (auto& [kind, of_kind] : files) {
                std::ranges::sort(of_kind);
                kinds_[locale.name].push_back(kind);
            }
            MakeProgress(locale.name);
        }
    }

    // Some stars and coins, kept aside to be put back before each launch in that locale. Consent is asked
    // again at each launch where it is due, so that its texts are read.
    void MakeProgress(std::string_view locale) {
        setenv("LC_ALL", std::string(locale).c_str(), true);
        EXPECT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(options_);
            if (locale == "ko_KR") {
                driver.Do("press ServicesUIs/AgreeBtn");
                driver.Do("press PrivacyUIs/AgreeBtn");
            }
            driver.Do("until 02.TitleScene");
            driver.Do("set cleared 1 1 3");
            driver.Do("set coins 75");
            CCommonAppInfoStorage::Inst().AppInfo().SetIsAgree(false);
            CCommonAppInfoStorage::Inst().SaveAppInfo();
            driver.Do("expect clean");
        })));
        const fs::path progress = progress_ / locale;
        fs::create_directories(progress_);
        fs::rename(options_.device.data_dir, progress);
        saves_[locale] = ReadFiles(progress);
    }

    void PutBackProgress(std::string_view locale) {
        fs::remove_all(options_.device.data_dir);
        fs::remove_all(options_.device.services_dir);
        fs::copy(progress_ / locale, options_.device.data_dir, fs::copy_options::recursive);
    }

    // Up to the title, giving consent where it is asked. A note is closed as a player would: before the tap
    // on the consent, or once the boot has gone as far as it goes. Tells whether the app ended at the note.
    static bool Boot(drive::Driver& driver, Player& player, engine::ErrorNotice& notice) {
        const auto is_at_title = [] { return engine::scenes::Active()->Name() == KCDefine::B_SCENE_N_TITLE; };
        const auto is_asked = [] { return drive::FindOnScreen("AgreePopup") != nullptr; };
        for (bool agreed = false;;) {
            bool has_stopped = false;
            try {
                driver.RunUntil("the title", [&] { return is_at_title() || is_asked(); });
            } catch (const engine::Error&) {
                has_stopped = true;
            }
            if (!notice.Message().empty()) {
                notice.Dismiss();
            }
            if (engine::device::QuitRequested()) {
                return true;
            }
            if (has_stopped) {
                throw engine::Error("the boot has stopped without a note");
            }
            if (is_at_title()) {
                return false;
            }
            if (std::exchange(agreed, true)) {
                throw engine::Error("the consent is asked again after both agreements");
            }
            player.Do("press ServicesUIs/AgreeBtn");
            player.Do("press PrivacyUIs/AgreeBtn");
        }
    }

    // Plays a little, and looks for the way out; a damaged level is opened first. A note at boot is closed at
    // once, and quits.
    void Launch(const fs::path& file, const Damage& damage, const testing::Matcher<std::string>& names_it,
                Outcome& outcome) {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failures = result.total_part_count();
        engine::ErrorNotice notice(app::IsPlayable);
        drive::Driver driver(options_);
        Drawing drawing(driver.Host());
        driver.WrapFrames([&] { drawing.Frame(); });
        Player player(driver, dice_, script_);
        try {
            outcome.ended_at_note = Boot(driver, player, notice);
            if (!outcome.ended_at_note) {
                // So that the script replays the launch.
                script_ << "until 02.TitleScene\n";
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
            EXPECT_THAT(reason, IsTrueOf(file, damage));
            outcome.errors_named += names_it.Matches(reason);
        }
        outcome.levels_not_opened = static_cast<int>(player.LevelsNotOpened().size());
        outcome.looked_for_file = WasSought(file);
        for (const std::string& error : driver.Errors()) {
            EXPECT_THAT(error, names_it);
            EXPECT_THAT(error, IsTrueOf(file, damage));
            outcome.errors_named += names_it.Matches(error);
        }
        if (result.total_part_count() != failures) {
            std::printf("what the player did:\n%s", script_.str().c_str());
        }
    }

    void CheckSaves(std::string_view locale, const Outcome& outcome) {
        const std::map<fs::path, std::string> saves = ReadFiles(options_.device.data_dir);
        for (const auto& [name, content] : saves) {
            if (name.extension() == ".bytes") {
                EXPECT_NO_THROW(Packing::FromMsgPack(Packing::FromBase64(content))) << name;
            }
            if (name.filename() == "Log.txt") {
                ExpectUtf8(content, "Log.txt");
            }
        }
        if (!outcome.ended_at_note) {
            return;
        }
        // The start of the boot has counted the launch by then.
        for (const auto& [name, content] : saves_.at(locale)) {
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
    const fs::path output_ = folder_.Path() / "output.txt";
    // By locale, and then by kind, so that each kind is tried as often, however few files it has.
    using FilesByKind = std::map<std::string, std::vector<fs::path>>;
    std::map<std::string_view, FilesByKind> files_;
    std::map<std::string_view, std::vector<std::string>> kinds_;
    std::map<std::string_view, std::map<fs::path, std::string>> saves_;
    Dice dice_{Seed()};
    std::ostringstream script_;
};

TEST_F(DamagedAssets, AreNamedAndNeverCrashTheGameOrTouchTheSaves) {
    std::map<std::string, long> figures;
    int round = 0;
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    // Each locale as often, from one that the seed picks.
    const int first_locale = dice_.Below(std::size(kLocales));
    for (const int rounds = Rounds(6, 600); round < rounds; ++round) {
        const int failures = result.total_part_count();
        const std::string_view locale = kLocales[(first_locale + round) % std::size(kLocales)].name;
        const fs::path& file = dice_.Pick(files_[locale][dice_.Pick(kinds_[locale])]);
        const fs::path path = assets_ / file;
        const std::string original = *engine::ReadFile(path);
        const Damage damage = DamageFile(original, file.extension() == ".json", dice_);
        if (damage.content) {
            engine::WriteFile(path, *damage.content);
        } else {
            fs::remove(path);
        }
        PutBackProgress(locale);
        setenv("LC_ALL", std::string(locale).c_str(), true);

        const auto names_it = NamesTheDamage((file.parent_path() / file.stem()).generic_string(), damage,
                                             LostTextKeys(file, original, damage));
        const auto outcome = MakeShared<Outcome>();
        const std::string ending = EndingOf(StartChild([&] {
                                                script_ << "launch locale=" << locale << '\n';
                                                WriteOutputTo(output_);
                                                Launch(file, damage, names_it, *outcome);
                                            }),
                                            kTimeLimit);
        EXPECT_EQ(ending, "");
        const std::string output = *engine::ReadFile(output_);
        std::fwrite(output.data(), 1, output.size(), stdout);
        ExpectUtf8(output, "what the launch wrote");
        if (IsTellable(file, damage, assets_) && outcome->looked_for_file) {
            EXPECT_GT(outcome->errors_named, 0) << "the game looked for the file and never named its loss";
            ++figures["lost files that the game looked for, and named: " + KindOf(file)];
            ++figures[fmt::format("lost files that the game looked for, and named, in {}", locale)];
        }
        CheckSaves(locale, *outcome);
        EXPECT_EQ(result.total_part_count(), failures)
            << "seed " << Seed() << ", round " << round << ", " << locale << ": " << file.generic_string()
            << ", " << damage.kind << (damage.detail.empty() ? "" : ": ") << damage.detail;
        engine::WriteFile(path, original);

        ++figures[fmt::format("launches in {}", locale)];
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

// A part that a screen requires, taken out of its template or renamed: the error names the file, and the
// game goes on as for a scene that cannot be read. In play, the note closes and the title and its levels
// work; in the boot chain, the consent included, the start cannot go on, and closing the note ends it.
class DamagedPrefabs : public testing::Test {
protected:
    struct Case {
        const char* file;
        ObjectDamage damage;
        const char* object;
        const char* component;
        const char* locale;
        // To the fault, each answer as it may be, and then what the note must say.
        std::vector<std::string> to_the_fault;
        const char* error;
        // From the note closed, each must succeed; none for a start that cannot go on.
        std::vector<std::string> way_on;
    };

    void Check(const Case& each) {
        const fs::path damaged = assets_ / each.file;
        fs::remove_all(assets_);
        fs::create_directories(damaged.parent_path());
        engine::WriteFile(damaged, DamageObject(*engine::ReadFile(test::BuildDir() / "assets" / each.file),
                                                each.object, each.damage, each.component));
        fs::remove_all(options_.device.data_dir);
        const std::string ending = EndingOf(StartChild([&] {
                                                setenv("LC_ALL", each.locale, true);
                                                engine::ErrorNotice notice(app::IsPlayable);
                                                drive::Driver driver(options_);
                                                for (const std::string& command : each.to_the_fault) {
                                                    driver.Execute(command);
                                                }
                                                Close(driver, notice, each);
                                            }),
                                            kTimeLimit);
        EXPECT_EQ(ending, "") << each.file << " without " << each.object;
    }

    static void Close(drive::Driver& driver, engine::ErrorNotice& notice, const Case& each) {
        EXPECT_THAT(notice.Message(), HasSubstr(each.error));
        EXPECT_THAT(driver.Errors(), testing::Each(HasSubstr(each.file)));
        notice.Dismiss();
        EXPECT_EQ(notice.HasStoppedTheGame(), each.way_on.empty());
        driver.Do(each.way_on.empty() ? "expect app quit" : "expect app running");
        driver.Errors().clear();
        for (const std::string& command : each.way_on) {
            driver.Do(command);
        }
        driver.Do("expect clean");
    }

    test::TempDir folder_;
    const fs::path assets_ = folder_.Path() / "damaged";
    app::Options options_ = [this] {
        app::Options options = PhoneIn(folder_);
        options.device.asset_dirs.insert(options.device.asset_dirs.begin(), assets_);
        return options;
    }();
};

TEST_F(DamagedPrefabs, APartThatAScreenRequiresIsNamedAndTheGameGoesOnAsForASceneThatCannotBeRead) {
    using enum ObjectDamage;
    const std::vector<std::string> boot{"until 02.TitleScene", "wait 1"};
    const std::vector<std::string> consent{"until AgreePopup", "wait 1"};
    const std::vector<std::string> title_works{"until 02.TitleScene", "press PlayBtn", "press Stage1/SelBtn",
                                               "expect shown StagePageView/LevelBtn1"};
    const std::vector<std::string> leave_level = {"back", "press LeaveBtn", "until 02.TitleScene",
                                                  "press PlayBtn", "expect shown ChapterPageView/Stage1"};
    const std::vector<std::string> open_level{"until 02.TitleScene", "play 1 1 1", "until 02.TitleScene",
                                              "wait 1"};
    const std::vector<std::string> open_timed_level{"until 02.TitleScene", "play 1 5 1",
                                                    "until 02.TitleScene", "wait 1"};
    const std::vector<std::string> clear_level{"until 02.TitleScene", "play 1 1 1", "solve", "wait 3"};
    const std::vector<std::string> open_stage{"until 02.TitleScene", "press PlayBtn", "press Stage1/SelBtn",
                                              "wait 1"};
    const std::vector<std::string> back_to_chapters{"back", "expect shown ChapterPageView/Stage1"};
    const char* frame = "Prefabs/Global/G_SceneFrame.json";
    const char* agree_block = "Prefabs/AgreeScene/AS_AgreeBlock.json";
    const char* countdown = "Prefabs/GameScene/GS_Countdown.json";
    const char* result = "Prefabs/Global/Popup/G_ResultPopup.json";
    const Case cases[] = {
        // Before the title, in every scene: the frame's roots, which the set-up places and screens fill.
        {frame, kRenamed, "Canvas", "", "en_US", boot, "Canvas is missing; the roots came from"},
        {frame, kDropped, "PopupUIs", "", "ko_KR", consent, "PopupUIs is missing"},
        {frame, kComponentDropped, "Canvas", "Canvas", "en_US", boot,
         "G_SceneFrame.json): Canvas: Canvas is missing"},
        {"Prefabs/SetupScene/SS_ScreenPopupUIs.json", kDropped, "ScreenPopupUIs", "", "en_US", boot,
         "ScreenPopupUIs is missing"},
        {"Prefabs/Services/Overlay.json", kComponentDropped, "SystemOverlay", "Canvas", "en_US", boot,
         "Canvas is missing"},
        // The consent: without its check marks or its buttons it could never be given.
        {agree_block, kDropped, "CheckImg", "", "ko_KR", consent, "AS_AgreeBlock.json): CheckImg is missing"},
        {agree_block, kRenamed, "CheckImg", "", "ko_KR", consent, "AS_AgreeBlock.json): CheckImg is missing"},
        {agree_block, kRenamed, "AgreeBtn", "", "ko_KR", consent, "AS_AgreeBlock.json): AgreeBtn is missing"},
        {agree_block, kDropped, "WellImg", "", "ko_KR", consent, "AS_AgreeBlock.json): DescText is missing"},
        {"Prefabs/Kit/BareBtn.json", kComponentDropped, "BareBtn", "Button", "ko_KR", consent,
         "Button is missing"},
        // In play: a level that cannot be set up leads back to the title.
        {countdown, kDropped, "CountdownText_01", "", "en_US", open_timed_level,
         "GS_Countdown.json): CountdownText_01 is missing", title_works},
        {countdown, kRenamed, "CountdownText_03", "", "th_TH", open_level,
         "GS_Countdown.json): CountdownText_03 is missing", title_works},
        {"Prefabs/Engine/E_Block.json", kComponentDropped, "Mark", "SpriteRenderer", "en_US", open_level,
         "E_Block.json: Focus (from Prefabs/Engine/E_Focus.json)/Mark: SpriteRenderer is missing",
         title_works},
        // A popup that cannot be made does not open, and the level can be left.
        {result, kRenamed, "ClearUIs", "", "en_US", clear_level, "ClearUIs is missing", leave_level},
        {result, kDropped, "ClearFailUIs", "", "en_US", clear_level, "ClearFailUIs is missing", leave_level},
        // A stage whose level buttons cannot be set up stays shut, and the chapters can be seen again.
        {"Prefabs/Kit/BareBtn.json", kComponentDropped, "BareBtn", "CTouchInteractable", "en_US", open_stage,
         "CTouchInteractable is missing", back_to_chapters},
    };
    for (const Case& each : cases) {
        Check(each);
    }
}

}  // namespace
}  // namespace trust
