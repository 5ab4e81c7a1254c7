// A gift posted to the player in the cloud reaches one of the player's phones, once, whatever step of a
// restore the game dies at, and however the phones' restores meet.
#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "drive/driver.h"
#include "game/core/records/user_info_storage.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/disk.h"
#include "trust/soak.h"

namespace trust {
namespace {

namespace local = engine::local;

constexpr const char* kNode = "PostItemInfos";
constexpr const char* kGift = R"({"m_oNumItems":"70","m_oItemKinds":"GOODS_COINS"})";
constexpr const char* kOtherGift = R"({"m_oNumItems":"500","m_oItemKinds":"GOODS_COINS"})";

// Counts the saves that take their place, and kills the process at one of them: at an even step before the
// save, at an odd one after it.
struct KillingDisk final : engine::Disk {
    explicit KillingDisk(int kill_at) : kill_at(kill_at) {}

    int Rename(const std::string& from, const std::string& to) override {
        KillAt(steps++);
        const int renamed = Disk::Rename(from, to);
        KillAt(steps++);
        return renamed;
    }

    void KillAt(int step) const {
        if (step == kill_at) {
            raise(SIGKILL);
        }
    }

    int kill_at;
    int steps = 0;
};

int Coins() {
    return CUserInfoStorage::Inst().UserInfo().NumCoins();
}

bool HasClaimUnderWay() {
    return CUserInfoStorage::Inst().UserInfo().PostItemsClaim().find("\"Tag\"") != std::string::npos;
}

bool IsRootEmpty() {
    return nlohmann::json::parse(local::GetCloudNode(kNode)).at("Root").empty();
}

void FinishRestore(drive::Driver& driver) {
    driver.Do("until AlertPopup/MsgText");
    driver.Do("expect text AlertPopup/MsgText Your purchases are restored.");
    driver.Do("press AlertPopup/OKBtn");
}

void Restore(drive::Driver& driver) {
    driver.Do("press StoreContents/RestoreBtn");
    FinishRestore(driver);
}

// What a whole restore takes, and the coins after the last one.
struct Restoring {
    int coins = 0;
    int frames = 0;
    int steps = 0;
};

class SharedGifts : public testing::Test {
protected:
    app::Options Phone(const char* name) const {
        app::Options options = PhoneIn(folder_);
        options.device.data_dir = folder_.Path() / name;
        return options;
    }

    // Runs `steps` on the phone's store page, in a copy of this process.
    static pid_t AtStore(const app::Options& phone, const std::function<void(drive::Driver&)>& steps) {
        return StartChild([&] {
            drive::Driver driver(phone);
            driver.Do("until 02.TitleScene");
            driver.Do("wait 1");
            driver.Do("press ContentsBottomMenuUIs/StoreBtn");
            driver.Do("wait 1");
            steps(driver);
            EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        });
    }

    static void SignIn(const app::Options& phone) {
        ASSERT_TRUE(EndsWell(StartChild([&] {
            drive::Driver driver(phone);
            for (const char* line :
                 {"until 02.TitleScene", "press SettingsBtn", "press SyncBtn", "press LoginBtn",
                  "press LoginSheet/AllowBtn", "until SyncPopup/LoginUIs", "wait 1",
                  "press SyncPopup/CloseBtn", "press SettingsPopup/CloseBtn"}) {
                driver.Do(line);
            }
        })));
    }

    // From the store page, signs out and in again as that player, whose nodes the cloud then shows.
    static void SignInAs(drive::Driver& driver, const std::string& player) {
        for (const char* line : {"press SettingsBtn", "press SyncBtn", "press LogoutBtn"}) {
            driver.Do(line);
        }
        driver.Do("service login account " + player);
        for (const char* line : {"press LoginBtn", "press LoginSheet/AllowBtn", "until SyncPopup/LoginUIs",
                                 "wait 1", "press SyncPopup/CloseBtn", "press SettingsPopup/CloseBtn"}) {
            driver.Do(line);
        }
    }

    // The whole restore of one gift, to count its frames and its saves.
    static void CountRestore(const app::Options& phone, Restoring& restoring) {
        ASSERT_TRUE(EndsWell(AtStore(phone, [&](drive::Driver& driver) {
            local::PostToCloudNode(kNode, kGift);
            auto disk = std::make_unique<KillingDisk>(-1);
            const KillingDisk& counted = *disk;
            engine::SetDisk(std::move(disk));
            driver.Do("press StoreContents/RestoreBtn");
            for (; HasClaimUnderWay() || Coins() == 0; ++restoring.frames) {
                ASSERT_LT(restoring.frames, 600);
                driver.Frame();
            }
            restoring.steps = counted.steps;
            engine::SetDisk(nullptr);
            FinishRestore(driver);
            restoring.coins = Coins();
            EXPECT_EQ(restoring.coins, 70);
        })));
    }

