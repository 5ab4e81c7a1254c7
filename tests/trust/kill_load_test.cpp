// A Load may come while a purchase is still on its way: to the phone, from a store that hands it back late at
// the next start, or to the copy, from a cloud that answers late. The game may die during it, too. Whatever
// lands first, the phone and the node end with what the copy held and what was paid for, once: 37 coins and
// 500 of Coins A.
#include <algorithm>
#include <atomic>
#include <set>

#include <gtest/gtest.h>

#include "game/core/records/user_info_storage.h"
#include "platform/base/error.h"
#include "platform/services/local/local_services.h"
#include "trust/copy_steps.h"
#include "trust/soak.h"

namespace trust {
namespace {

// Where what was on its way landed, against a Load: by the tap on its OK, by its answer, or after it.
enum class Landed { kBefore, kDuring, kAfter };
constexpr const char* kLandedNames[] = {"before the Load", "during the Load", "after the Load"};

// What a launch that died left on its way.
struct Purchase {
    // Buys over a copy of 37 coins, and dies.
    std::function<void(const test::TempDir&)> buy;
    // Driver lines that hold at the next start, before any time has passed: what the death left.
    std::vector<const char*> left;
    std::function<bool()> is_landed;
};

void KillAfterBuying(const test::TempDir& folder, double seconds) {
    SaveCopyOf37Coins(folder);
    Kill(folder, [seconds](drive::Driver& driver) {
        driver.Do("until 02.TitleScene");
        BuyCoinsA(driver);
        driver.Do("wait " + std::to_string(seconds));
    });
}

// Paid for, and not yet handed to the game, which the store does again at the next start.
const Purchase kDelivery{[](const test::TempDir& folder) { KillAfterBuying(folder, 0.05); },
                         {"expect saved UserInfo.bytes \"NumCoins\":37", "expect charges 1"},
                         // The phone's mark of the store's transaction: there is no other.
                         [] { return !CUserInfoStorage::Inst().UserInfo().GrantedPurchases().empty(); }};

// Granted and saved, and owed to the copy, which the start's payment writes.
const Purchase kPayment{
    [](const test::TempDir& folder) { KillAfterBuying(folder, 0.6); },
    {"expect saved UserInfo.bytes \"NumCoins\":537", "expect cloud UserInfos NumCoins\\\":37"},
    [] { return engine::local::GetCloudNode("UserInfos").find("NumCoins\\\":537") != std::string::npos; }};

// Seconds: the long form takes every step from `from` to `until`, the short form only `short_form`.
struct Moments {
    double from;
    double until;
    std::vector<double> short_form;
};

std::vector<double> Steps(const Moments& moments) {
    if (!IsLongForm()) {
        return moments.short_form;
    }
    std::vector<double> steps;
    for (int step = 0; moments.from + step * kStep <= moments.until + 1e-9; ++step) {
        steps.push_back(moments.from + step * kStep);
    }
    return steps;
}

void WaitUntil(drive::Driver& driver, double moment) {
    driver.Do("wait " + std::to_string(std::max(0.0, moment - Seconds())));
}

// Starts a launch on `condition`, and opens the Load's question. The title's moment.
double OpenLoadOn(drive::Driver& driver, const Purchase& purchase, const char* condition) {
    driver.Do(condition);
    Do(driver, {purchase.left.begin(), purchase.left.end()});
    driver.Do("until 02.TitleScene");
    const double title = Seconds();
    OpenLoad(driver);
    return title;
}

void TapOKAt(drive::Driver& driver, double moment) {
    WaitUntil(driver, moment);
    driver.Do("press AlertPopup/OKBtn");
    // Else the moments of the cases are not those that they were measured for. It throws, for an expectation
    // that fails in a launch that is killed would go unheard.
    if (Seconds() > moment + 0.1) {
        throw engine::Error("the Load's OK was tapped " + std::to_string(Seconds() - moment) + " s late");
    }
}

struct LoadCase {
    const char* name;
    const Purchase& purchase;
    // Given before any time has passed, in the launch that loads: how late a service answers.
    const char* condition;
    // Seconds after the title, for the tap on the Load's OK.
    Moments taps;
    // Seconds after the title by which every late answer has come.
    double settled;
    // Where the purchase lands, against the Loads of one form or the other: each of these at least once.
    std::vector<Landed> landings;
};

Landed LoadAt(const test::TempDir& folder, const LoadCase& load, double at) {
    const auto landed = MakeShared<std::atomic<Landed>>();
    EXPECT_TRUE(EndsWell(StartChild([&] {
        drive::Driver driver(PhoneIn(folder));
        const double title = OpenLoadOn(driver, load.purchase, load.condition);
        WaitUntil(driver, title + at);
        const bool is_landed_at_tap = load.purchase.is_landed();
        TapOKAt(driver, title + at);
        AwaitLoad(driver);
        *landed = is_landed_at_tap            ? Landed::kBefore
                  : load.purchase.is_landed() ? Landed::kDuring
                                              : Landed::kAfter;
        CloseLoad(driver);
        WaitUntil(driver, title + load.settled);
        Expect537(driver);
    })));
    return *landed;
}

TEST(Kill, ALoadWhileAPurchaseIsOnItsWayHoldsItOnce) {
    const LoadCase cases[] = {
        {.name = "a delivery 5 s late",
         .purchase = kDelivery,
         .condition = "service store works 5",
         .taps = {1.35, 7, {1.35, 3.65, 4.2, 4.4, 7}},
         .settled = 11,
         .landings = {Landed::kBefore, Landed::kDuring, Landed::kAfter}},
        {.name = "a payment with the cloud 2 s late",
         .purchase = kPayment,
         .condition = "service cloud works 2",
         .taps = {1.9, 8, {1.9, 3.5, 6, 8}},
         .settled = 14,
         .landings = {Landed::kBefore, Landed::kDuring}},
        {.name = "a payment's read with the cloud 6 s late",
         .purchase = kPayment,
         .condition = "service cloud works 6",
         .taps = {5.8, 11.2, {5.8, 8.5, 11.2}},
         .settled = 32,
         .landings = {Landed::kDuring}},
    };
    int loads = 0;
    for (const LoadCase& load : cases) {
        const test::TempDir bought;
        load.purchase.buy(bought);
        std::set<Landed> landings;
        for (const double at : Steps(load.taps)) {
            SCOPED_TRACE(std::string(load.name) + ", the Load's OK at " + std::to_string(at) + " s");
            const test::TempDir folder;
            Copy(bought, folder);
            landings.insert(LoadAt(folder, load, at));
            ExpectCopyOf537(folder);
            ++loads;
        }
        for (const Landed landing : load.landings) {
            EXPECT_TRUE(landings.contains(landing))
                << load.name << ": no purchase landed " << kLandedNames[static_cast<int>(landing)];
        }
    }
    Figure("Loads while a purchase was on its way", loads);
}

struct KillCase {
    const char* name;
    const Purchase& purchase;
    const char* condition;
    // Seconds after the title, for the tap on the Load's OK.
    double tap;
    // Seconds after the tap, for the kill.
    Moments kills;
};

TEST(Kill, ALoadKilledWhileAPurchaseIsOnItsWayLeavesItOnce) {
    const KillCase cases[] = {
        {.name = "a delivery 5 s late that lands during the Load",
         .purchase = kDelivery,
         .condition = "service store works 5",
         .tap = 4.15,
         .kills = {0, 3, {0.1, 0.15, 0.2, 1}}},
        {.name = "a payment with the cloud 2 s late",
         .purchase = kPayment,
         .condition = "service cloud works 2",
         .tap = 1.9,
         .kills = {0, 9, {1, 3.7, 5.8, 8}}},
        {.name = "a payment whose writes fail, which the Load carries",
         .purchase = kPayment,
         .condition = "service cloud fails-writes",
         .tap = 1.35,
         .kills = {0, 2, {0.1, 0.3, 1}}},
    };
    int kills = 0;
    for (const KillCase& load : cases) {
        const test::TempDir bought;
        load.purchase.buy(bought);
        for (const double kill_at : Steps(load.kills)) {
            SCOPED_TRACE(std::string(load.name) + ", killed " + std::to_string(kill_at) +
                         " s after the Load's OK");
            const test::TempDir folder;
            Copy(bought, folder);
            Kill(folder, [&](drive::Driver& driver) {
                TapOKAt(driver, OpenLoadOn(driver, load.purchase, load.condition) + load.tap);
                driver.Do("wait " + std::to_string(kill_at));
            });
            ExpectCopyOf537(folder);
            ++kills;
        }
    }
    Figure("kills during a Load while a purchase was on its way", kills);
}

}  // namespace
}  // namespace trust
