// When the machine lets the game down, it says so clearly or carries on. It never leaves a dead screen.
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/start.h"
#include "framework/data/config/product_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/purchase_flows.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"
#include "platform/host/desktop_host.h"
#include "platform/host/error_notice.h"
#include "platform/host/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"
#include "platform/storage/disk.h"
#include "platform/storage/files.h"
#include "trust/player.h"

namespace trust {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

// Runs the driver program on the phone with no commands: what it wrote on standard error, and its exit
// status.
std::pair<std::string, int> RunDriverProgram(const app::Options& phone) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw engine::Error("cannot make a pipe");
    }
    const std::string program = test::BuildDir() / "pipeloom-drive";
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        execl(program.c_str(), program.c_str(), "--data-dir", phone.device.data_dir.c_str(), "--services-dir",
              phone.device.services_dir.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    std::string error;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) {
        error.append(buffer.data(), count);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {error, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Every file below the folder, with a digest of what it holds.
std::map<std::string, std::size_t> FilesIn(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path()] = std::hash<std::string>()(*engine::ReadFile(entry.path()));
        }
    }
    return files;
}

// What the window draws now, under the note and with it: each text whole, and "a picture" or "a box" for each
// image.
std::vector<std::string> Drawn(engine::ErrorNotice& notice) {
    engine::DrawList list;
    engine::CollectScreen(list);
    notice.Draw(list);
    std::vector<std::string> drawn;
    for (const engine::DrawList::Item* item : list.Sorted()) {
        if (const auto* text = std::get_if<engine::DrawList::TextShape>(&item->shape)) {
            std::string& whole = drawn.emplace_back();
            for (const engine::TextLayout::Run& run : text->text->Runs()) {
                whole += run.text;
            }
        } else if (const auto* image = std::get_if<engine::DrawList::SpriteShape>(&item->shape)) {
            drawn.emplace_back(image->sprite ? "a picture" : "a box");
        } else {
            drawn.emplace_back("a line");
        }
    }
    return drawn;
}

