// What the player paid for reaches the cloud copy whenever the game dies: the copy that a purchase owes is
// owed in the saves until the cloud says that it was written. The next launch pays it into the node itself,
// before any Load, which would carry what is owed onto the copy that it loads.
#include <gtest/gtest.h>

#include "trust/copy_steps.h"
#include "trust/soak.h"

namespace trust {
namespace {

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
            ExpectCopyOf537(folder);
        }
    }
    Figure("kills of a purchase before its copy was saved", kills);
}

}  // namespace
}  // namespace trust
