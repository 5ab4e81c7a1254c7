// A life is one phone, from its first launch on. It is written down as a scenario, which replays a failure.
#include <deque>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/serialization/conversions.h"
#include "game/core/records/game_info.h"
#include "game/core/records/user_info.h"
#include "platform/storage/files.h"
#include "trust/player.h"

namespace trust {
namespace {

// Shared by all launches of a life. The launch limit below sets when the player stops making
// moves; finding the way out may add frames to both.
constexpr int kFramesOfALife = 20'000;
constexpr int kFramesOfALaunch = 8'000;
constexpr int kFramesPerPicture = 500;
constexpr int kLinesShown = 40;

// en_US stands twice to get two lives in five, as the first screen size below gets half.
constexpr const char* kLocales[] = {"en_US", "en_US", "de_DE", "ko_KR", "th_TH"};
constexpr engine::Int2 kScreens[] = {{720, 1280}, {720, 1280}, {540, 1200}, {768, 1024}};
constexpr int kCoins[] = {0, 60, 5000};
constexpr int kPercentsCleared[] = {0, 5, 50, 100};

class Life {
public:
    // The seed settles the saves, locale, screen and launches. Both saves also go into the script,
    // so a replay starts from the same phone.
    explicit Life(std::uint32_t seed) : dice_(seed) {
        CUserInfo user;
        user.SetNumCoins(dice_.Pick(kCoins));
        WriteSave("UserInfo.bytes", CExtension::ExToMsgPackBase64Str(user));
        WriteSave("GameInfo.bytes", CExtension::ExToMsgPackBase64Str(Progress(dice_.Pick(kPercentsCleared))));
    }

    // Whether all went well.
    bool Live(int frames) {
        const char* locale = dice_.Pick(kLocales);
        // Set before the child starts, which inherits the environment. Locale and screen are
        // picked once and stay the same for each launch of this life.
        setenv("LC_ALL", locale, true);
        app::Options options = PhoneIn(folder_);
        const engine::Int2 screen = options.device.screen = dice_.Pick(kScreens);
        while (*frames_ < frames) {
            // Flushed before the child starts; otherwise its copy of the stream would hold this
            // text too and could write it a second time.
            script_ << fmt::format("launch locale={} screen={}x{}", locale, screen.x, screen.y) << std::endl;
            // Cut to the life's limit: at frame 15,000 of 20,000, a draw of 8,000 ends at 20,000.
            const int last_frame = std::min(frames, *frames_ + dice_.Between(1, kFramesOfALaunch));
            // The child's draws happen in its own memory and do not move dice_ here, so its seed
            // is drawn on this side.
            Dice dice(dice_.Below(INT32_MAX));
            if (!EndsWell(StartChild([&] { Launch(options, dice, last_frame); }))) {
                return false;
            }
        }
        return true;
    }

    int Frames() const { return *frames_; }
    std::string ScriptPath() const { return folder_.Path() / "script.txt"; }

private:
    static CGameInfo Progress(int percent) {
        const auto ids = CExtension::ExMsgPackJSONStrToObj<std::vector<std::int64_t>>(
            *engine::ReadFile(test::BuildDir() / "assets/Tables/Global/LevelInfo/G_LevelInfoTable.json"));
        CGameInfo game;
        // Clears the first levels in the table's order, rounding down: 5 percent of 250 is 12. At
        // 0 the span is empty, and at 100 it is the whole table.
        for (const std::int64_t id : std::span(ids).first(ids.size() * percent / 100)) {
            const auto record = Factory::MakeClearInfo(CExtension::ExUniqueLevelIDToID(id),
                                                       CExtension::ExUniqueLevelIDToStageID(id),
                                                       CExtension::ExUniqueLevelIDToChapterID(id));
            record->SetNumStars(1);
            record->SetBestScore(20);
            game.m_oClearInfoDict.emplace(id, record);
        }
        return game;
    }

    void WriteSave(const std::string& name, const std::string& text) {
        folder_.Write(kSavesFolder + name, text);
        // Base64 has no spaces or line breaks, so the whole save fits on one line of the script.
        script_ << "write " << kSavesFolder << name << ' ' << text << std::endl;
    }