struct FullDisk final : engine::Disk {
    std::ptrdiff_t Write(int, const char*, std::size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

class Hardship : public testing::Test {
protected:
    Hardship() { setenv("LC_ALL", "en_US", true); }
    ~Hardship() override { engine::LogEvent().Remove(listener_); }

    // A random player quits now and then, so it takes several launches. Only saving may go wrong.
    void PlayWithoutSaving(const std::function<void()>& at_title) {
        const auto moves = MakeShared<int>();
        const int wanted = Rounds(300, 5000);
        const auto launch = [&] {
            drive::Driver driver(options_);
            driver.Do("until 02.TitleScene");
            at_title();
            Player player(driver, dice_, script_);
            for (; *moves < wanted && !engine::device::QuitRequested(); ++*moves) {
                player.Act();
            }
            player.FindWayOut();
            EXPECT_THAT(driver.Errors(), Each(testing::ContainsRegex("be saved|cannot write it")));
        };
        while (*moves < wanted) {
            dice_ = Dice(dice_.Below(INT32_MAX));
            ASSERT_TRUE(EndsWell(StartChild(launch))) << "at move " << *moves;
        }
    }

    // The boot stops at a note that names `name`, as every error does, and closing it quits. The note stands
    // alone, on its own box: nothing of the loading screen shows through. Below the error, it gives `advice`.
    void LaunchToTheNote(const std::string& name, const std::string& advice = "") {
        engine::ErrorNotice notice(app::IsPlayable);
        drive::Driver driver(options_);
        driver.Do("wait 10");
        EXPECT_THAT(notice.Message(), HasSubstr(name));
        EXPECT_EQ(notice.Advice(), advice);
        EXPECT_THAT(Drawn(notice), testing::ElementsAre("a box", HasSubstr(notice.Heading() + name)));
        notice.Dismiss();
        driver.Do("expect app quit");
        EXPECT_THAT(driver.Errors(), Each(HasSubstr(name)));
    }

    // Until the player could begin. `at_start` runs once the window is open.
    engine::Ending RunOnDesktop(const std::function<void()>& at_start = [] {}) {
        return engine::RunOnDesktop(options_.device, {"Pipeloom", "Images/Global/G_Icon", app::IsPlayable},
                                    [&] {
                                        at_start();
                                        app::Start(options_.first_scene);
                                        auto* watcher = engine::Object::Create("Watcher")->Add<Watcher>();
                                        engine::KeepAcrossScenes(watcher->GetObject());
                                        watcher->StartRoutine(Watcher::QuitWhenPlayable());
                                    });
    }

    // In a window, in a process of its own, the start ends at a note that holds `text`, and a tap closes it.
    void StopsAtTheNoteOnTheDesktop(const std::string& text) {
        EXPECT_TRUE(EndsWell(StartChild([&] {
            setenv("SDL_VIDEODRIVER", "dummy", true);
            setenv("SDL_AUDIODRIVER", "dummy", true);
            SDL_Event tap{
                .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
            const engine::ListenerId listener = engine::LogEvent().Add(
                [&](const std::string& message, const std::string&, engine::LogType type) {
                    if (type == engine::LogType::kException) {
                        EXPECT_THAT(message, HasSubstr(text));
                        SDL_PushEvent(&tap);
                    }
                });
            EXPECT_TRUE(RunOnDesktop() == engine::Ending::kCannotGoOn);
            engine::LogEvent().Remove(listener);
        })));
    }

    struct Watcher : engine::Component {
        static engine::Routine QuitWhenPlayable() {
            while (!app::IsPlayable()) {
                co_await engine::WaitForSeconds(0.1f);
            }
            engine::device::Quit();
        }
    };

    test::TempDir folder_;
    app::Options options_ = PhoneIn(folder_);
    Dice dice_{Seed()};
    std::ostringstream script_;
    std::vector<std::string> complaints_;
    engine::ListenerId listener_ =
        engine::LogEvent().Add([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::kMessage) {
                complaints_.push_back(message);
            }
        });
};

// Not even root can make a folder there.
TEST_F(Hardship, TheGameIsPlayedWithoutSavesWhenTheDataFolderIsReadOnly) {
    options_.device.data_dir = options_.device.services_dir = "/proc/pipeloom";
    PlayWithoutSaving(
        [&] { EXPECT_THAT(complaints_, Contains(HasSubstr("cannot be saved. /proc/pipeloom"))); });
}

TEST_F(Hardship, TheGameIsPlayedOnWhenTheDiskFillsUp) {
    PlayWithoutSaving([] { engine::SetDisk(std::make_unique<FullDisk>()); });
}

TEST_F(Hardship, AFullDiskKeepsTheOldSaveAndFailsAPurchaseUntilThereIsRoom) {
    drive::Driver driver(options_);
    driver.Do("until 02.TitleScene");
    CUserInfoStorage& user = CUserInfoStorage::Inst();
    user.UserInfo().SetNumCoins(7);
    ASSERT_TRUE(user.SaveUserInfo());

    engine::SetDisk(std::make_unique<FullDisk>());
    user.UserInfo().SetNumCoins(8);
    EXPECT_FALSE(user.SaveUserInfo());
    driver.Do("expect error UserInfo.bytes: cannot write it: No space left on device");
    for (const STProductInfo& product : CProductInfoTable::Inst().ProductInfoList()) {
        EXPECT_THROW(Func::AcquireProduct(product.m_oID), engine::Error);
    }
    driver.Do(R"(expect saved UserInfo.bytes "NumCoins":7)");
    // The store delivers them again, so they must not have been granted yet.
    EXPECT_EQ(user.UserInfo().NumCoins(), 8);

    engine::SetDisk(nullptr);
    EXPECT_TRUE(user.SaveUserInfo());
    driver.Do(R"(expect saved UserInfo.bytes "NumCoins":8)");
}

// A damaged record of a change to several saves, too, which names the files that the change may replace.
// The other saves stay as they were, but for the app's own record, which has counted the launch by the time
// that the game's saves are read, and the log. The note of a save tells what moving it away does: then the
// game starts without it, on the other saves.
TEST_F(Hardship, ADamagedSaveIsNamedAndKeptAndTheNoteQuits) {
    ASSERT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(options_);
        driver.Do("until 02.TitleScene");
        driver.Do("set coins 5");
    })));
    const fs::path saves = folder_.Path() / kSavesFolder;
    const auto kept = [&] {
        std::map<std::string, std::size_t> files = FilesIn(saves);
        files.erase(saves / "CommonAppInfo.bytes");
        files.erase(saves / "Log.txt");
        return files;
    };
    // A change's record holds nothing of the player's own, so its note does not say that it starts afresh.
    const std::pair<const char*, std::string> cases[] = {
        {"GameInfo.bytes",
         "The file is kept as it is. If you move it away, the game starts without it, and what "
         "it held starts afresh."},
        {"Change.journal", ""},
    };
    for (const auto& [name, advice] : cases) {
        const std::string save = folder_.Write(std::string(kSavesFolder) + name, "damaged!");
        const std::map<std::string, std::size_t> before = kept();
        LaunchToTheNote(save, advice);
        EXPECT_EQ(kept(), before) << name;
        engine::RemoveFile(save);
        drive::Driver driver(options_);
        driver.Do("until 02.TitleScene");
        driver.Do(R"(expect saved UserInfo.bytes "NumCoins":5)");
    }
}

