// A purchase is owed to its account's cloud copy by name until a copy that holds it is in the cloud. A
// payment writes only over the copy that this phone's records come from, and a Load keeps what the phone was
// paid for and the loaded copy lacks, granting nothing that it holds twice.
#include "game/screens/helpers/owed_cloud_copy.h"

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/conversions.h"
#include "foundation/serialization/record_files.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/product_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/purchase_flows.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"
#include "support/app/game_test.h"

namespace {

namespace local = engine::local;
using Json = nlohmann::json;

constexpr const char* kNode = "UserInfos";

class OwedCloudCopy : public test::GameTest {
protected:
    OwedCloudCopy() {
        RunFor(1);
        SignInAs(local::kPlayerId);
    }

    ~OwedCloudCopy() override { local::SetCondition(local::Service::kCloud, {}); }

    // The first product, 500 coins, granted as the store grants a purchase, without paying the copy.
    static void Buy() { Func::AcquireProduct(CProductInfoTable::Inst().GetProductInfo(0).m_oID); }

    // What the answer said, once it has come. It is kept apart, for an answer may come after the call.
    std::optional<bool> Pay() {
        const auto answer = std::make_shared<std::optional<bool>>();
        Func::PayOwedCloudCopy([answer](CFirebaseManager*, bool a_bIsPaid) { *answer = a_bIsPaid; });
        RunFor(2);
        return *answer;
    }

    // The player's own Save and Load, as the sync popup makes them, with what the Load was answered.
    void Save() {
        Func::SaveUserInfo(nullptr);
        RunFor(1);
    }
    // Asks for it; the answer, once it has come, tells whether the copy was taken.
    static std::shared_ptr<std::optional<bool>> Load() {
        const auto is_loaded = std::make_shared<std::optional<bool>>();
        Func::LoadUserInfo([is_loaded](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsRead) {
            *is_loaded = a_bIsRead && Func::ApplyCloudCopy(Func::CCloudCopy(a_oJSONStr),
                                                           CFirebaseManager::Inst().UserID());
        });
        return is_loaded;
    }

    static int Owed() { return Func::NumOwedPurchases(CFirebaseManager::Inst().UserID()); }
    static int Coins() { return CUserInfoStorage::Inst().UserInfo().NumCoins(); }
    static void SetCoins(int coins) {
        CUserInfoStorage::Inst().UserInfo().SetNumCoins(coins);
        CUserInfoStorage::Inst().SaveUserInfo();
    }
    // The debts as the saved record holds them; a record that owes nothing has no key for them.
    static std::optional<Json> SavedDebts() {
        const CUserInfo saved = CFunc::ReadMsgPackObj<CUserInfo>(KDefine::G_DATA_P_USER_INFO());
        if (!saved.m_oStrDict.contains(CUserInfo::KEY_OWED_PURCHASES)) {
            return std::nullopt;
        }
        return Json::parse(saved.m_oStrDict.at(CUserInfo::KEY_OWED_PURCHASES));
    }
    static int CoinsInCopy() {
        const auto copy = Json::parse(local::GetCloudNode(kNode));
        return Json::parse(copy.at("UserInfo").get<std::string>()).at(0).at("NumCoins");
    }

