#include <atomic>
#include <csignal>
#include <filesystem>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/start.h"
#include "drive/driver.h"
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/popups/reward_popups.h"
#include "platform/host/windowless_host.h"
#include "platform/scene/scene.h"
#include "platform/storage/disk.h"
#include "platform/storage/files.h"
#include "support/faulty_disk.h"
#include "trust/soak.h"

namespace trust {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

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

// What the player owns and has cleared, as the saves hold it.
std::pair<int, int> LoadCoinsAndStars() {
    CUserInfoStorage::Inst().LoadUserInfo();
    CGameInfoStorage::Inst().LoadGameInfo();
    CCommonUserInfoStorage::Inst().LoadUserInfo();
    return {CUserInfoStorage::Inst().UserInfo().NumCoins(), CGameInfoStorage::Inst().TotalNumStars()};
}

// A launch that runs `work` once it has started. Whether it ended well, and not by a kill or a failure.
bool Launch(const test::TempDir& folder, const std::function<void()>& work) {
    return EndsWell(StartChild([&] {
        const app::Options options = PhoneIn(folder);
        const engine::WindowlessHost host(options.device);
        app::Start(options.first_scene);
        work();
    }));
}

// Loads a copy of 777 coins and a star over 100 coins and none. The steps that a kill may cut short are those
// of the disk but a part of a write, which no file shows before its rename.
void LoadCopy(std::atomic<int>& steps, int kill_at) {
    LoadCoinsAndStars();
    CUserInfoStorage::Inst().UserInfo().SetNumCoins(777);
    auto record = Factory::MakeClearInfo(0, 0, 0);
    record->SetNumStars(1);
    CGameInfoStorage::Inst().AddClearInfo(record);
    const std::string copy = Func::MakeCloudCopy();
    LoadCoinsAndStars();
    engine::SetDisk(std::make_unique<test::FaultyDisk>(
        [&steps, kill_at](std::string_view operation) {
            if (operation != "read" && operation != "write" && ++steps > kill_at) {
                raise(SIGKILL);
            }
            return false;
        },
        0));
    EXPECT_TRUE(Func::ApplyCloudCopy(Func::CCloudCopy(copy), "player"));
}

TEST(Kill, ALoadedCopyIsThereWholeOrNotAtAllAtTheNextLaunch) {
    const test::TempDir folder;
    const std::filesystem::path saves = folder.Path() / kSavesFolder;
    const std::filesystem::path old_saves = folder.Path() / "old";
    ASSERT_TRUE(Launch(folder, [] {
        CUserInfoStorage::Inst().AddNumCoins(100);
        CUserInfoStorage::Inst().SaveUserInfo();
        CGameInfoStorage::Inst().SaveGameInfo();
        CCommonUserInfoStorage::Inst().SaveUserInfo();
    }));
    std::filesystem::copy(saves, old_saves);
    const auto steps = MakeShared<std::atomic<int>>();
    ASSERT_TRUE(Launch(folder, [&] { LoadCopy(*steps, std::numeric_limits<int>::max()); }));
    const int count = *steps;

    const auto found = MakeShared<std::pair<int, int>>();
    std::vector<bool> is_new;
    for (int kill = 0; kill < count; ++kill) {
        SCOPED_TRACE(kill);
        std::filesystem::remove_all(saves);
        std::filesystem::copy(old_saves, saves);
        *steps = 0;
        Launch(folder, [&] { LoadCopy(*steps, kill); });
        EXPECT_TRUE(Launch(folder, [&] {
            *found = LoadCoinsAndStars();
            EXPECT_THAT(engine::ListFiles(saves), Each(Not(HasSubstr(".pending"))));
        }));
        EXPECT_THAT(*found, AnyOf(std::pair(100, 0), std::pair(777, 1)));
        is_new.push_back(found->first == 777);
    }
    // The copy is decided at one step.
    EXPECT_TRUE(std::ranges::is_sorted(is_new));
    EXPECT_FALSE(is_new.front());
    EXPECT_TRUE(is_new.back());
    Figure("kills during a load", count);
}

// What a launch found of a reward, and whether the reward had been paid when its coins began to fly.
struct RewardFound {
    std::atomic<bool> is_paid;
    std::atomic<int> coins;
    std::atomic<bool> is_taken;
};

void Do(drive::Driver& driver, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        driver.Do(line);
    }
}

void TakeLevelReward(drive::Driver& driver, const char* button) {
    Do(driver, {"set cleared 1 1 2", "play 1 1 3", "solve"});
    driver.Do(std::string("press RewardAcquirePopup/") + button);
}

void WatchAd(drive::Driver& driver) {
    Do(driver, {"until AdSheet", "wait 3.5", "press AdSheet/CloseBtn"});
}

bool IsLevelRewardTaken() {
    return CGameInfoStorage::Inst().IsAcquireRewardLevel(2, 0, 0);
}