// Whichever the boot chain cannot read or use: a scene, one without its manager or what takes the touches, a
// template, a table, a configuration asset or text, or the services' canvas; in a Korean or Thai
// launch, a text to agree to or the language's table. The title, where the boot ends, takes no touches when
// its manager could not build a part.
TEST_F(Hardship, ADamagedAssetAtTheStartIsNamedAndKeepsTheSavesAndTheNoteQuits) {
    ASSERT_TRUE(EndsWell(StartChild([&] { drive::Driver(options_).Do("until 02.TitleScene"); })));
    std::map<fs::path, std::optional<std::string>> saves;
    for (const auto& entry : fs::recursive_directory_iterator(options_.device.data_dir)) {
        // The app's own record counts the launch.
        if (entry.path().extension() == ".bytes" && entry.path().stem() != "CommonAppInfo") {
            saves[entry.path()] = engine::ReadFile(entry.path());
        }
    }
    ASSERT_FALSE(saves.empty());

    const fs::path assets = folder_.Path() / "damaged";
    options_.device.asset_dirs.insert(options_.device.asset_dirs.begin(), assets);
    constexpr const char* kBroken = "{ broken";
    constexpr const char* kFrameOnly = R"({ "template": "Prefabs/Global/G_SceneFrame" })";
    constexpr const char* kOverlayWithoutRoom = R"({ "rect": {}, "children": [ { "name": "BannerSlot" },
        { "name": "Spinner", "rect": {}, "children": [ { "name": "Wheel", "rect": {} } ] },
        { "name": "SheetSlot", "rect": {} }, { "name": "ToastSlot", "rect": {} } ] })";
    constexpr const char* kNoTouches = R"({ "template": "Prefabs/Global/G_SceneFrame", "overrides": {
        "SceneManager": { "components": { "CSubInitSceneManager": {} } },
        "UIsRoot/EventSystem": { "components": { "EventSystem": null } } } })";
    struct Case {
        const char* file;
        std::string content;
        const char* locale = "en_US";
    };
    // The app's record keeps the language and the consent of the first launch, which was in English. Without
    // it, a launch in another language takes that language up and asks for consent.
    const fs::path app_record = folder_.Path() / kSavesFolder / "CommonAppInfo.bytes";
    const std::string english_app_record = *engine::ReadFile(app_record);
    for (const auto& [file, content, locale] : std::initializer_list<Case>{
             {"Scenes/01.SplashScene.json", kBroken},
             {"Scenes/00.InitScene.json", kFrameOnly},
             {"Scenes/00.InitScene.json", kNoTouches},
             {"Scenes/01.LateSetupScene.json", R"({ "name": "Empty" })"},
             {"Prefabs/SetupScene/SS_ScreenPopupUIs.json", kBroken},
             {"Tables/Global/G_RewardInfoTable.json", kBroken},
             {"Scriptables/Global/G_ProjInfoTable.json", kBroken},
             {"Datas/Global/G_GameConfig.json", kBroken},
             {"Prefabs/TitleScene/TS_VerText.json", kBroken},
             {"Prefabs/TitleScene/TS_Pagination.json", kBroken},
             {"Prefabs/Global/Sound/G_FXSnd.json", kBroken},
             {"Prefabs/Services/Overlay.json", kBroken},
             {"Prefabs/Services/Overlay.json", kOverlayWithoutRoom},
             {"Datas/AgreeScene/AS_Services_Korean.txt", "", "ko_KR.UTF-8"},
             {"Datas/AgreeScene/AS_Privacy_Korean.txt", "\x8a\x1c\xf3w", "ko_KR.UTF-8"},
             {"Tables/Global/StringInfo/G_StrTable_Common_Korean.csv", "", "ko_KR.UTF-8"},
             {"Tables/Global/StringInfo/G_StrTable_Common_Thai.csv", "", "th_TH.UTF-8"}}) {
        fs::remove_all(assets);
        folder_.Write(fs::path("damaged") / file, content);
        if (std::string_view(locale) == "en_US") {
            engine::WriteFile(app_record, english_app_record);
        } else {
            fs::remove(app_record);
        }
        EXPECT_TRUE(EndsWell(StartChild([&] {
            setenv("LC_ALL", locale, true);
            LaunchToTheNote(file);
        }))) << file;
        for (const auto& [path, bytes] : saves) {
            EXPECT_EQ(engine::ReadFile(path), bytes) << path << " after " << file;
        }
    }
}