    // Posts the gift and kills the restore at that frame, or, when the step is not negative, at that step of
    // its saves. After the relaunch, restores grant the gift once, and the same gift posted again once more.
    static void KillAndRelaunch(const app::Options& phone, Restoring& restoring, int frame, int step) {
        const auto kill_during_restore = [frame, step](drive::Driver& driver) {
            local::PostToCloudNode(kNode, kGift);
            engine::SetDisk(std::make_unique<KillingDisk>(step));
            driver.Do("press StoreContents/RestoreBtn");
            // A step that the restore does not reach ends the process well, which fails the test.
            for (int i = 0; step >= 0 ? i < 600 : i < frame; ++i) {
                driver.Frame();
            }
            if (step < 0) {
                raise(SIGKILL);
            }
        };
        const auto relaunch_and_restore = [&restoring](drive::Driver& driver) {
            EXPECT_THAT(Coins(), testing::AnyOf(restoring.coins, restoring.coins + 70));
            Restore(driver);
            Restore(driver);
            EXPECT_EQ(Coins(), restoring.coins + 70);
            local::PostToCloudNode(kNode, kGift);
            Restore(driver);
            EXPECT_EQ(Coins(), restoring.coins + 140);
            EXPECT_TRUE(IsRootEmpty());
            restoring.coins = Coins();
        };
        int status = 0;
        waitpid(AtStore(phone, kill_during_restore), &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "frame " << frame << ", step " << step;
        ASSERT_TRUE(EndsWell(AtStore(phone, relaunch_and_restore))) << "frame " << frame << ", step " << step;
    }

    test::TempDir folder_;
};

// Killed at any frame of a restore or before or after any save in it, the next launch's restore grants the
// gift once, and the same gift posted again once more.
TEST_F(SharedGifts, ARestoreKilledAtAnyStepGrantsEachGiftOnce) {
    const app::Options phone = Phone("phone");
    SignIn(phone);
    const auto restoring = MakeShared<Restoring>();
    CountRestore(phone, *restoring);
    int kills = 0;
    for (int frame = 0; frame <= restoring->frames; ++frame, ++kills) {
        KillAndRelaunch(phone, *restoring, frame, -1);
    }
    for (int step = 0; step < restoring->steps; ++step, ++kills) {
        KillAndRelaunch(phone, *restoring, 0, step);
    }
    Figure("kills during a restore", kills);
}

// The same at each save, while this phone's claim for another account waits, its write held up, beside the
// claims that the kills leave: each account's gifts come once, and the other account's once it is back.
TEST_F(SharedGifts, ARestoreKilledAtAnySaveKeepsAnotherAccountsClaim) {
    const app::Options phone = Phone("phone");
    SignIn(phone);
    const auto restoring = MakeShared<Restoring>();
    CountRestore(phone, *restoring);
    ASSERT_TRUE(EndsWell(AtStore(phone, [](drive::Driver& driver) {
        SignInAs(driver, "other");
        local::PostToCloudNode(kNode, kOtherGift);
        driver.Do("service cloud holds-writes");
        Restore(driver);
        driver.Do("service cloud works");
        EXPECT_EQ(Coins(), 70);
        EXPECT_TRUE(HasClaimUnderWay());
        SignInAs(driver, local::kPlayerId);
    })));
    for (int step = 0; step < restoring->steps; ++step) {
        KillAndRelaunch(phone, *restoring, 0, step);
    }
    ASSERT_TRUE(EndsWell(AtStore(phone, [&](drive::Driver& driver) {
        SignInAs(driver, "other");
        Restore(driver);
        Restore(driver);
        EXPECT_EQ(Coins(), restoring->coins + 500);
        EXPECT_TRUE(IsRootEmpty());
        EXPECT_FALSE(HasClaimUnderWay());
    })));
}

// Both read the gift before either writes its claim: one claim lands, and the other phone claims anew from
// what is left.
TEST_F(SharedGifts, TwoPhonesThatRestoreAtOnceShareOneGift) {
    const app::Options phones[] = {Phone("phone"), Phone("other phone")};
    struct Shared {
        std::atomic<int> claimed;
        std::atomic<int> coins;
    };
    const auto shared = MakeShared<Shared>();
    for (const app::Options& phone : phones) {
        SignIn(phone);
    }
    ASSERT_TRUE(EndsWell(AtStore(phones[0], [](drive::Driver&) { local::PostToCloudNode(kNode, kGift); })));

    const auto restore_at_once = [&](drive::Driver& driver) {
        driver.Do("press StoreContents/RestoreBtn");
        for (int frame = 0; !HasClaimUnderWay(); ++frame) {
            ASSERT_LT(frame, 600) << "this phone claims nothing";
            driver.Frame();
        }
        ++shared->claimed;
        for (int i = 0; shared->claimed < 2; ++i) {
            ASSERT_LT(i, 10'000) << "the other phone claims nothing";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FinishRestore(driver);
        shared->coins += Coins();
        EXPECT_FALSE(HasClaimUnderWay());
    };
    const pid_t children[] = {AtStore(phones[0], restore_at_once), AtStore(phones[1], restore_at_once)};
    for (const pid_t child : children) {
        EXPECT_TRUE(EndsWell(child));
    }
    EXPECT_EQ(shared->coins, 70);
    EXPECT_TRUE(EndsWell(AtStore(phones[1], [](drive::Driver&) { EXPECT_TRUE(IsRootEmpty()); })));
}

}  // namespace
}  // namespace trust
