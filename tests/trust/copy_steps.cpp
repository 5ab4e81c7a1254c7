/*
 * Plays scripted steps against the game, with each whole launch in a child process of its own.
 * What one launch leaves for the next passes through the test folder, not through memory. A Load
 * runs in order: OpenLoad, a tap on the popup's OK that the caller makes, AwaitLoad, CloseLoad.
 */
#include "trust/copy_steps.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "trust/soak.h"

namespace trust {

void Do(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        driver.Do(line);
    }
}

double Seconds() {
    return engine::clock::Seconds(engine::TimeBase::kReal);
}

void SaveCopyOf37Coins(const test::TempDir& folder) {
    ASSERT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        // The escapes leave a backslash before the quote, so the text sought is NumCoins\":37.
        Do(driver,
           {"until 02.TitleScene", "set coins 37", "press SettingsBtn", "press SyncBtn", "press LoginBtn",
            "press LoginSheet/AllowBtn", "until SyncPopup/LoginUIs", "wait 1", "press SaveBtn",
            "press AlertPopup/OKBtn", "wait 2", "expect cloud UserInfos NumCoins\\\":37"});
    })));
}

void Copy(const test::TempDir& from, const test::TempDir& to) {
    // Without an overwrite option, this throws if `to` already holds a file of the same name.
    std::filesystem::copy(from.Path(), to.Path(), std::filesystem::copy_options::recursive);
}

void Kill(const test::TempDir& folder, const std::function<void(drive::Driver&)>& work) {
    const pid_t killed = StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        work(driver);
        // Raised while the driver still lives, so no destructor runs and nothing is saved on the
        // way out.
        raise(SIGKILL);
    });
    EXPECT_EQ(EndingOf(killed, std::chrono::seconds(60)), "ends by signal 9");
}

void OpenLoad(drive::Driver& driver) {
    Do(driver, {"press SettingsBtn", "press SyncBtn", "press LoadBtn", "until AlertPopup/OKBtn"});
}

void AwaitLoad(drive::Driver& driver) {
    // The question and the message share the name AlertPopup, so the first must go before the
    // second is awaited.
    Do(driver, {"gone AlertPopup", "until AlertPopup/MsgText",
                "expect text AlertPopup/MsgText Your progress has been loaded."});
}

void CloseLoad(drive::Driver& driver) {
    Do(driver, {"press AlertPopup/OKBtn", "wait 2"});
}

void BuyCoinsA(drive::Driver& driver) {
    // Returns right after the tap, without awaiting the purchase.
    Do(driver, {"press ContentsBottomMenuUIs/StoreBtn", "wait 1", "press CoinsA/PurchaseBtn",
                "until StoreSheet", "press StoreSheet/BuyBtn"});
}

void Expect537(drive::Driver& driver) {
    Do(driver, {"expect text TopMenuUIs/NumCoinsText 537", "expect cloud UserInfos NumCoins\\\":537",
                "expect charges 1"});
}

void ExpectCopyOf537(const test::TempDir& folder) {
    EXPECT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        Do(driver, {"until 02.TitleScene", "wait 6", "expect cloud UserInfos NumCoins\\\":537"});
        OpenLoad(driver);
        driver.Do("press AlertPopup/OKBtn");
        AwaitLoad(driver);
        CloseLoad(driver);
        Expect537(driver);
    })));
}

}  // namespace trust
