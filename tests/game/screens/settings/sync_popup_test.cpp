// A loaded copy reloads the title, and what a service owes a flow still reaches it: the flow ends, and the
// next one runs.
#include "game/screens/settings/sync_popup.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/serialization/record_files.h"
#include "framework/core/indicator_manager.h"
#include "framework/data/config/product_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "game/screens/helpers/purchase_flows.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/local_services.h"
#include "support/app/game_test.h"

namespace {

namespace local = engine::local;

class SyncPopupReload : public test::GameTest {
protected:
    SyncPopupReload() {
        RunFor(1);
        SignInAs(local::kPlayerId);
        local::PutCloudNode("UserInfos", Func::MakeCloudCopy());
    }

    ~SyncPopupReload() override { local::SetCondition(local::Service::kCloud, {}); }

    // The copy has been loaded, and the popup that says so waits for the OK that reloads the title.
    void Load() {
        Press("SettingsBtn");
        Press("SyncBtn");
        Press("LoadBtn");
        Press("AlertPopup/OKBtn");
        ASSERT_EQ(TextOf("AlertPopup/MsgText"), "Your progress has been loaded.");
    }

    // Taps the OK, which reloads the title at the end of the frame, and lets the new title come to rest.
    void Reload() {
        Tap(Find("AlertPopup/OKBtn"));
        RunFor(2);
        ASSERT_EQ(Find("SyncPopup"), nullptr);
    }

    // 500 coins.
    static std::string FirstProduct() { return CProductInfoTable::Inst().GetProductInfo(0).m_oID; }
    static int Owed() { return Func::NumOwedPurchases(local::kPlayerId); }
    static int Coins() { return CUserInfoStorage::Inst().UserInfo().NumCoins(); }
};

// A payment under way is answered whenever the reload comes, and the store page's next payment, behind the
// busy indicator, is not left waiting behind it.
TEST_F(SyncPopupReload, APaymentUnderWayEndsAndTheNextIsAnswered) {
    const struct {
        const char* name;
        local::Condition cloud;
    } cases[] = {
        {"works", {}},
        // The copy stays owed, through a read and then a failed write and a read again, twice over.
        {"fails writes", {.fails_writes = true}},
    };
    for (const auto& [name, cloud] : cases) {
        // Until the payment has been answered before the reload.
        bool is_answered_before = false;
        for (int frame = 0; !is_answered_before; ++frame) {
            SCOPED_TRACE(std::string(name) + ", reloaded after frame " + std::to_string(frame));
            ASSERT_NO_FATAL_FAILURE(Load());
            Func::AcquireProduct(FirstProduct());
            local::SetCondition(local::Service::kCloud, cloud);
            // Kept apart, for an answer may come after a failed check.
            const auto answer = std::make_shared<std::optional<bool>>();
            Func::PayOwedCloudCopy([answer](CFirebaseManager*, bool a_bIsPaid) { *answer = a_bIsPaid; });
            RunFrames(frame);
            is_answered_before = answer->has_value();
            ASSERT_NO_FATAL_FAILURE(Reload());
            local::SetCondition(local::Service::kCloud, {});
            ASSERT_TRUE(answer->has_value());

            const auto next = std::make_shared<std::optional<bool>>();
            Func::PayOwedCloudCopy(Func::WhileBusy(CFirebaseManager::ResultCallback(
                [next](CFirebaseManager*, bool a_bIsPaid) { *next = a_bIsPaid; })));
            RunFor(2);
            ASSERT_EQ(*next, true);
            EXPECT_FALSE(CIndicatorManager::Inst().IsShow());
            EXPECT_EQ(Owed(), 0);
        }
    }
}

// A purchase that the store hands back as unfinished, as it does at a start, is granted whenever the reload
// comes.
TEST_F(SyncPopupReload, AnUnfinishedPurchaseIsGranted) {
    bool is_granted_before = false;
    for (int frame = 0; !is_granted_before; ++frame) {
        SCOPED_TRACE("reloaded after frame " + std::to_string(frame));
        ASSERT_NO_FATAL_FAILURE(Load());
        const int coins = Coins();
        // From the store's side, when it gets round to it.
        local::Later(local::Service::kStore, [product = CPurchaseManager::Inst().GetProduct(FirstProduct())] {
            CPurchaseManager::Inst().ProcessPurchase(product.value());
        });
        RunFrames(frame);
        is_granted_before = Coins() != coins;
        ASSERT_NO_FATAL_FAILURE(Reload());
        ASSERT_EQ(Coins(), coins + 500);
        EXPECT_EQ(CFunc::ReadMsgPackObj<CUserInfo>(KDefine::G_DATA_P_USER_INFO()).NumCoins(), coins + 500);
    }
}

}  // namespace
