// What a step pays and what it grants reach the disk together, wherever the game dies.
#include "game/screens/helpers/purchase_flows.h"

#include <gmock/gmock.h>

#include "game/core/records/define/file_paths.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/boot/data_steps.h"
#include "platform/storage/disk.h"
#include "platform/storage/files.h"
#include "support/app/scene_test.h"
#include "support/faulty_disk.h"

namespace {

class PurchaseFlowsTest : public test::SceneTest {
protected:
    // Every test starts from 100 coins that are already on the disk, so the record file exists to
    // be read and put back.
    PurchaseFlowsTest() {
        Func::CreateGameData();
        Func::LoadGameData();
        CUserInfoStorage::Inst().AddNumCoins(100);
        CUserInfoStorage::Inst().SaveUserInfo();
    }
};

// The price of 30 turns 100 coins into 70 along with one hint, so only 100 with none or 70 with
// one may be found afterwards.
TEST_F(PurchaseFlowsTest, AnItemBoughtWithCoinsIsSavedWithItsPrice) {
    STSaleItemInfo hint;
    hint.m_oPrice = "30";
    hint.m_ePriceKinds = EPriceKinds::GOODS_COINS;
    hint.m_oItemInfoList = {{1, EItemKinds::CONSUMABLE_GAME_ITEM_HINT}};
    CUserInfoStorage& storage = CUserInfoStorage::Inst();
    const auto saved = engine::ReadFile(KDefine::G_DATA_P_USER_INFO());
    int operations = 0;
    // Killed after n operations, until the purchase has no more.
    for (int n = 0; n <= operations; ++n) {
        SCOPED_TRACE(n);
        // Each round starts again from the saved bytes, or a purchase that went through would
        // lower the coins of the next.
        engine::WriteFile(KDefine::G_DATA_P_USER_INFO(), *saved);
        storage.LoadUserInfo();
        operations = 0;
        // The first n operations work and each one after them fails: with n at 2, the third and
        // all later ones do. The count also bounds the loop, whose last round is the one where
        // nothing fails.
        engine::SetDisk(
            std::make_unique<test::FaultyDisk>([&](std::string_view) { return ++operations > n; }, EIO));
        Func::BuyItem(hint);
        engine::SetDisk(nullptr);
        TakeErrors();

        // The record is read back from the file, so the check sees what a restarted game would
        // find and not what memory still holds.
        storage.LoadUserInfo();
        EXPECT_THAT(std::pair(storage.UserInfo().NumCoins(),
                              storage.GetNumItems(hint.m_oItemInfoList[0].m_eItemKinds)),
                    testing::AnyOf(std::pair(100, 0), std::pair(70, 1)));
    }
}

}  // namespace