// The consent comes before the title. A note about what the game does without there closes as it does after
// the title, and the consent can be given: a face that the Korean text tries on its way to the Korean one, or
// the sound of the popup.
TEST_F(Hardship, ANoteAboutWhatTheGameDoesWithoutClosesOverTheConsent) {
    setenv("LC_ALL", "ko_KR.UTF-8", true);
    for (const char* file : {"Fonts/Faces/Loma.otf", "Sounds/Global/G_PopupShow.wav"}) {
        fs::remove_all(folder_.Path() / "assets");
        fs::remove_all(options_.device.data_dir);
        // Neither a font nor a whole sound.
        folder_.Write(fs::path("assets") / file, "RIFF");
        EXPECT_TRUE(EndsWell(StartChild([&] {
            engine::ErrorNotice notice(app::IsPlayable);
            drive::Driver driver(options_);
            driver.Do("until AgreePopup");
            driver.Host().Collect();
            EXPECT_THAT(notice.Message(), HasSubstr(file));
            // The consent shows under it.
            EXPECT_THAT(Drawn(notice), testing::SizeIs(testing::Gt(2)));
            notice.Dismiss();
            driver.Do("expect app running");
            driver.Do("press ServicesUIs/AgreeBtn");
            driver.Do("press PrivacyUIs/AgreeBtn");
            driver.Do("until 02.TitleScene");
            driver.Do(std::string("expect error ") + file);
            driver.Do("expect clean");
        }))) << file;
    }
}

// Whichever is missing: no crash, and if the player is held up, a note that names it.
TEST_F(Hardship, AMissingAssetIsNamedOrDoneWithout) {
    const fs::path assets = folder_.Path() / "assets";
    fs::copy(options_.device.asset_dirs.back(), assets, fs::copy_options::recursive);
    options_.device.asset_dirs = {assets};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file() &&
            (entry.path().extension() != ".bytes" || entry.path().stem().string().ends_with("000000001"))) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);

    const int rounds = Rounds(8, files.size());
    for (int round = 0; round < rounds; ++round) {
        std::swap(files[round], files[round + dice_.Below(files.size() - round)]);
        const fs::path& file = files[round];
        fs::rename(file, folder_.Path() / "taken");
        fs::remove_all(options_.device.data_dir);
        EXPECT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(options_);
            try {
                driver.Do("until 02.TitleScene");
                Player player(driver, dice_, script_);
                for (int moves = 0; moves < 100; ++moves) {
                    player.Act();
                }
                player.FindWayOut();
            } catch (const engine::Error& held_up) {
                // What the driver itself asks of the game fails without being logged.
                driver.Errors().push_back(held_up.what());
                EXPECT_THAT(driver.Errors(), Contains(HasSubstr(file.stem())));
            }
        }))) << "without "
             << file.lexically_relative(assets);
        fs::rename(folder_.Path() / "taken", file);
    }
    Figure("assets taken away", rounds);
}

