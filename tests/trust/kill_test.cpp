#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/start.h"
#include "game/core/records/game_info_storage.h"
#include "platform/host/windowless_host.h"
#include "platform/storage/files.h"
#include "trust/soak.h"

namespace trust {
namespace {

constexpr int kLevels = 40;

struct Saves {
    std::atomic<int> begun;
    std::atomic<int> done;
    std::atomic<bool> is_saving;
};

// Every level of a save carries that save's number, so a mix of two saves would show.
void SaveAs(int number) {
    for (int level = 0; level < kLevels; ++level) {
        auto& record = CGameInfoStorage::Inst().GameInfo().m_oClearInfoDict[level];
        record = Factory::MakeClearInfo(level, 0, 0);
        record->SetScore(number);
    }
    CGameInfoStorage::Inst().SaveGameInfo();
}

int LoadNumber() {
    const auto& records = CGameInfoStorage::Inst().LoadGameInfo().m_oClearInfoDict;
    const int number = records.empty() ? 0 : records.front().second->Score();
    EXPECT_EQ(records.size(), number == 0 ? 0 : kLevels);
    for (const auto& [level, record] : records) {
        EXPECT_EQ(record->Score(), number);
    }
    return number;
}

int CountDrafts(const std::string& folder) {
    return std::ranges::count_if(engine::ListFiles(folder),
                                 [](const std::string& path) { return path.ends_with(".tmp"); });
}

TEST(Kill, TheNextLaunchFindsTheOldProgressOrTheNewAndNoLitter) {
    const test::TempDir folder;
    const std::string saves_folder = folder.Path() / kSavesFolder;
    engine::MakeFolders(saves_folder);
    const auto saves = MakeShared<Saves>();
    const auto launch_and_save = [&] {
        const app::Options options = PhoneIn(folder);
        const engine::WindowlessHost host(options.device);
        app::Start(options.first_scene);
        EXPECT_EQ(CountDrafts(saves_folder), 0);
        const int found = LoadNumber();
        EXPECT_THAT(found, testing::AnyOf(saves->done.load(), saves->begun.load()));
        saves->done = saves->begun = found;
        while (!testing::Test::HasFailure()) {
            saves->is_saving = true;
            SaveAs(++saves->begun);
            ++saves->done;
        }
    };

    Dice dice(Seed());
    const int kills = Rounds(25, 1000);
    int drafts = 0;
    // One launch more, to look at what the last kill left.
    for (int launch = 0; launch <= kills; ++launch) {
        drafts += CountDrafts(saves_folder);
        saves->is_saving = false;
        const pid_t child = StartChild(launch_and_save);
        while (!saves->is_saving) {
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "after kill " << launch;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    Figure("kills", kills);
    Figure("kills that left a draft", drafts);
}

}  // namespace
}  // namespace trust