    // A copy that another phone saved, holding these coins and naming these purchases, at that time.
    static std::string TheirCopy(int coins, const std::string& time = "2025/06/15 12:00:00",
                                 const std::vector<std::string>& purchases = {}) {
        auto copy = nlohmann::ordered_json::parse(Func::MakeCloudCopy());
        CUserInfo user;
        user.SetNumCoins(coins);
        copy["UserInfo"] = CExtension::ExToMsgPackJSONStr(user);
        CCommonAppInfo app = CCommonAppInfoStorage::Inst().AppInfo();
        app.SetDeviceID("another phone");
        copy["CommonAppInfo"] = CExtension::ExToMsgPackJSONStr(app);
        copy["SaveDeviceID"] = "another phone";
        copy["SaveTime"] = time;
        copy.erase("Purchases");
        if (!purchases.empty()) {
            copy["Purchases"] = purchases;
        }
        return copy.dump();
    }
};

// The debt is saved with the goods, and ends only when the cloud has the copy: a write that faults leaves it,
// and one whose answer was lost, or that was held up on its way, is found in the node.
TEST_F(OwedCloudCopy, APurchaseOwesItsCopyUntilTheCloudSaysThatItWasWritten) {
    const struct {
        const char* name;
        local::Condition cloud;
        bool is_paid;
    } cases[] = {
        {"works", {}, true},
        {"fails writes", {.fails_writes = true}, false},
        {"loses answers", {.loses_answers = true}, true},
        // The second write lands the first on its way, as a read then shows.
        {"holds writes", {.holds_writes = true}, true},
        {"fails", {.health = local::Health::kFails}, false},
    };
    for (const auto& [name, cloud, is_paid] : cases) {
        SCOPED_TRACE(name);
        local::PutCloudNode(kNode, "");
        const int coins = Coins();
        local::SetCondition(local::Service::kCloud, cloud);
        Buy();
        const std::optional<Json> debts = SavedDebts();
        ASSERT_TRUE(debts);
        EXPECT_EQ(debts->at(0).at("Account"), local::kPlayerId);
        EXPECT_EQ(debts->at(0).at("Product"), CProductInfoTable::Inst().GetProductInfo(0).m_oID);
        EXPECT_EQ(Pay(), is_paid);
        EXPECT_EQ(Owed(), is_paid ? 0 : 1);
        local::SetCondition(local::Service::kCloud, {});
        EXPECT_EQ(Pay(), true);
        EXPECT_EQ(Owed(), 0);
        EXPECT_EQ(CoinsInCopy(), coins + 500);
        EXPECT_EQ(SavedDebts(), std::nullopt);
    }
}

// Another phone's copy is left as it stands, and the debt waits for the player's own Save, which writes over
// it, or Load, which takes it with the purchase granted onto it and then pays the copy.
TEST_F(OwedCloudCopy, AnotherPhonesCopyStandsUntilThePlayerSavesOrLoads) {
    for (const bool is_saved : {true, false}) {
        SCOPED_TRACE(is_saved ? "saved" : "loaded");
        SetCoins(37);
        const std::string theirs = TheirCopy(7);
        local::PutCloudNode(kNode, theirs);
        Buy();
        EXPECT_EQ(Pay(), false);
        EXPECT_EQ(local::GetCloudNode(kNode), theirs);
        EXPECT_EQ(Owed(), 1);
        if (is_saved) {
            Save();
        } else {
            Load();
        }
        RunFor(2);
        EXPECT_EQ(Coins(), is_saved ? 537 : 507);
        EXPECT_EQ(CoinsInCopy(), Coins());
        EXPECT_EQ(Owed(), 0);
    }
}

// A copy is this phone's to write over only when it is the very copy that the records come from: not one that
// another phone saved in the same second, nor one that merely names this phone. A copy of an earlier build,
// whose app record names this phone, is this phone's until its first save or load, and a phone without an ID
// knows its own copy all the same.
TEST_F(OwedCloudCopy, ACopyIsKnownByWhatItHolds) {
    // The copy an earlier build wrote: its app record names the phone, and it has no stamp.
    const auto earlier = [] {
        auto copy = Json::parse(Func::MakeCloudCopy());
        copy.erase("SaveDeviceID");
        copy.erase("SaveTime");
        return copy.dump();
    };
    // Another phone's copy loaded, and that phone's next one, saved in the same second.
    const auto loaded_then_saved_again = [this] {
        const std::string loaded = TheirCopy(7);
        local::PutCloudNode(kNode, loaded);
        EXPECT_TRUE(Func::ApplyCloudCopy(Func::CCloudCopy(loaded), local::kPlayerId));
        return TheirCopy(9);
    };
    const auto saved_without_an_id = [this] {
        CCommonAppInfoStorage::Inst().AppInfo().SetDeviceID(CCommonAppInfo::UNKNOWN_DEVICE_ID);
        Save();
        return local::GetCloudNode(kNode);
    };
    const struct {
        const char* name;
        std::function<std::string()> make_node;
        bool is_own;
    } cases[] = {
        {"an earlier build's copy of this phone", earlier, true},
        {"another phone's copy after one it had saved in the same second", loaded_then_saved_again, false},
        {"its own copy, saved without an ID", saved_without_an_id, true},
    };
    for (const auto& [name, make_node, is_own] : cases) {
        SCOPED_TRACE(name);
        CUserInfoStorage::Inst().UserInfo().SetCloudCopySource("");
        const std::string node = make_node();
        local::PutCloudNode(kNode, node);
        Buy();
        EXPECT_EQ(Pay(), is_own);
        EXPECT_EQ(local::GetCloudNode(kNode) == node, !is_own);
        EXPECT_EQ(Owed(), is_own ? 0 : 1);
        Save();
    }
}

// Once the records come from another account's copy, the first account's copy is not this phone's to write
// over: its progress would go into the first account's copy.
TEST_F(OwedCloudCopy, AfterALoadOfAnotherAccountsCopyTheFirstAccountsCopyStands) {
    SetCoins(37);
    Save();
    const std::string first = local::GetCloudNode(kNode);
    SignInAs("another");
    local::PutCloudNode(kNode, TheirCopy(5000));
    const auto is_loaded = Load();
    RunFor(2);
    ASSERT_EQ(*is_loaded, true);
    SignInAs(local::kPlayerId);
    Buy();
    EXPECT_EQ(Pay(), false);
    EXPECT_EQ(local::GetCloudNode(kNode), first);
    EXPECT_EQ(Owed(), 1);
}

// What a Load keeps: each purchase still owed that the copy does not hold, whatever account it was owed to,
// and none that the copy holds, which may long since have been spent. Loading the same copy again changes
// nothing.
TEST_F(OwedCloudCopy, ALoadKeepsWhatTheCopyLacksAndGrantsNothingThatItHolds) {
    SetCoins(37);
    Buy();
    EXPECT_EQ(Pay(), true);
    EXPECT_EQ(CoinsInCopy(), 537);
    local::SetCondition(local::Service::kCloud, {.fails_writes = true});
    Buy();
    EXPECT_EQ(Pay(), false);
    local::SetCondition(local::Service::kCloud, {});
    const std::string copy = local::GetCloudNode(kNode);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Func::ApplyCloudCopy(Func::CCloudCopy(copy), local::kPlayerId));
        EXPECT_EQ(Coins(), 1037);
        EXPECT_EQ(Owed(), 1);
    }
    RunFor(2);
    EXPECT_EQ(CoinsInCopy(), 1037);
    EXPECT_EQ(Owed(), 0);

    // Another phone loaded the copy of the first purchase, and saved: this phone's Load does not give it
    // again.
    local::SetCondition(local::Service::kCloud, {.fails_writes = true});
    Buy();
    EXPECT_EQ(Pay(), false);
    const std::string name = SavedDebts()->at(0).at("Purchase");
    local::SetCondition(local::Service::kCloud, {});
    local::PutCloudNode(kNode, TheirCopy(2000, "2025/06/15 12:00:00", {name}));
    Load();
    RunFor(2);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Owed(), 0);
}