    void Launch(const app::Options& options, Dice& dice, int last_frame) {
        drive::Driver driver(options);
        // Must be in place before the first command, so that the frames each command runs are
        // counted.
        driver.WrapFrames([&] { Frame(driver.Host()); });
        Player player(driver, dice, script_);
        while (*frames_ < last_frame && !engine::device::QuitRequested()) {
            dice.OneIn(150) ? player.FindWayOut() : player.Act();
            // Asked of the driver directly, not through the player, so these checks are not
            // written to the script.
            driver.Do("expect clean");
        }
        // Each launch that gets this far must also end at a way out. If the app has asked to quit,
        // this returns without sending a command.
        player.FindWayOut();
        driver.Do("expect clean");
    }

    // Time in the background does not count.
    void Frame(engine::WindowlessHost& host) {
        // Compared after the host's frame: if the clock's count has not moved, the frame is
        // neither counted nor painted.
        const auto frame = engine::clock::FrameCount();
        host.Frame();
        if (engine::clock::FrameCount() != frame) {
            host.Collect();
            // The count goes on across launches, so pictures come at every 500th frame of the
            // life, not of the launch.
            if (++*frames_ % kFramesPerPicture == 0) {
                host.Paint();
            }
        }
    }

    Dice dice_;
    // Must stay above script_: members are built in this order, and the script's path lies in this
    // folder.
    test::TempDir folder_;
    // Opened for appending, since the parent and its children write to it in turn.
    std::ofstream script_{ScriptPath(), std::ios::app};
    // Counted up in the child and read by the parent, whose loop in Live would not end with an
    // ordinary int.
    std::shared_ptr<int> frames_ = MakeShared<int>();
};

std::string Report(const Life& life, std::uint32_t seed) {
    // Named by seed in the build directory, so reports of different lives do not overwrite each
    // other.
    const std::string kept = test::BuildDir() / fmt::format("random-play-{}.txt", seed);
    engine::WriteFile(kept, *engine::ReadFile(life.ScriptPath()));
    std::ifstream script(kept);
    std::deque<std::string> lines;
    for (std::string line; std::getline(script, line);) {
        // The lines that write saves are very long, so each is cut for the report; the kept file
        // has them whole.
        lines.push_back(line.substr(0, 100));
    }
    std::string report = "To replay it: pipeloom-scenario " + kept + "\nIts last commands:\n";
    // The smaller number keeps the start inside the list: 12 lines show all 12, and 300 show the
    // last 40.
    for (auto line = lines.end() - std::min<int>(lines.size(), kLinesShown); line != lines.end(); ++line) {
        report += "    " + *line + '\n';
    }
    return report;
}

void CountRemarks(const Life& life, std::map<std::string, int>& counts) {
    std::ifstream script(life.ScriptPath());
    for (std::string line; std::getline(script, line);) {
        // Drops the mark, so "# solves the board" is counted as "solves the board" and reads on
        // from "the player" in the test's figures.
        if (line.starts_with("# ")) {
            ++counts[line.substr(2)];
        }
    }
}

// Four of them, so that they run side by side.
class RandomPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Players, RandomPlay, testing::Range(0, 4));

TEST_P(RandomPlay, NeverCrashesLogsAnErrorOrGetsStuck) {
    const int wanted = Rounds(5'000, 250'000);
    int frames = 0;
    std::map<std::string, int> remarks;
    // Players start 100 seeds apart: with Seed() 7, player 2 begins at 7200 and player 3 at 7300,
    // so they share no life until one has lived 100.
    for (std::uint32_t seed = Seed() * 1000 + GetParam() * 100; frames < wanted; ++seed) {
        Life life(seed);
        // The last life gets just the frames still wanted. The report is put together only when
        // the assertion fails, while the life and its script still exist.
        ASSERT_TRUE(life.Live(std::min(kFramesOfALife, wanted - frames))) << Report(life, seed);
        frames += life.Frames();
        CountRemarks(life, remarks);
    }
    Figure("frames", frames);
    for (const auto& [remark, count] : remarks) {
        Figure("the player " + remark, count);
    }
}

}  // namespace
}  // namespace trust