// Each is named where the game needs it, and the game goes on as it can: texts in a stand-in face, a board
// without dots, a silent clear, and a boot that stops at its note.
TEST_F(Hardship, WhatTheGameNeedsAndCannotFindIsNamed) {
    const fs::path assets = folder_.Path() / "assets";
    fs::copy(options_.device.asset_dirs.back(), assets, fs::copy_options::recursive);
    options_.device.asset_dirs = {assets};
    const struct {
        const char* file;
        std::optional<std::string> content;
        std::vector<std::string> commands;
    } cases[] = {
        {"Images/Board/GS_Target.svg",
         std::nullopt,
         {"until 02.TitleScene", "play 1 1 1", "wait 1", "expect error Images/Board/GS_Target.svg"}},
        {"Sounds/Global/G_Clear.wav",
         std::nullopt,
         {"until 02.TitleScene", "play 1 1 1", "solve", "until ResultPopup",
          "expect error Sounds/Global/G_Clear.wav: there is no such asset"}},
        // The next face stands in for a font's first one, named once.
        {"Fonts/Faces/Quicksand-Medium.ttf",
         "not a font",
         {"until 02.TitleScene", "play 1 1 1", "wait 1",
          "expect error G_Font.json: faces[0]: Fonts/Faces/Quicksand-Medium.ttf: this is not a font"}},
        {"Fonts/Faces/Quicksand-Bold.ttf",
         "not a font",
         {"until 02.TitleScene", "expect text PlayBtn Play",
          "expect error G_BoldFont.json: faces[0]: Fonts/Faces/Quicksand-Bold.ttf: this is not a font",
          "expect error G_ThaiFont.json: faces[0]: Fonts/Faces/Quicksand-Bold.ttf: this is not a font"}},
        {"Tables/Global/StringInfo/G_StrTable_Common.csv",
         "",
         {"wait 10", "expect error Tables/Global/StringInfo/G_StrTable_Common.csv: the table is empty"}},
    };
    for (const auto& [file, content, commands] : cases) {
        const std::string whole = *engine::ReadFile(assets / file);
        if (content) {
            engine::WriteFile(assets / file, *content);
        } else {
            fs::remove(assets / file);
        }
        fs::remove_all(options_.device.data_dir);
        EXPECT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(options_);
            for (const std::string& command : commands) {
                driver.Do(command);
            }
            driver.Do("expect clean");
        }))) << file;
        engine::WriteFile(assets / file, whole);
    }
}

TEST_F(Hardship, NoDisplayIsAClearError) {
    setenv("SDL_VIDEODRIVER", "x11", true);
    unsetenv("DISPLAY");
    EXPECT_THAT([&] { RunOnDesktop(); },
                testing::ThrowsMessage<engine::Error>(HasSubstr("there is no display")));
}

// The sound system's own search for a device, which fails on a configuration that names none, as on a
// machine without a sound card, prints nothing: the game's one line says it.
TEST_F(Hardship, WithoutASoundDeviceTheGameIsSilent) {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("ALSA_CONFIG_PATH", folder_.Write("asound.conf", "").c_str(), true);
    const fs::path output = folder_.Path() / "output.txt";
    EXPECT_TRUE(EndsWell(StartChild([&] {
        std::fflush(nullptr);
        dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        RunOnDesktop();
        EXPECT_THAT(complaints_, testing::ElementsAre(HasSubstr("there is no sound device")));
    })));
    EXPECT_EQ(engine::ReadFile(output), "warning: there is no sound device, so the game is silent\n");
}