// Bought signed out, a purchase is owed to nobody; a Load after the next sign-in keeps it, and pays it into
// the copy of the account that it was loaded from.
TEST_F(OwedCloudCopy, APurchaseMadeSignedOutIsKeptByTheNextLoad) {
    Func::FirebaseLogout([](CFirebaseManager*) {});
    RunFor(1);
    SetCoins(37);
    Buy();
    ASSERT_TRUE(SavedDebts());
    EXPECT_EQ(SavedDebts()->at(0).at("Account"), nullptr);
    const std::string theirs = TheirCopy(7);
    local::PutCloudNode(kNode, theirs);
    SignInAs(local::kPlayerId);
    EXPECT_EQ(local::GetCloudNode(kNode), theirs);
    Load();
    RunFor(3);
    EXPECT_EQ(Coins(), 507);
    EXPECT_EQ(CoinsInCopy(), 507);
    EXPECT_EQ(SavedDebts(), std::nullopt);
}

// A debt is paid into its own account's copy alone, whenever that account signs in again.
TEST_F(OwedCloudCopy, ADebtIsPaidIntoTheCopyOfTheAccountThatPaid) {
    local::SetCondition(local::Service::kCloud, {.fails_writes = true});
    Buy();
    RunFor(1);
    local::SetCondition(local::Service::kCloud, {});
    SignInAs("another");
    EXPECT_EQ(local::GetCloudNode(kNode), "");
    EXPECT_EQ(Func::NumOwedPurchases(local::kPlayerId), 1);
    SignInAs(local::kPlayerId);
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(CoinsInCopy(), Coins());
}

