// How long the player waits for a late cloud: from paying on the store page to the thanks, which come once
// the copy holds the purchase. The figure is in the driver's virtual seconds, the same on any machine.
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bench/trials.h"
#include "drive/driver.h"
#include "platform/base/clock.h"

namespace bench {
namespace {

void Do(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        driver.Do(line);
    }
    driver.Do("expect clean");
}

}  // namespace

// Signed in and saved in an earlier launch; the launch that buys reads the copy at its start, and then pays
// with one write on what it read.
double ThanksWithLateCloud(const app::Options& options) {
    app::Options phone = options;
    phone.device.data_dir = std::filesystem::path(options.device.data_dir) / "late cloud";
    phone.device.services_dir = std::filesystem::path(phone.device.data_dir) / "services";
    {
        drive::Driver driver(phone);
        Do(driver, {"until 02.TitleScene", "set coins 37", "press SettingsBtn", "press SyncBtn",
                    "press LoginBtn", "press LoginSheet/AllowBtn", "until SyncPopup/LoginUIs", "wait 1",
                    "press SaveBtn", "press AlertPopup/OKBtn", "wait 2",
                    "expect text AlertPopup/MsgText Your progress has been saved."});
    }
    drive::Driver driver(phone);
    // The start's read has come back well before the tap.
    Do(driver, {fmt::format("service cloud works {}", kLateCloud), "until 02.TitleScene", "wait 8",
                "press ContentsBottomMenuUIs/StoreBtn", "wait 1", "press CoinsA/PurchaseBtn",
                "press StoreSheet/BuyBtn"});
    const double paid = engine::clock::Seconds(engine::TimeBase::kReal);
    Do(driver, {"until AlertPopup/MsgText", "expect text AlertPopup/MsgText Purchase complete. Thank you!"});
    const double thanks = engine::clock::Seconds(engine::TimeBase::kReal) - paid;
    Do(driver, {"expect cloud UserInfos NumCoins\\\":537", "expect charges 1"});
    return thanks;
}

}  // namespace bench
