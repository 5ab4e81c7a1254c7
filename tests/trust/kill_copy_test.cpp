// What the player paid for reaches the cloud copy whenever the game dies: the copy that a purchase owes is
// owed in the saves until the cloud says that it was written.
#include <atomic>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/core/records/user_info_storage.h"
#include "trust/soak.h"

namespace trust {
namespace {

constexpr double kStep = 0.05;

struct Case {
    const char* name;
    // Given before any time has passed, in the launch that buys.
    std::vector<const char*> conditions;
    // From the title to the product's button.
    std::vector<const char*> open;
    const char* button;
    // How long after the tap on the sheet's BuyBtn the kills go on, or with `is_delivered_later`, how long
    // after the next launch's start, which delivers the purchase.
    double kills_until;
    bool is_delivered_later = false;
};

void Do(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        driver.Do(line);
    }
}

// A player signed in, whose copy holds 37 coins.
void SaveCopyOf37Coins(const test::TempDir& folder) {
    ASSERT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        Do(driver,
           {"until 02.TitleScene", "set coins 37", "press SettingsBtn", "press SyncBtn", "press LoginBtn",
            "press LoginSheet/AllowBtn", "until SyncPopup/LoginUIs", "wait 1", "press SaveBtn",
            "press AlertPopup/OKBtn", "wait 2", "expect cloud UserInfos NumCoins\\\":37"});
    })));
}

void Copy(const test::TempDir& from, const test::TempDir& to) {
    std::filesystem::copy(from.Path(), to.Path(), std::filesystem::copy_options::recursive);
}

// Runs `work` in a launch, and kills it.
void Kill(const test::TempDir& folder, const std::function<void(drive::Driver&)>& work) {
    const pid_t killed = StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        work(driver);
        raise(SIGKILL);
    });
    EXPECT_EQ(EndingOf(killed, std::chrono::seconds(60)), "ends by signal 9");
}

// The next launch, once it has had time to pay what it owes: the coins of the copy that it then loads.
int CoinsOfTheCopyLoaded(const test::TempDir& folder) {
    const auto coins = MakeShared<std::atomic<int>>();
    EXPECT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        Do(driver, {"until 02.TitleScene", "wait 6", "press SettingsBtn", "press SyncBtn", "press LoadBtn",
                    "press AlertPopup/OKBtn", "wait 2",
                    "expect text AlertPopup/MsgText Your progress has been loaded.", "press AlertPopup/OKBtn",
                    "wait 2", "expect charges 1"});
        *coins = CUserInfoStorage::Inst().UserInfo().NumCoins();
    })));
    return *coins;
}

TEST(Kill, APurchaseIsInTheCloudCopyWhereverItWasBoughtAndWheneverTheGameDies) {
    const std::vector<const char*> to_page = {"press ContentsBottomMenuUIs/StoreBtn", "wait 1"};
    const std::vector<const char*> to_popup = {"play 1 1 1", "press StoreBtn", "wait 1"};
    const Case cases[] = {
        {"the store page", {}, to_page, "CoinsA/PurchaseBtn", 1.5},
        {"the store popup", {}, to_popup, "StorePopup/CoinsA/PurchaseBtn", 1.5},
        {"the store page, with the cloud 2 s late",
         {"service cloud works 2"},
         to_page,
         "CoinsA/PurchaseBtn",
         3},
        {"the next start's delivery", {}, to_page, "CoinsA/PurchaseBtn", 5, true},
    };
    const test::TempDir signed_in;
    SaveCopyOf37Coins(signed_in);
    int kills = 0;
    for (const Case& purchase : cases) {
        for (int step = 0; step * kStep <= purchase.kills_until + 1e-9; ++step) {
            const double kill_at = step * kStep;
            SCOPED_TRACE(std::string(purchase.name) + ", killed at " + std::to_string(kill_at) + " s");
            const test::TempDir folder;
            Copy(signed_in, folder);
            Kill(folder, [&](drive::Driver& driver) {
                Do(driver, {purchase.conditions.begin(), purchase.conditions.end()});
                driver.Do("until 02.TitleScene");
                Do(driver, {purchase.open.begin(), purchase.open.end()});
                Do(driver,
                   {std::string("press ") + purchase.button, "until StoreSheet", "press StoreSheet/BuyBtn"});
                if (!purchase.is_delivered_later) {
                    driver.Do("wait " + std::to_string(kill_at));
                }
            });
            if (purchase.is_delivered_later) {
                Kill(folder, [&](drive::Driver& driver) { driver.Do("wait " + std::to_string(kill_at)); });
            }
            kills += 1 + purchase.is_delivered_later;
            EXPECT_EQ(CoinsOfTheCopyLoaded(folder), 537);
        }
    }
    Figure("kills of a purchase before its copy was saved", kills);
}

}  // namespace
}  // namespace trust
