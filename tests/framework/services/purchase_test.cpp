/*
 * Buys products from the local store and checks that each payment is charged once and granted
 * once, even if the app dies or a step fails in between. A purchase runs from request to sheet to
 * payment, is noted on disk as pending, and stays open until ConfirmPurchase succeeds. Tests break
 * this path at different points, relaunch, and then compare the pending note, the product's
 * receipt and the number of charges. Request results gather in one list, while confirmations are
 * returned directly.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "foundation/define/file_paths.h"
#include "foundation/serialization/record_files.h"
#include "framework/services/purchase_manager.h"
#include "platform/services/services.h"
#include "services_fixture.h"

namespace test {
namespace {

// Confirmed coins can be bought again. The second product stays owned and is what a restore brings
// back.
const std::string kCoins = "com.pipeloom.game.coins_a";
const std::string kNoAds = "com.pipeloom.game.remove_ads";

class Purchases : public ServicesTest {
protected:
    static CPurchaseManager& Manager() { return CPurchaseManager::Inst(); }

    // Needed after each relaunch. What the store still holds open is handed back while this
    // settles.
    bool Start() {
        bool started = false;
        Manager().Init({CProductInfoTable::Inst().ProductInfoList()},
                       {[&](CPurchaseManager*, bool success) { started = success; }});
        Settle();
        return started;
    }

    // Adds a result only if the request ends without a tap: it failed, or the product was already
    // paid for. Otherwise the store's sheet is left open.
    void Ask(const std::string& id) {
        Manager().PurchaseProduct(id, [this](auto*, auto&, bool success) { results_.push_back(success); });
        Settle();
    }

    // Only for requests that open the sheet, since its button has to be there to be tapped.
    void Pay(const std::string& id) {
        Ask(id);
        TapAndSettle("StoreSheet/BuyBtn");
    }

    bool Confirm(const std::string& id) {
        bool confirmed = false;
        Manager().ConfirmPurchase(id, [&](auto*, auto&, bool success) { confirmed = success; });
        Settle();
        return confirmed;
    }

    // Reads the note from disk and not from the manager, so it shows what would survive the death
    // of the app.
    static std::vector<std::string> Pending() {
        return CFunc::ReadMsgPackObj<std::vector<std::string>>(KCDefine::U_DATA_P_PURCHASE_PRODUCT_IDS());
    }

    std::vector<bool> results_;
};

TEST_F(Purchases, EachConfirmedPurchaseIsChargedOnce) {
    ASSERT_TRUE(Start());
    Pay(kCoins);
    EXPECT_THAT(Pending(), ElementsAre(kCoins));
    Ask(kCoins);
    EXPECT_THAT(results_, ElementsAre(true, false)) << "it is locked until it is confirmed";

    EXPECT_TRUE(Confirm(kCoins));
    // The first confirmation closed the purchase, so nothing is left to confirm.
    EXPECT_FALSE(Confirm(kCoins));
    EXPECT_THAT(Pending(), IsEmpty());

    Relaunch();
    Start();
    Pay(kCoins);
    // One charge before the relaunch and one after it; the locked request added none.
    EXPECT_EQ(local::CountCharges(), 2);
}

TEST_F(Purchases, AFailureChargesNothingAndUnlocksTheProduct) {
    // Asked before the store has started, which is the first of the six failures.
    Ask(kCoins);
    local::SetCondition(Service::kStore, {Health::kFails});
    EXPECT_FALSE(Start());
    local::SetCondition(Service::kStore, {});
    ASSERT_TRUE(Start());

    Ask("unknown");
    Ask(kCoins);
    TapAndSettle("StoreSheet/CancelBtn");
    Ask(kCoins);
    PressBackKey();
    Settle();
    // A refusing store says no after the tap on the buy button; the failing one below needs no
    // tap.
    local::SetCondition(Service::kStore, {Health::kRefuses});
    Pay(kCoins);
    local::SetCondition(Service::kStore, {Health::kFails});
    Ask(kCoins);
    // Not started, unknown product, cancel button, back key, refusal and failure: six results, all
    // false.
    EXPECT_EQ(results_, std::vector(6, false));
    EXPECT_EQ(local::CountCharges(), 0);

    local::SetCondition(Service::kStore, {});
    Pay(kCoins);
    EXPECT_TRUE(results_.back());
}

TEST_F(Purchases, WhatWasPaidJustBeforeTheAppDiedIsRecordedOnceAndGrantedFree) {
    Start();
    Ask(kCoins);
    // Taps without settling, so the app dies after the payment but before the purchase is
    // recorded.
    Tap(Find("StoreSheet/BuyBtn"));
    // The second launch finds the purchase both in the store and in the note, and must not list it
    // twice.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Start();
        EXPECT_THAT(Pending(), ElementsAre(kCoins));
    }
    // No tap follows: the paid purchase is handed over without a sheet and without a second
    // charge.
    Ask(kCoins);
    EXPECT_THAT(results_, ElementsAre(true));
    EXPECT_TRUE(Confirm(kCoins));
    EXPECT_EQ(local::CountCharges(), 1);
}

// What the store hands back at a start goes to the game's grant once. One whose grant cannot be saved stays
// open for the next start, and neither a purchase nor a restore counts as handed back.
TEST_F(Purchases, WhatWasPaidBeforeTheAppDiedIsDeliveredOnceAtTheNextStart) {
    std::vector<std::string> delivered;
    bool is_saved = true;
    const auto launch = [&] {
        Relaunch();
        // Set between the relaunch, which destroys the old manager, and the start, which hands the
        // purchases back. Set any later, it would miss them.
        Manager().SetUnfinishedPurchaseCallback([&](auto*, const std::string& id, bool success) {
            if (!is_saved) {
                // Stands for a grant that cannot be saved. Throwing is how the game tells the
                // manager to keep the purchase open.
                throw engine::Error("the disk is full");
            }
            delivered.push_back(id + (success ? "" : " refused"));
        });
        Start();
    };
    launch();
    Pay(kCoins);
    Pay(kNoAds);
    EXPECT_THAT(results_, ElementsAre(true, true));
    EXPECT_THAT(delivered, IsEmpty());

    is_saved = false;
    launch();
    // One error for each product: the first failure does not keep the second from being tried.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("the disk is full"), testing::HasSubstr("the disk is full")));
    EXPECT_THAT(Pending(), testing::UnorderedElementsAre(kCoins, kNoAds));

    is_saved = true;
    // The first launch delivers both and closes them; the second must add nothing to the list.
    for (int launches = 0; launches < 2; ++launches) {
        launch();
        EXPECT_THAT(delivered, testing::UnorderedElementsAre(kCoins, kNoAds));
        EXPECT_THAT(Pending(), IsEmpty());
        EXPECT_FALSE(Manager().GetProduct(kCoins)->has_receipt);
    }
    Manager().RestoreProducts(nullptr);
    Settle();
    EXPECT_THAT(delivered, testing::SizeIs(2));
    EXPECT_EQ(local::CountCharges(), 2);
}

TEST_F(Purchases, StaysOpenUntilTheGrantHasSucceeded) {
    Start();
    Pay(kCoins);
    // The callback throws before the grant is complete, so the purchase keeps its receipt and its
    // place in the note.
    Manager().ConfirmPurchase(kCoins, [](auto*, auto&, bool) { throw engine::Error("the disk is full"); });
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("the disk is full")));
    EXPECT_THAT(Pending(), ElementsAre(kCoins));
    EXPECT_TRUE(Manager().GetProduct(kCoins)->has_receipt);

    Ask(kCoins);
    EXPECT_TRUE(Confirm(kCoins));
    EXPECT_FALSE(Manager().GetProduct(kCoins)->has_receipt);
    EXPECT_EQ(local::CountCharges(), 1);
}

// The goods were saved, and then the app died or the store lost the confirmation. What the store or the
// pending note brings back is confirmed and struck, and the next tap is a new purchase, not a free one.
TEST_F(Purchases, APurchaseWhoseGoodsWereSavedIsNotGrantedAgain) {
    std::string granted;
    const auto launch = [&] {
        Relaunch();
        // The game's answer to whether the goods of a transaction are already saved. It compares
        // transaction ids and not products, so a later purchase of the same coins still counts as
        // new.
        Manager().SetGrantedTest(
            [&](const engine::Product& product) { return product.transaction_id == granted; });
        Start();
    };
    // Each case saves the goods and then stops at another point. In the first, store and note both
    // still hold the purchase; in the second, only the note does; in the third, the app runs on
    // after a confirmation that failed.
    const struct {
        const char* name;
        std::function<void()> end;
        bool is_relaunched;
    } cases[] = {
        {"killed before the confirmation", [] {}, true},
        {"killed before the note was struck", [] { engine::GetServices().store->Confirm(kCoins); }, true},
        {"the confirmation lost",
         [&] {
             local::SetCondition(Service::kStore, {Health::kFails});
             Confirm(kCoins);
             local::SetCondition(Service::kStore, {});
         },
         false},
    };
    for (const auto& [name, end, is_relaunched] : cases) {
        SCOPED_TRACE(name);
        launch();
        Pay(kCoins);
        // Marks the goods as saved; from here on, this transaction must not be granted again.
        granted = Manager().GetProduct(kCoins)->transaction_id;
        end();
        if (is_relaunched) {
            launch();
        }
        // Drops the result of the payment, so that a true below could only come from a free grant.
        results_.clear();
        Ask(kCoins);
        EXPECT_THAT(results_, testing::Not(testing::Contains(true)));
        EXPECT_THAT(Pending(), IsEmpty());
        EXPECT_FALSE(Manager().GetProduct(kCoins)->has_receipt);
        // A sheet means that the request became a new purchase, as it should. It is closed so that
        // the next case does not start with it.
        if (Find("StoreSheet")) {
            TapAndSettle("StoreSheet/CancelBtn");
        }
    }
}

TEST_F(Purchases, ADeliveryThatCannotBeRecordedComesBackAsADuplicateTransaction) {
    Start();
    // A folder in place of the note makes writing it fail, so the payment is charged but reported
    // as failed.
    std::filesystem::create_directories(KCDefine::U_DATA_P_PURCHASE_PRODUCT_IDS());
    Pay(kCoins);
    std::filesystem::remove(KCDefine::U_DATA_P_PURCHASE_PRODUCT_IDS());
    // With the folder gone the same transaction can be recorded, and the request succeeds on the
    // first charge.
    Ask(kCoins);

    EXPECT_THAT(results_, ElementsAre(false, true));
    EXPECT_TRUE(Confirm(kCoins));
    EXPECT_EQ(local::CountCharges(), 1);
}

TEST_F(Purchases, ARestoreOnAnotherPhoneLeavesUngrantedCoinsPending) {
    Start();
    Pay(kNoAds);
    Confirm(kNoAds);
    Pay(kCoins);
    Relaunch("-second");
    Start();

    std::vector<engine::Product> restored;
    Manager().RestoreProducts([&](auto*, const auto& products, bool) { restored = products; });
    Settle();
    // Only the confirmed product is restored. The coins were paid but not granted, so they go into
    // this phone's pending note instead.
    EXPECT_THAT(restored, ElementsAre(testing::Field(&engine::Product::id, kNoAds)));
    EXPECT_THAT(Pending(), ElementsAre(kCoins));

    // Already owned, so the answer is true with no sheet and no third charge.
    Ask(kNoAds);
    EXPECT_THAT(results_, ElementsAre(true, true, true));
    EXPECT_EQ(local::CountCharges(), 2);
}

TEST_F(Purchases, AResultPostedFromInsideAnotherResultArrives) {
    Start();
    Pay(kNoAds);
    Confirm(kNoAds);
    Manager().PurchaseProduct(kCoins, [this](CPurchaseManager* manager, auto&, bool) {
        // This product is already owned, so its result is ready while the coins' callback is still
        // running. The coins' own result is not recorded; the two entries are the first payment
        // and this one.
        manager->PurchaseProduct(kNoAds, [this](auto*, auto&, bool success) { results_.push_back(success); });
    });
    Settle();
    TapAndSettle("StoreSheet/BuyBtn");
    EXPECT_THAT(results_, ElementsAre(true, true));
}

TEST_F(Purchases, TheSheetFollowsTheLocale) {
    // Language and currency are chosen separately: the German locale gets English text with a
    // price in euros, and "C" falls back to English and dollars.
    const struct {
        const char *locale, *product, *price;
    } cases[] = {{"ko_KR.UTF-8", "코인 500개", "KRW 1400"},
                 {"de_DE.UTF-8", "500 Coins", "EUR 1.09"},
                 {"C", "500 Coins", "USD 0.99"}};
    for (const auto& [locale, product, price] : cases) {
        setenv("LC_ALL", locale, 1);
        Relaunch();
        Start();
        Ask(kCoins);
        EXPECT_EQ(TextOf("StoreSheet/ProductText"), product);
        EXPECT_EQ(TextOf("StoreSheet/PriceText"), price);
    }
}

TEST_F(Purchases, ASheetThatCannotBeShownFailsThePurchase) {
    // This sheet has neither texts nor buttons, so it cannot be filled in. The request must still
    // be answered, and the sheet removed.
    AddAsset("Prefabs/Services/StoreSheet.json", R"({"name": "StoreSheet", "rect": {}})");
    Start();
    Ask(kCoins);
    EXPECT_THAT(results_, ElementsAre(false));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("StoreSheet")));
    EXPECT_FALSE(Find("StoreSheet"));
}

TEST_F(Purchases, AServicesFolderThatCannotBeMadeOnlyFailsTheStore) {
    // Nothing can be created under /dev/null, so the store cannot start, yet a request still gets
    // its answer.
    Relaunch("", "/dev/null/services");
    EXPECT_FALSE(Start());
    Ask(kCoins);
    EXPECT_THAT(results_, ElementsAre(false));
}

}  // namespace
}  // namespace test
