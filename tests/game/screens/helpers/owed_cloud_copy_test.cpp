// A purchase owes its account's cloud copy a save, which is owed in the player record until the cloud says
// that it was written, and which never writes over another phone's copy.
#include "game/screens/helpers/owed_cloud_copy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/serialization/record_files.h"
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

    // What the answer said, once it has come.
    std::optional<bool> Pay() {
        std::optional<bool> answer;
        Func::PayOwedCloudCopy([&answer](CFirebaseManager*, bool a_bIsPaid) { answer = a_bIsPaid; });
        RunFor(2);
        return answer;
    }

    static int Owed() { return Func::NumOwedPurchases(CFirebaseManager::Inst().UserID()); }
    static int Coins() { return CUserInfoStorage::Inst().UserInfo().NumCoins(); }
    // What the saved record holds under the key; a record that owes nothing and loaded no other phone's copy
    // has no key for either.
    static std::optional<std::string> Saved(const char* key) {
        const CUserInfo saved = CFunc::ReadMsgPackObj<CUserInfo>(KDefine::G_DATA_P_USER_INFO());
        if (!saved.m_oStrDict.contains(key)) {
            return std::nullopt;
        }
        return saved.m_oStrDict.at(key);
    }
    static std::optional<std::string> SavedDebts() { return Saved(CUserInfo::KEY_OWED_CLOUD_COPIES); }
    static int CoinsInCopy() {
        const auto copy = nlohmann::json::parse(local::GetCloudNode(kNode));
        return nlohmann::json::parse(copy.at("UserInfo").get<std::string>()).at(0).at("NumCoins");
    }

    // A copy that another phone saved, or an earlier build that named no phone.
    static std::string CopyOf(std::optional<std::string> saver) {
        auto copy = nlohmann::ordered_json::parse(Func::MakeCloudCopy());
        copy.erase("SaveDeviceID");
        if (saver) {
            copy["SaveDeviceID"] = *saver;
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
        EXPECT_EQ(SavedDebts(), R"([{"Account":"player","Purchases":1}])");
        EXPECT_EQ(Pay(), is_paid);
        EXPECT_EQ(Owed(), is_paid ? 0 : 1);
        local::SetCondition(local::Service::kCloud, {});
        EXPECT_EQ(Pay(), true);
        EXPECT_EQ(Owed(), 0);
        EXPECT_EQ(CoinsInCopy(), coins + 500);
        EXPECT_EQ(SavedDebts(), std::nullopt);
    }
}

// A copy that another phone saved, or one that names no phone, is left as it stands, and the debt waits for
// the player's own Save or Load.
TEST_F(OwedCloudCopy, AnotherPhonesCopyStandsUntilThePlayerSavesOrLoads) {
    for (const std::optional<std::string>& saver :
         {std::optional<std::string>("another phone"), std::optional<std::string>()}) {
        for (const bool is_saved : {true, false}) {
            SCOPED_TRACE(saver.value_or("no phone") + (is_saved ? ", then saved" : ", then loaded"));
            const std::string theirs = CopyOf(saver);
            local::PutCloudNode(kNode, theirs);
            Buy();
            EXPECT_EQ(Pay(), false);
            EXPECT_EQ(local::GetCloudNode(kNode), theirs);
            EXPECT_EQ(Owed(), 1);
            if (is_saved) {
                Func::SaveUserInfo(nullptr);
            } else {
                EXPECT_TRUE(Func::ApplyCloudCopy(theirs));
            }
            RunFor(1);
            EXPECT_EQ(Owed(), 0);
            EXPECT_EQ(local::GetCloudNode(kNode) == theirs, !is_saved);
        }
    }
}

// A debt is paid into its own account's copy alone, whenever that account signs in again, and a purchase made
// signed out owes nothing.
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

    Func::FirebaseLogout([](CFirebaseManager*) {});
    RunFor(1);
    Buy();
    EXPECT_EQ(SavedDebts(), std::nullopt);
}

// A purchase made while a payment is under way is paid by one that follows it, and each caller is answered
// once.
TEST_F(OwedCloudCopy, APurchaseDuringAPaymentIsPaidByTheNext) {
    local::SetCondition(local::Service::kCloud, {.delay = 1});
    Buy();
    std::vector<bool> answers;
    Func::PayOwedCloudCopy([&answers](CFirebaseManager*, bool a_bIsPaid) { answers.push_back(a_bIsPaid); });
    RunFor(1.5);
    Buy();
    Func::PayOwedCloudCopy([&answers](CFirebaseManager*, bool a_bIsPaid) { answers.push_back(a_bIsPaid); });
    RunFor(6);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(Owed(), 0);
    EXPECT_EQ(CoinsInCopy(), Coins());
}

// A damaged save may hold anything where the debts are kept: what cannot be read owes nothing, and a count
// at its limit stays there.
TEST_F(OwedCloudCopy, DebtsThatCannotBeReadOweNothing) {
    const struct {
        const char* debts;
        int owed;
    } cases[] = {
        {"not JSON", 0},
        {R"({"Account":"player","Purchases":1})", 0},
        {R"([{"Account":1,"Purchases":1}])", 0},
        {R"([{"Account":"player","Purchases":-3}])", 0},
        {R"([{"Account":"player","Purchases":"1"}])", 0},
        {R"([{"Account":"player","Purchases":1e3}])", 0},
        {R"([{"Account":"player","Purchases":2147483648}])", 0},
        {R"([7,{"Account":"player","Purchases":2}])", 2},
    };
    for (const auto& [debts, owed] : cases) {
        CUserInfoStorage::Inst().UserInfo().SetOwedCloudCopies(debts);
        EXPECT_EQ(Owed(), owed) << debts;
    }
    CUserInfoStorage::Inst().UserInfo().SetOwedCloudCopies(
        R"([{"Account":"player","Purchases":2147483647}])");
    Func::OweCloudCopy();
    EXPECT_EQ(Owed(), 2147483647);
}

// A copy that this phone loaded is paid over while it stands, as this phone's own; once another phone has
// saved since, that copy stands.
TEST_F(OwedCloudCopy, ACopyLoadedFromAnotherPhoneIsPaidOverUntilThatPhoneSavesAgain) {
    const std::string theirs = CopyOf("another phone");
    local::PutCloudNode(kNode, theirs);
    ASSERT_TRUE(Func::ApplyCloudCopy(theirs));
    EXPECT_EQ(Saved(CUserInfo::KEY_LOADED_CLOUD_COPY),
              R"({"Account":"player","SaveDeviceID":"another phone","SaveTime":")" +
                  nlohmann::json::parse(theirs).at("SaveTime").get<std::string>() + "\"}");
    Buy();
    EXPECT_EQ(Pay(), true);
    EXPECT_EQ(CoinsInCopy(), Coins());
    EXPECT_EQ(Saved(CUserInfo::KEY_LOADED_CLOUD_COPY), std::nullopt);

    local::PutCloudNode(kNode, theirs);
    ASSERT_TRUE(Func::ApplyCloudCopy(theirs));
    auto newer = nlohmann::json::parse(theirs);
    newer["SaveTime"] = "2030/01/01 00:00:00";
    local::PutCloudNode(kNode, newer.dump());
    Buy();
    EXPECT_EQ(Pay(), false);
    EXPECT_EQ(local::GetCloudNode(kNode), newer.dump());
    EXPECT_EQ(Owed(), 1);
}

}  // namespace