// A second copy of the game on the data folder does not start, in a window or without one, and leaves the
// first copy's files as they are, among them the drafts of a change that it has under way. Once the first
// copy is killed, and at the end of every run, the folder is free again.
TEST_F(Hardship, ASecondCopyOnTheDataFolderDoesNotStartAndLeavesTheFirstOnesFilesAlone) {
    // The errors show a folder whose name is not UTF-8 as text.
    options_.device.data_dir += "\xff";
    const std::string saves = engine::Printable(options_.device.data_dir + "/com.pipeloom.game/");
    const auto stage = MakeShared<std::atomic<int>>();
    const pid_t first = StartChild([&] {
        drive::Driver driver(options_);
        driver.Do("until 02.TitleScene");
        engine::WriteFile(options_.device.data_dir + "/com.pipeloom.game/UserInfo.bytes.pending",
                          "under way");
        *stage = 1;
        for (int waits = 0; waits < 6000; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    for (int waits = 0; waits < 6000 && *stage == 0; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(*stage, 1);
    const std::map<std::string, std::size_t> files = FilesIn(folder_.Path());

    const auto [error, status] = RunDriverProgram(options_);
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(error, HasSubstr(saves));
    EXPECT_TRUE(engine::IsUtf8(error));
    StopsAtTheNoteOnTheDesktop(saves);
    EXPECT_EQ(FilesIn(folder_.Path()), files);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    for (int run = 0; run < 2; ++run) {
        drive::Driver driver(options_);
        driver.Do("until 02.TitleScene");
    }
}

// A lock that cannot be held on a folder that can be written would let a second copy in unseen, so the start
// names the lock file and ends in failure before it writes anything.
TEST_F(Hardship, ALockFileThatCannotBeHeldStopsTheStartBeforeItWritesAnything) {
    const fs::path saves = folder_.Path() / kSavesFolder;
    folder_.Write(std::string(kSavesFolder) + "UserInfo.bytes.pending", "under way");
    fs::create_directory(saves / "InUse.lock");
    const std::map<std::string, std::size_t> files = FilesIn(folder_.Path());

    const auto [error, status] = RunDriverProgram(options_);
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(error, HasSubstr((saves / "InUse.lock").string() + ": cannot open it"));
    StopsAtTheNoteOnTheDesktop("InUse.lock: cannot open it");
    EXPECT_EQ(FilesIn(folder_.Path()), files);
}

// However its note is closed, a start that cannot go on ends in failure, so that a script can tell it from
// the player's own quit.
TEST_F(Hardship, AStartThatCannotGoOnEndsInFailureOnceItsNoteIsClosed) {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const SDL_Event tap{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    const SDL_Event back_key{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    const SDL_Event window_closed{.type = SDL_QUIT};
    const auto damaged_save = [&] {
        folder_.Write(std::string(kSavesFolder) + "GameInfo.bytes", "damaged!");
    };
    const auto unknown_scene = [&] { options_.first_scene = "99.NoSuchScene"; };
    using enum engine::Ending;
    const struct {
        const char* what;
        std::function<void()> trouble;
        // Once the note is up, or at once where nothing goes wrong. Without it, the game quits once it can be
        // played, as its own quit button does.
        std::optional<SDL_Event> closing;
        engine::Ending ending;
    } cases[] = {
        {"a tap on the note of a damaged save", damaged_save, tap, kCannotGoOn},
        {"the back key on the note of an unknown scene", unknown_scene, back_key, kCannotGoOn},
        {"the window closed over the note", damaged_save, window_closed, kCannotGoOn},
        {"the window closed during the boot", nullptr, window_closed, kQuit},
        {"the game's own quit", nullptr, std::nullopt, kQuit},
    };
    for (const auto& [what, trouble, closing, ending] : cases) {
        fs::remove_all(options_.device.data_dir);
        const auto launch = [&] {
            auto close = [event = closing]() mutable {
                if (event) {
                    SDL_PushEvent(&*event);
                }
            };
            if (trouble) {
                trouble();
            }
            const engine::ListenerId listener =
                engine::LogEvent().Add([&](const std::string&, const std::string&, engine::LogType type) {
                    if (type == engine::LogType::kException) {
                        close();
                    }
                });
            const engine::Ending end = RunOnDesktop([&] {
                if (!trouble) {
                    close();
                }
            });
            EXPECT_TRUE(end == ending) << what;
            engine::LogEvent().Remove(listener);
        };
        EXPECT_EQ(EndingOf(StartChild(launch), std::chrono::seconds(60)), "") << what;
    }
}

}  // namespace
}  // namespace trust