// Reads and writes of the copy go one at a time, in the order asked, each copy made as it goes: whenever the
// player saves, loads or buys during a payment, with a purchase after it, the copy ends with what the phone
// holds, and nothing is owed, granted twice or marked paid that the copy lacks. Each payment is answered, in
// order, and the last finds nothing owed.
TEST_F(OwedCloudCopy, ASaveALoadOrAPurchaseDuringAPaymentLeavesTheCopyWhole) {
    local::SetCondition(local::Service::kCloud, {.delay = 1});
    const std::function<void()> steps[] = {[this] { Save(); }, [] { Load(); }, [] { Buy(); }};
    for (int step = 0; step < 3; ++step) {
        for (double at = 0; at <= 3; at += 0.25) {
            SCOPED_TRACE(std::to_string(step) + " at " + std::to_string(at));
            Buy();
            const auto answers = std::make_shared<std::vector<bool>>();
            Func::PayOwedCloudCopy(
                [answers](CFirebaseManager*, bool a_bIsPaid) { answers->push_back(a_bIsPaid); });
            RunFor(at);
            steps[step]();
            Buy();
            Func::PayOwedCloudCopy(
                [answers](CFirebaseManager*, bool a_bIsPaid) { answers->push_back(a_bIsPaid); });
            RunFor(12);
            ASSERT_EQ(answers->size(), 2);
            EXPECT_TRUE(answers->back());
            EXPECT_EQ(Owed(), 0);
            EXPECT_EQ(CoinsInCopy(), Coins());
        }
    }
}

// A damaged save may hold anything where the debts are kept: what cannot be read owes nothing.
TEST_F(OwedCloudCopy, DebtsThatCannotBeReadOweNothing) {
    const struct {
        const char* debts;
        int owed;
    } cases[] = {
        {"not JSON", 0},
        {R"({"Phone":"","Account":"player","Product":"p","Purchase":"1"})", 0},
        {R"([{"Phone":"","Account":1,"Product":"p","Purchase":"1"}])", 0},
        {R"([{"Phone":"","Product":"p","Purchase":"1"}])", 0},
        {R"([{"Phone":"","Account":"player","Purchase":"1"}])", 0},
        {R"([{"Phone":"","Account":"player","Product":"p","Purchase":""}])", 0},
        {R"([{"Phone":"","Account":"player","Product":"p","Purchase":7}])", 0},
        {R"([{"Account":"player","Product":"p","Purchase":"1"}])", 0},
        {R"([7,{"Phone":"","Account":"player","Product":"p","Purchase":"1"},)"
         R"({"Phone":"","Account":"player","Product":"p","Purchase":"1"}])",
         1},
        {R"([{"Phone":"","Account":null,"Product":"p","Purchase":"1"}])", 0},
    };
    for (const auto& [debts, owed] : cases) {
        CUserInfoStorage::Inst().UserInfo().SetOwedPurchases(debts);
        EXPECT_EQ(Owed(), owed) << debts;
    }
}