// The grant and the mark that the reward was taken are one change, made before the coins fly: killed at the
// flight's first frame, the next launch finds it paid, once, and taken.
TEST(Kill, ARewardKilledWhileItsCoinsFlyIsPaidOnceAndTaken) {
    struct Case {
        const char* name;
        // From the title to the tap that sets the coins flying.
        std::function<void(drive::Driver&)> take;
        int coins;
        std::function<bool()> is_taken;
    };
    const Case cases[] = {
        {"a level's reward", [](drive::Driver& driver) { TakeLevelReward(driver, "AcquireBtn"); }, 40,
         IsLevelRewardTaken},
        {"a level's reward doubled by an ad",
         [](drive::Driver& driver) {
             TakeLevelReward(driver, "AdsBtn");
             WatchAd(driver);
         },
         80, IsLevelRewardTaken},
        {"the free reward",
         [](drive::Driver& driver) {
             Func::ShowFreeRewardPopup(CSceneManager::PopupUIs(),
                                       [](CFreeRewardPopup* popup) { popup->Init(); });
             driver.Do("press FreeRewardPopup/AdsBtn");
             WatchAd(driver);
             driver.Do("press RewardAcquirePopup/AcquireBtn");
         },
         25, [] { return !CGameInfoStorage::Inst().IsEnableGetFreeReward(); }},
    };
    for (const Case& reward : cases) {
        SCOPED_TRACE(reward.name);
        const test::TempDir folder;
        const auto found = MakeShared<RewardFound>();
        const pid_t killed = StartChild([&] {
            drive::Driver driver(PhoneIn(folder));
            driver.Do("until 02.TitleScene");
            reward.take(driver);
            driver.RunUntil("the flight", [] {
                return engine::scenes::Find("RewardAcquirePopup/CoinsAcquireFX") != nullptr;
            });
            found->is_paid = CUserInfoStorage::Inst().UserInfo().NumCoins() > 0;
            raise(SIGKILL);
        });
        EXPECT_EQ(EndingOf(killed, std::chrono::seconds(60)), "ends by signal 9");
        EXPECT_TRUE(found->is_paid);
        EXPECT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(PhoneIn(folder));
            driver.Do("until 02.TitleScene");
            found->coins = CUserInfoStorage::Inst().UserInfo().NumCoins();
            found->is_taken = reward.is_taken();
        })));
        EXPECT_EQ(found->coins, reward.coins);
        EXPECT_TRUE(found->is_taken);
    }
}

// An ad watched to its end has paid for its reward. Killed at any moment from the ad's end to the tap on
// Acquire, the next launch finds the reward paid, once, and taken.
TEST(Kill, ARewardWhoseAdWasWatchedIsPaidOnceWhenTheGameDiesBeforeItIsTaken) {
    struct Case {
        const char* name;
        // From the title to the ad.
        std::vector<const char*> open;
        // From the moment that the game has been told of the ad's end: a kill follows each of these in turn.
        std::vector<const char*> steps;
        int coins;
        std::function<bool()> is_taken;
    };
    const std::vector<const char*> to_close = {"wait 0.4", "wait 1", "press AdSheet/CloseBtn"};
    std::vector<const char*> to_acquire = to_close;
    to_acquire.insert(to_acquire.end(), {"until RewardAcquirePopup", "until RewardAcquirePopup/AcquireBtn",
                                         "press RewardAcquirePopup/AcquireBtn"});
    const auto has_no_mark = [] { return true; };
    const Case cases[] = {
        {"a level's video button", {"play 1 1 1", "press RewardBtn"}, to_acquire, 25, has_no_mark},
        {"the store page's free coins",
         {"press ContentsBottomMenuUIs/StoreBtn", "wait 1", "press FreeCoins/PurchaseBtn"},
         to_acquire,
         25,
         has_no_mark},
        {"the store popup's free coins",
         {"play 1 1 1", "press StoreBtn", "wait 1", "press StorePopup/FreeCoins/PurchaseBtn"},
         to_close,
         25,
         has_no_mark},
        {"a level's reward doubled by its ad",
         {"set cleared 1 1 2", "play 1 1 3", "solve", "press RewardAcquirePopup/AdsBtn"},
         to_close,
         80,
         IsLevelRewardTaken},
    };
    int kills = 0;
    for (const Case& reward : cases) {
        for (std::size_t kill_after = 0; kill_after < reward.steps.size(); ++kill_after) {
            SCOPED_TRACE(std::string(reward.name) + ", killed after " + reward.steps[kill_after]);
            const test::TempDir folder;
            const pid_t killed = StartChild([&] {
                drive::Driver driver(PhoneIn(folder));
                driver.Do("until 02.TitleScene");
                for (const char* line : reward.open) {
                    driver.Do(line);
                }
                Do(driver, {"until AdSheet", "wait 3"});
                for (std::size_t step = 0; step <= kill_after; ++step) {
                    driver.Do(reward.steps[step]);
                }
                raise(SIGKILL);
            });
            EXPECT_EQ(EndingOf(killed, std::chrono::seconds(60)), "ends by signal 9");
            ++kills;
            const auto found = MakeShared<RewardFound>();
            EXPECT_TRUE(EndsWell(StartChild([&] {
                drive::Driver driver(PhoneIn(folder));
                Do(driver, {"until 02.TitleScene", "wait 1"});
                found->coins = CUserInfoStorage::Inst().UserInfo().NumCoins();
                found->is_taken = reward.is_taken() && engine::scenes::Find("RewardAcquirePopup") == nullptr;
            })));
            EXPECT_EQ(found->coins, reward.coins);
            EXPECT_TRUE(found->is_taken);
        }
    }
    Figure("kills after a watched ad", kills);
}

}  // namespace
}  // namespace trust