// An earlier build counted each account's debt, and may run again on the phone, and count again: each count
// it leaves becomes a debt of its own, paid by the next copy written, and none is taken for one paid before.
// What cannot be read owes nothing.
TEST_F(OwedCloudCopy, AnEarlierBuildsCountsAreOwedEachTime) {
    for (const char* earlier :
         {R"([{"Account":"player","Purchases":-3}])", R"([{"Account":"player","Purchases":"1"}])",
          R"([{"Account":"player","Purchases":2147483648}])"}) {
        CUserInfoStorage::Inst().UserInfo().SetOwedCloudCopies(earlier);
        Func::TidyCloudCopyNotes();
        EXPECT_EQ(Owed(), 0) << earlier;
    }
    for (int round = 0; round < 2; ++round) {
        local::SetCondition(local::Service::kCloud, {.fails_writes = true});
        Buy();
        CUserInfoStorage::Inst().UserInfo().SetOwedPurchases("");
        CUserInfoStorage::Inst().UserInfo().SetOwedCloudCopies(
            R"([{"Account":"player","Purchases":2147483647}])");
        Func::TidyCloudCopyNotes();
        EXPECT_EQ(Owed(), 1);
        EXPECT_EQ(CUserInfoStorage::Inst().LoadUserInfo().OwedCloudCopies(), "");
        local::SetCondition(local::Service::kCloud, {});
        EXPECT_EQ(Pay(), true);
        EXPECT_EQ(CoinsInCopy(), Coins());
        EXPECT_EQ(SavedDebts(), std::nullopt);
    }
}

// An earlier build wrote the whole player record into its copies, the phone's notes too, and its Load took
// them whole onto another phone. A copy that it made from this phone's records is this phone's own, and holds
// what its notes name; another phone's notes owe nothing here.
TEST_F(OwedCloudCopy, WhatAnEarlierBuildCarriedInItsCopiesIsTakenForWhatItIs) {
    SetCoins(37);
    Save();
    local::SetCondition(local::Service::kCloud, {.fails_writes = true});
    Buy();
    EXPECT_EQ(Pay(), false);
    local::SetCondition(local::Service::kCloud, {});
    // The earlier build's copy of these records, notes and all, with 600 more coins.
    auto copy = nlohmann::ordered_json::parse(Func::MakeCloudCopy());
    CUserInfo notes = CUserInfoStorage::Inst().UserInfo();
    notes.SetNumCoins(1137);
    copy["UserInfo"] = CExtension::ExToMsgPackJSONStr(notes);
    copy.erase("Purchases");
    local::PutCloudNode(kNode, copy.dump());
    EXPECT_TRUE(Func::ApplyCloudCopy(Func::CCloudCopy(copy.dump()), local::kPlayerId));
    EXPECT_EQ(Coins(), 1137);
    EXPECT_EQ(Owed(), 0);

    // Another phone's debt, taken whole by an earlier build's Load, is not this phone's to carry.
    CUserInfoStorage::Inst().UserInfo().SetOwedPurchases(
        R"([{"Phone":"another phone","Account":"player","Product":")" +
        CProductInfoTable::Inst().GetProductInfo(0).m_oID + R"(","Purchase":"theirs"}])");
    Func::TidyCloudCopyNotes();
    EXPECT_EQ(Owed(), 0);
    local::PutCloudNode(kNode, TheirCopy(7));
    Load();
    RunFor(2);
    EXPECT_EQ(Coins(), 7);
}

}  // namespace
